#pragma once

#include "app/twips.h"
#include "app/window_fonts.h"

#include <QColor>
#include <QStringView>
#include <array>
#include <optional>

namespace torebika::layout {

inline constexpr Twips client_area{0, 0, 12075, 7815};

// Fixed, so that the window stays light grey whatever the desktop's colour scheme.
inline constexpr QColor form_ground{0xC0, 0xC0, 0xC0};

enum class BoxColours {
    standard,     // the platform's text-box colours
    white_ground, // standard text on white
    faint,        // light grey text on the window's grey: the box that no run reads
};

struct InputRow {
    QStringView label_name;
    QStringView caption; // also how a message to the operator names the box
    QStringView box_name;
    QStringView design_text;
    int box_width;                      // twips
    std::optional<FontChoice> box_font; // none: the window's font
    BoxColours box_colours;
};

// One row per input, top to bottom. Neighbouring rows, and each label with its box, overlap by
// one pixel so that their borders fall on one line.
inline constexpr std::array<InputRow, 9> input_rows{{
    {u"O番号", u"O番号", u"O_NUMBER", u"O_NUMBER", 1615, {}, BoxColours::standard},
    {u"Label2", u"工事番号", u"KOUJI", u"KOUJI", 1600, {}, BoxColours::standard},
    {u"Label3", u"ピッチ円直径", u"TAVU_PCD", u"PCD", 1600, FontChoice{Pitch::fixed, 14.25},
     BoxColours::white_ground},
    {u"Label1", u"長穴幅", u"TAVU_HABA", u"TAVU_HABA", 1600, {}, BoxColours::standard},
    {u"Label7", u"長穴振り角", u"TAVU_HURI", u"TAVU_HURI", 1600, {}, BoxColours::standard},
    {u"Label8", u"割数", u"WARISUU", u"WARISUU", 1600, FontChoice{Pitch::proportional, 12.0},
     BoxColours::standard},
    {u"Label6", u"スタート角度", u"TAVU_SKAKU", u"TAVU_SKAKU", 1600, {}, BoxColours::standard},
    {u"Label4", u"Ｚ深さ", u"Z_HUKASA", u"Ｚ_HUKASA", 1600, {}, BoxColours::standard},
    {u"Label5", u"切込み深さ", u"Z_KIRIKOMI", u"Z_KIRIKOMI", 1600, {}, BoxColours::faint},
}};

inline constexpr int row_top = 360;
inline constexpr int row_pitch = 720;
inline constexpr int row_height = 735;
inline constexpr int label_left = 120;
inline constexpr int label_width = 1455;
inline constexpr int box_left = 1560;

constexpr Twips label_place(int row) {
    return {label_left, row_top + row_pitch * row, label_width, row_height};
}

constexpr Twips box_place(int row, int width) {
    return {box_left, row_top + row_pitch * row, width, row_height};
}

inline constexpr FontChoice label_font{Pitch::fixed, 9.0};
inline constexpr QColor label_ground{0xFF, 0xFF, 0xFF};
inline constexpr QColor white_box_ground{0xFF, 0xFF, 0xFF};
inline constexpr QColor faint_box_text{0xE0, 0xE0, 0xE0};
inline constexpr QColor faint_box_ground = form_ground;

inline constexpr Twips button_place{1440, 6960, 1215, 615};
inline constexpr FontChoice button_font{Pitch::fixed, 9.0};
inline constexpr QStringView button_caption = u"計算";

inline constexpr Twips output_pane_place{9240, 360, 2775, 6495};
inline constexpr FontChoice output_pane_font{Pitch::fixed, 9.0};
inline constexpr QStringView output_pane_design_text = u"Text7";

inline constexpr Twips picture_place{1920, 360, 7335, 6495};

struct ValueLabel {
    QStringView name;
    Twips place; // in Picture2, over the example value that it replaces
};

inline constexpr std::array<ValueLabel, 5> value_labels{{
    {u"Text1", {3000, 240, 1215, 375}},
    {u"Text2", {3840, 960, 1095, 375}},
    {u"Text3", {6000, 600, 975, 495}},
    {u"Text4", {6240, 2640, 855, 615}},
    {u"Text5", {5880, 4200, 1335, 495}},
}};

inline constexpr FontChoice value_label_font{Pitch::proportional, 14.25};
inline constexpr QColor value_label_text{0x00, 0x00, 0xFF};

} // namespace torebika::layout
