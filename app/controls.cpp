/*
 * Builds the form's widgets from the layout's values: a function creates the widget under the
 * parent it is given, names and places it, and sets its font, colours and text. The parent owns
 * the result, so callers hold plain pointers that die with it. Value labels take the picture box
 * as parent, so their places count from its corner and not from the form's.
 */
#include "app/controls.h"

#include "app/drawing/dimensioned_drawing.h"

#include <QPixmap>
#include <limits>

namespace torebika::controls {

namespace {

// The layout gives places in twips; they become pixels here, relative to the parent's top left
// corner.
void place(QWidget* control, QStringView name, const Twips& where) {
    control->setObjectName(name.toString());
    control->setGeometry(to_pixels(where));
}

// A text box takes a text of any length; QLineEdit would cut it at 32767 characters.
void lift_length_limit(QLineEdit* box) {
    box->setMaxLength(std::numeric_limits<int>::max());
}

// Only the roles named in a case change: white_ground keeps the box's text colour, faint replaces
// text and ground. The standard case returns early, so the box goes on following the inherited
// palette.
void paint_box(QLineEdit* box, layout::BoxColours colours) {
    QPalette palette = box->palette();
    switch (colours) {
    case layout::BoxColours::standard:
        return;
    case layout::BoxColours::white_ground:
        palette.setColor(QPalette::Base, layout::white_box_ground);
        break;
    case layout::BoxColours::faint:
        palette.setColor(QPalette::Text, layout::faint_box_text);
        palette.setColor(QPalette::Base, layout::faint_box_ground);
        break;
    }
    box->setPalette(palette);
}

} // namespace

QLabel* make_caption_label(QWidget* form, const layout::InputRow& row, int row_index) {
    auto* label = new QLabel(row.caption.toString(), form);
    place(label, row.label_name, layout::label_place(row_index));
    label->setFont(japanese_font(layout::label_font));
    // Without this QLabel guesses the format, and a caption that looks like markup would be shown
    // as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setLineWidth(1);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, layout::label_ground);
    label->setPalette(palette);
    // A label does not fill its own ground by default, so the Window colour set above would not
    // show without this.
    label->setAutoFillBackground(true);
    label->setFocusPolicy(Qt::NoFocus);
    return label;
}

QLineEdit* make_input_box(QWidget* form, const layout::InputRow& row, int row_index) {
    auto* box = new QLineEdit(form);
    // This must precede setText, which cuts its text to the limit in force.
    lift_length_limit(box);
    box->setText(row.design_text.toString());
    place(box, row.box_name, layout::box_place(row_index, row.box_width));
    // A row without a font of its own leaves the box with the inherited one.
    if (row.box_font) {
        box->setFont(japanese_font(*row.box_font));
    }
    box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    paint_box(box, row.box_colours);
    return box;
}

QPushButton* make_button(QWidget* form) {
    auto* button = new QPushButton(layout::button_caption.toString(), form);
    place(button, u"Command3", layout::button_place);
    button->setFont(japanese_font(layout::button_font));
    // Enter presses the button while it has the focus, as Space does; it is never the window's
    // default button, so Enter in a box presses nothing.
    button->setAutoDefault(true);
    button->setDefault(false);
    return button;
}

OutputPane* make_output_pane(QWidget* form) {
    auto* pane = new OutputPane(form);
    pane->setPlainText(layout::output_pane_design_text.toString());
    place(pane, u"Text7", layout::output_pane_place);
    pane->setFont(japanese_font(layout::output_pane_font));
    return pane;
}

QLabel* make_picture_box(QWidget* form) {
    auto* picture = new QLabel(form);
    place(picture, u"Picture2", layout::picture_place);
    // At its own size from the top left corner; what the box does not hold is cut off.
    picture->setPixmap(QPixmap::fromImage(dimensioned_drawing()));
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture->setScaledContents(false);
    picture->setBackgroundRole(QPalette::Base);
    picture->setAutoFillBackground(true);
    picture->setFocusPolicy(Qt::StrongFocus);
    return picture;
}

QLineEdit* make_value_label(QWidget* picture_box, const layout::ValueLabel& label) {
    auto* value = new QLineEdit(picture_box);
    lift_length_limit(value);
    value->setText(label.name.toString());
    place(value, label.name, label.place);
    value->setFont(japanese_font(layout::value_label_font));
    value->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    value->setFrame(false);
    value->setEnabled(false);
    value->setFocusPolicy(Qt::NoFocus);
    // Blue on the text-box ground even though disabled: the value is what the label is for.
    QPalette palette = value->palette();
    // The ground is read from the active group before the loop, because the disabled group may
    // hold another colour; the loop then writes one pair to all three groups, so the look does not
    // change with the state.
    const QColor ground = palette.color(QPalette::Active, QPalette::Base);
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Text, layout::value_label_text);
        palette.setColor(group, QPalette::Base, ground);
    }
    value->setPalette(palette);
    return value;
}

} // namespace torebika::controls
