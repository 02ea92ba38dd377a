#pragma once

#include <string>
#include <string_view>

namespace ncgen {

// The texts of the window's input boxes at the moment of a press, as UTF-8. The members bear the
// boxes' own names so that the window's code and this struct read alike.
struct InputTexts {
    std::string O_NUMBER;   // program number
    std::string KOUJI;      // job number
    std::string TAVU_PCD;   // pitch-circle diameter
    std::string TAVU_HABA;  // slot width
    std::string TAVU_HURI;  // swing angle
    std::string WARISUU;    // number of slots
    std::string TAVU_SKAKU; // start angle
    std::string Z_HUKASA;   // Z depth
};

// The input boxes that a generation run reads.
enum class InputBox {
    O_NUMBER,
    KOUJI,
    TAVU_PCD,
    TAVU_HABA,
    TAVU_HURI,
    WARISUU,
    TAVU_SKAKU,
    Z_HUKASA
};

// The box's caption in the window, as the operator knows it.
std::string_view caption_of(InputBox box);

// The text of one box.
const std::string& text_of(const InputTexts& texts, InputBox box);

} // namespace ncgen
