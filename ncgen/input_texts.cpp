/*
 * Maps each input box to its caption and its typed text, so that a run can loop over boxes and
 * name the one that stops it.
 */
#include "ncgen/input_texts.h"

namespace ncgen {

std::string_view caption_of(InputBox box) {
    // There is no default label, so a compiler that checks enum switches can report a box added
    // without a caption.
    switch (box) {
    case InputBox::O_NUMBER:
        return "O番号";
    case InputBox::KOUJI:
        return "工事番号";
    case InputBox::TAVU_PCD:
        return "ピッチ円直径";
    case InputBox::TAVU_HABA:
        return "長穴幅";
    case InputBox::TAVU_HURI:
        return "長穴振り角";
    case InputBox::WARISUU:
        return "割数";
    case InputBox::TAVU_SKAKU:
        return "スタート角度";
    case InputBox::Z_HUKASA:
        return "Ｚ深さ";
    }
    return {};
}

// The result refers into `texts` and must not be used after that struct is gone.
const std::string& text_of(const InputTexts& texts, InputBox box) {
    switch (box) {
    case InputBox::O_NUMBER:
        return texts.O_NUMBER;
    case InputBox::KOUJI:
        return texts.KOUJI;
    case InputBox::TAVU_PCD:
        return texts.TAVU_PCD;
    case InputBox::TAVU_HABA:
        return texts.TAVU_HABA;
    case InputBox::TAVU_HURI:
        return texts.TAVU_HURI;
    case InputBox::WARISUU:
        return texts.WARISUU;
    case InputBox::TAVU_SKAKU:
        return texts.TAVU_SKAKU;
    case InputBox::Z_HUKASA:
        return texts.Z_HUKASA;
    }
    return texts.O_NUMBER; // unreachable: every box is named above
}

} // namespace ncgen
