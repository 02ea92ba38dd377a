/*
 * Turns a failed run into a Japanese message for the operator, choosing the text by the kind of
 * fault and naming the box by the caption its row shows in the window.
 */
#include "app/failure_message.h"

#include "app/form1_layout.h"
#include "ncgen/generation_run.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace torebika {

namespace {

QString caption_of(ncgen::InputBox box) {
    const std::string_view name = ncgen::field_of(box).name;
    const QLatin1StringView box_name(name.data(), static_cast<qsizetype>(name.size()));
    const auto* row =
        std::ranges::find_if(layout::input_rows, [&](const layout::InputRow& candidate) {
            return candidate.box_name == box_name;
        });
    // Every box that a run reads has its row; the name would still tell the box.
    return row != layout::input_rows.end() ? row->caption.toString() : box_name.toString();
}

} // namespace

QString failure_message(const ncgen::Failure& failure) {
    // A failure without a box leaves the caption empty; only the arithmetic message, after the
    // switch, does without one.
    const QString caption = failure.box ? caption_of(*failure.box) : QString();
    switch (failure.kind) {
    case ncgen::FailureKind::empty:
        return u"「%1」が空です。数値を入力してください。"_s.arg(caption);
    case ncgen::FailureKind::not_a_number:
        return u"「%1」が数値ではありません。"_s.arg(caption);
    case ncgen::FailureKind::out_of_range:
        return u"「%1」の値が大きすぎます。"_s.arg(caption);
    case ncgen::FailureKind::too_many_slots:
        // Passing both texts in one arg call fills %1 and %2 together, so nothing inside the
        // caption is taken for a place marker.
        return u"「%1」が大きすぎます。長穴は%2個までです。"_s.arg(
            caption, QString::number(ncgen::max_slot_count));
    case ncgen::FailureKind::arithmetic:
        break;
    }
    return u"計算の途中で値が大きくなりすぎ、座標を求められません。入力値を見直してください。"_s;
}

} // namespace torebika
