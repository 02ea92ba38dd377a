#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace torebika {

class OutputPane;

// The operator window: nine captioned input boxes, the button "計算" that puts the program text
// into the output pane, and the drawing whose value labels follow the geometry boxes. The
// controls' texts are the window's only state.
class Form1 : public QWidget {
    Q_OBJECT

public:
    explicit Form1(QWidget* parent = nullptr);

private:
    void create_controls();
    void stack_controls();
    void order_tab_stops();
    void connect_handlers();

    void Form1_Load();
    void Command3_Click();
    void TAVU_PCD_Change();
    void TAVU_HABA_Change();
    void TAVU_HURI_Change();
    void TAVU_SKAKU_Change();
    void WARISUU_Change();

    QLabel* O_BANGOU_label = nullptr; // "O番号"
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;

    QLineEdit* O_NUMBER = nullptr;
    QLineEdit* KOUJI = nullptr;
    QLineEdit* TAVU_PCD = nullptr;
    QLineEdit* TAVU_HABA = nullptr;
    QLineEdit* TAVU_HURI = nullptr;
    QLineEdit* WARISUU = nullptr;
    QLineEdit* TAVU_SKAKU = nullptr;
    QLineEdit* Z_HUKASA = nullptr;
    QLineEdit* Z_KIRIKOMI = nullptr;

    QPushButton* Command3 = nullptr;
    OutputPane* Text7 = nullptr;
    QLabel* Picture2 = nullptr;

    QLineEdit* Text1 = nullptr; // pitch angle
    QLineEdit* Text2 = nullptr; // slot width
    QLineEdit* Text3 = nullptr; // swing angle
    QLineEdit* Text4 = nullptr; // start angle
    QLineEdit* Text5 = nullptr; // pitch-circle diameter
};

} // namespace torebika
