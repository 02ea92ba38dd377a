#pragma once

#include <array>
#include <cstddef>
#include <optional>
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

// One input box: the box, its name in the window and the member that carries its text.
struct InputField {
    InputBox box;
    std::string_view name;
    std::string InputTexts::*text;
};

// Every box that a run reads, in the order of InputBox, so that a box is also its own index.
inline constexpr std::array<InputField, 8> input_fields{{
    {InputBox::O_NUMBER, "O_NUMBER", &InputTexts::O_NUMBER},
    {InputBox::KOUJI, "KOUJI", &InputTexts::KOUJI},
    {InputBox::TAVU_PCD, "TAVU_PCD", &InputTexts::TAVU_PCD},
    {InputBox::TAVU_HABA, "TAVU_HABA", &InputTexts::TAVU_HABA},
    {InputBox::TAVU_HURI, "TAVU_HURI", &InputTexts::TAVU_HURI},
    {InputBox::WARISUU, "WARISUU", &InputTexts::WARISUU},
    {InputBox::TAVU_SKAKU, "TAVU_SKAKU", &InputTexts::TAVU_SKAKU},
    {InputBox::Z_HUKASA, "Z_HUKASA", &InputTexts::Z_HUKASA},
}};

constexpr const InputField& field_of(InputBox box) {
    return input_fields.at(static_cast<std::size_t>(box));
}

// The field of the box of that name; none for a box that no run reads.
std::optional<InputField> field_named(std::string_view name);

// The text of one box.
const std::string& text_of(const InputTexts& texts, InputBox box);

} // namespace ncgen
