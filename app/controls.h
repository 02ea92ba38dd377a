#pragma once

#include "app/form1_layout.h"
#include "app/output_pane.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Each control of the window, made with its name, place, font, colours and design text.
namespace torebika::controls {

QLabel* make_caption_label(QWidget* form, const layout::InputRow& row, int row_index);
QLineEdit* make_input_box(QWidget* form, const layout::InputRow& row, int row_index);
QPushButton* make_button(QWidget* form);
OutputPane* make_output_pane(QWidget* form);
QLabel* make_picture_box(QWidget* form);
QLineEdit* make_value_label(QWidget* picture_box, const layout::ValueLabel& label);

} // namespace torebika::controls
