#include "app/failure_message.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace torebika::testing {
namespace {

using ncgen::FailureKind;
using ncgen::InputBox;

// Each kind of fault is worded in the press tests; here every box, by its row's caption.
TEST(FailureMessage, NamesEachBoxByTheCaptionOfItsRow) {
    const std::pair<InputBox, QStringView> captions[] = {
        {InputBox::O_NUMBER, u"O番号"},          {InputBox::KOUJI, u"工事番号"},
        {InputBox::TAVU_PCD, u"ピッチ円直径"},   {InputBox::TAVU_HABA, u"長穴幅"},
        {InputBox::TAVU_HURI, u"長穴振り角"},    {InputBox::WARISUU, u"割数"},
        {InputBox::TAVU_SKAKU, u"スタート角度"}, {InputBox::Z_HUKASA, u"Ｚ深さ"},
    };
    for (const auto& [box, caption] : captions) {
        SCOPED_TRACE(caption.toString().toStdString());
        EXPECT_EQ(failure_message({box, FailureKind::not_a_number}),
                  u"「"_s + caption.toString() + u"」が数値ではありません。"_s);
    }
}

} // namespace
} // namespace torebika::testing
