#include "example_inputs.h"
#include "ncgen/input_texts.h"

#include <gtest/gtest.h>
#include <tuple>

namespace {

using ncgen::InputBox;

TEST(InputTexts, EachBoxIsFoundByItsNameAndGivesItsOwnText) {
    const ncgen::InputTexts& texts = ncgen_test::second_inputs; // a different text in each box
    const std::tuple<const char*, InputBox, const char*> boxes[] = {
        {"O_NUMBER", InputBox::O_NUMBER, "100"},    {"KOUJI", InputBox::KOUJI, "A-12"},
        {"TAVU_PCD", InputBox::TAVU_PCD, "150"},    {"TAVU_HABA", InputBox::TAVU_HABA, "12"},
        {"TAVU_HURI", InputBox::TAVU_HURI, "40"},   {"WARISUU", InputBox::WARISUU, "6"},
        {"TAVU_SKAKU", InputBox::TAVU_SKAKU, "15"}, {"Z_HUKASA", InputBox::Z_HUKASA, "-5.5"},
    };
    for (const auto& [name, box, text] : boxes) {
        SCOPED_TRACE(name);
        const auto field = ncgen::field_named(name);
        ASSERT_TRUE(field.has_value());
        EXPECT_EQ(field->box, box);
        EXPECT_EQ(ncgen::field_of(box).name, name);
        EXPECT_EQ(texts.*field->text, text);
        EXPECT_EQ(&ncgen::text_of(texts, box), &(texts.*field->text));
    }
}

TEST(InputTexts, NoFieldForANameThatNoRunReads) {
    for (const char* name : {"Z_KIRIKOMI", "Text1", "o_number", ""}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(ncgen::field_named(name).has_value());
    }
}

} // namespace
