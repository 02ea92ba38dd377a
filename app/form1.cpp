#include "app/form1.h"

#include "app/application_title.h"
#include "app/controls.h"
#include "app/drawing/application_icon.h"
#include "app/failure_message.h"
#include "ncgen/generation_run.h"
#include "ncgen/number_texts.h"
#include "ncgen/pitch_angle.h"

#include <QMessageBox>
#include <array>
#include <string_view>
#include <tuple>
#include <utility>

using namespace Qt::StringLiterals;

namespace torebika {

namespace {

QString to_qstring(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// The texts of the boxes that a run reads, each box found by its name.
ncgen::InputTexts input_texts(const QWidget& form) {
    ncgen::InputTexts texts;
    for (const ncgen::InputField& field : ncgen::input_fields) {
        const auto* box =
            form.findChild<QLineEdit*>(to_qstring(field.name), Qt::FindDirectChildrenOnly);
        texts.*field.text = box->text().toStdString();
    }
    return texts;
}

std::pair<QLabel*, QLineEdit*> make_row(QWidget* form, int row_index) {
    // at() throws for an index outside 0 to 8, so a row missing from the table cannot be read by
    // mistake.
    const auto& row = layout::input_rows.at(static_cast<std::size_t>(row_index));
    return {controls::make_caption_label(form, row, row_index),
            controls::make_input_box(form, row, row_index)};
}

QLineEdit* make_value_label(QWidget* picture_box, int index) {
    return controls::make_value_label(picture_box,
                                      layout::value_labels.at(static_cast<std::size_t>(index)));
}

} // namespace

Form1::Form1(QWidget* parent) : QWidget(parent) {
    setObjectName(u"Form1"_s);
    setWindowTitle(application_title.toString());
    setWindowIcon(application_icon());
    setFont(japanese_font(window_font));
    QPalette ground = palette();
    ground.setColor(QPalette::Window, layout::form_ground);
    setPalette(ground);
    setAutoFillBackground(true);
    // 12075 by 7815 twips are 805 by 521 pixels.
    resize(to_pixels(layout::client_area).size());

    // The boxes get their design texts before any handler is connected, so none runs for them.
    create_controls();
    stack_controls();
    order_tab_stops();
    connect_handlers();
    // The window is not shown yet; Qt remembers the choice and gives the button the keyboard when
    // the window is activated.
    Command3->setFocus();
    Form1_Load();
}

void Form1::create_controls() {
    // The labels first: they are drawn on the window's own surface, behind every box.
    std::tie(O_BANGOU_label, O_NUMBER) = make_row(this, 0);
    // The number is the row in layout::input_rows and must match the members on the left. With two
    // rows swapped, a press would send one input's text under the other's name.
    std::tie(Label2, KOUJI) = make_row(this, 1);
    std::tie(Label3, TAVU_PCD) = make_row(this, 2);
    std::tie(Label1, TAVU_HABA) = make_row(this, 3);
    std::tie(Label7, TAVU_HURI) = make_row(this, 4);
    std::tie(Label8, WARISUU) = make_row(this, 5);
    std::tie(Label6, TAVU_SKAKU) = make_row(this, 6);
    std::tie(Label4, Z_HUKASA) = make_row(this, 7);
    std::tie(Label5, Z_KIRIKOMI) = make_row(this, 8);

    Command3 = controls::make_button(this);
    Text7 = controls::make_output_pane(this);
    Picture2 = controls::make_picture_box(this);
    // Picture2 must exist by now, as it is the parent of these five. The index picks the place in
    // layout::value_labels, so it also decides which example value of the drawing each one covers.
    Text1 = make_value_label(Picture2, 0);
    Text2 = make_value_label(Picture2, 1);
    Text3 = make_value_label(Picture2, 2);
    Text4 = make_value_label(Picture2, 3);
    Text5 = make_value_label(Picture2, 4);
}

void Form1::stack_controls() {
    // Back to front: the boxes hide the left of the drawing, and the pane its right edge.
    const std::array<QWidget*, 12> back_to_front{Picture2,  Z_KIRIKOMI, KOUJI,     TAVU_PCD,
                                                 WARISUU,   TAVU_SKAKU, Command3,  O_NUMBER,
                                                 TAVU_HABA, Z_HUKASA,   TAVU_HURI, Text7};
    for (QWidget* control : back_to_front) {
        // raise() puts a control above all its siblings, so the last in the array ends on top. The
        // captions are not raised and stay behind, while the value labels move with Picture2,
        // their parent.
        control->raise();
    }
}

void Form1::order_tab_stops() {
    // The pane keeps its place in the order, but Tab passes it by (it only takes a click).
    const std::array<QWidget*, 12> order{Command3,   Text7,     O_NUMBER,   KOUJI,
                                         TAVU_PCD,   TAVU_HABA, TAVU_HURI,  WARISUU,
                                         TAVU_SKAKU, Z_HUKASA,  Z_KIRIKOMI, Picture2};
    for (std::size_t i = 1; i < order.size(); ++i) {
        // Each call places the second control straight after the first, so the pairs must be
        // linked from front to back.
        setTabOrder(order.at(i - 1), order.at(i));
    }
}

void Form1::connect_handlers() {
    connect(Command3, &QPushButton::clicked, this, &Form1::Command3_Click);
    // textChanged comes for assignments from the program as well as for typing.
    connect(TAVU_PCD, &QLineEdit::textChanged, this, &Form1::TAVU_PCD_Change);
    connect(TAVU_HABA, &QLineEdit::textChanged, this, &Form1::TAVU_HABA_Change);
    connect(TAVU_HURI, &QLineEdit::textChanged, this, &Form1::TAVU_HURI_Change);
    connect(TAVU_SKAKU, &QLineEdit::textChanged, this, &Form1::TAVU_SKAKU_Change);
    connect(WARISUU, &QLineEdit::textChanged, this, &Form1::WARISUU_Change);
}

// Each starting value differs from the design text of its box, so textChanged fires and the
// handlers fill the value labels: 200 reaches Text5, and the count 4 puts 360 / 4 = 90 in Text1.
void Form1::Form1_Load() {
    O_NUMBER->setText(to_qstring(ncgen::integer_to_text(1)));
    KOUJI->setText(u"GUEST"_s);
    TAVU_PCD->setText(to_qstring(ncgen::number_to_text(200.0)));
    TAVU_HABA->setText(to_qstring(ncgen::number_to_text(9.0)));
    WARISUU->setText(to_qstring(ncgen::integer_to_text(4)));
    Z_HUKASA->setText(to_qstring(ncgen::integer_to_text(0)));
    TAVU_SKAKU->setText(to_qstring(ncgen::integer_to_text(0)));
    Z_KIRIKOMI->setText(to_qstring(ncgen::integer_to_text(0)));
    TAVU_HURI->setText(to_qstring(ncgen::number_to_text(30.0)));
    Text7->clear();
}

void Form1::Command3_Click() {
    const auto program = ncgen::run_generation(input_texts(*this));
    if (!program) {
        QMessageBox::warning(this, application_title.toString(), failure_message(program.error()));
        return;
    }
    Text7->setPlainText(to_qstring(*program));
}

// This handler and the next three copy the text as typed, so the drawing also shows input that is
// not a number.
void Form1::TAVU_PCD_Change() {
    Text5->setText(TAVU_PCD->text());
}

void Form1::TAVU_HABA_Change() {
    Text2->setText(TAVU_HABA->text());
}

void Form1::TAVU_HURI_Change() {
    Text3->setText(TAVU_HURI->text());
}

void Form1::TAVU_SKAKU_Change() {
    Text4->setText(TAVU_SKAKU->text());
}

// Runs at every keystroke, so a text that gives no pitch angle leaves the label as it was.
void Form1::WARISUU_Change() {
    if (const auto pitch_angle = ncgen::pitch_angle_text(WARISUU->text().toStdString())) {
        Text1->setText(to_qstring(*pitch_angle));
    }
}

} // namespace torebika
