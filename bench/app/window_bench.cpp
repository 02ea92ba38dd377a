// A press of "計算" beside the cost of the pane taking the same text, a press with a job number
// that makes two very long lines, a long text typed into a box, and building and showing the
// window beside a bare window with as many child widgets. Run with QT_QPA_PLATFORM=offscreen
// where there is no display.

#include "app/application_setup.h"
#include "app/form1.h"
#include "app/window_fonts.h"
#include "ncgen/generation_run.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <array>
#include <benchmark/benchmark.h>
#include <string>

using namespace Qt::StringLiterals;

namespace {

// The inputs are those that Form1_Load sets, apart from the slot count, so BM_PaneAlone shows the
// text that a press in BM_Press produces.
QString program_text_for(std::int64_t slot_count) {
    const ncgen::InputTexts texts{.O_NUMBER = "1",
                                  .KOUJI = "GUEST",
                                  .TAVU_PCD = "200",
                                  .TAVU_HABA = "9",
                                  .TAVU_HURI = "30",
                                  .WARISUU = std::to_string(slot_count),
                                  .TAVU_SKAKU = "0",
                                  .Z_HUKASA = "0"};
    return QString::fromStdString(ncgen::run_generation(texts).value());
}

void BM_Press(benchmark::State& state) {
    torebika::Form1 window;
    window.show();
    QApplication::processEvents();
    // The controls are private members and are found by object name; findChild returns null when
    // no name matches.
    window.findChild<QLineEdit*>(u"WARISUU"_s)->setText(QString::number(state.range(0)));
    auto* button = window.findChild<QPushButton*>(u"Command3"_s);
    const auto* pane = window.findChild<QPlainTextEdit*>(u"Text7"_s);
    for (auto _ : state) {
        // click() runs Command3_Click before it returns, so generation and filling the pane are
        // both timed. Inputs that the run refuses would open the modal warning and halt the loop.
        button->click();
        benchmark::DoNotOptimize(pane->document()->blockCount());
    }
    // The text ends with a line break, which leaves one empty block at the end.
    state.counters["lines"] = pane->document()->blockCount() - 1;
}
BENCHMARK(BM_Press)->Arg(4)->Arg(360)->Arg(10'000)->Unit(benchmark::kMillisecond);

// A press and the pane's first showing of the new text, which lays out the lines in view: with
// the default job number and many slots, or with few slots and a long job number, which goes
// into both header lines, each a line with no blank to wrap at. The two programs of
// BM_PressAndShow/10000/0 and BM_PressAndShow/4/1000000 are of a similar size.
void BM_PressAndShow(benchmark::State& state) {
    torebika::Form1 window;
    window.show();
    QApplication::processEvents();
    window.findChild<QLineEdit*>(u"WARISUU"_s)->setText(QString::number(state.range(0)));
    if (state.range(1) > 0) {
        window.findChild<QLineEdit*>(u"KOUJI"_s)->setText(QString(state.range(1), u'J'));
    }
    auto* button = window.findChild<QPushButton*>(u"Command3"_s);
    const auto* pane = window.findChild<QPlainTextEdit*>(u"Text7"_s);
    for (auto _ : state) {
        button->click();
        QApplication::processEvents();
    }
    state.counters["characters"] = static_cast<double>(pane->document()->characterCount());
}
BENCHMARK(BM_PressAndShow)
    ->ArgNames({"slots", "job"})
    ->Args({10'000, 0})
    ->Args({4, 10'000})
    ->Args({4, 100'000})
    ->Args({4, 1'000'000})
    ->Unit(benchmark::kMillisecond);

// A long text into a box, and for a geometry box into its value label too, then painted. Two
// texts take turns, so that each one is a change.
void BM_LongTextIntoABox(benchmark::State& state, const char16_t* name) {
    torebika::Form1 window;
    window.show();
    QApplication::processEvents();
    auto* box = window.findChild<QLineEdit*>(QString::fromUtf16(name));
    const auto length = static_cast<qsizetype>(state.range(0));
    const std::array<QString, 2> texts{QString(length, u'1'), QString(length - 1, u'1') + u'2'};
    std::size_t turn = 0;
    for (auto _ : state) {
        box->setText(texts.at(turn++ % texts.size()));
        window.repaint();
    }
}
BENCHMARK_CAPTURE(BM_LongTextIntoABox, KOUJI, u"KOUJI")
    ->Arg(10'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LongTextIntoABox, TAVU_PCD, u"TAVU_PCD")
    ->Arg(10'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LongTextIntoABox, Text5, u"Text5")
    ->Arg(10'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond);

// Qt's own pane, of the same size, font and wrapping, taking the finished text.
void BM_PaneAlone(benchmark::State& state) {
    QPlainTextEdit pane;
    pane.setReadOnly(true);
    pane.setFont(torebika::japanese_font({torebika::Pitch::fixed, 9.0}));
    pane.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The size of the output pane in form1_layout.h: 2775 / 15 by 6495 / 15. The width matters
    // because it decides where lines wrap.
    pane.resize(185, 433);
    pane.show();
    QApplication::processEvents();
    // Generated before the loop, so only the pane's work is timed.
    const QString text = program_text_for(state.range(0));
    for (auto _ : state) {
        pane.setPlainText(text);
        benchmark::DoNotOptimize(pane.document()->blockCount());
    }
}
BENCHMARK(BM_PaneAlone)->Arg(4)->Arg(360)->Arg(10'000)->Unit(benchmark::kMillisecond);

void BM_ConstructAndShowForm1(benchmark::State& state) {
    for (auto _ : state) {
        // The window is destroyed at the end of each pass, so its destruction is timed too.
        torebika::Form1 window;
        window.show();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_ConstructAndShowForm1)->Unit(benchmark::kMillisecond);

qsizetype child_widgets_of_form1() {
    const torebika::Form1 window;
    // The search is recursive, so it also counts the value labels inside Picture2 and the pane's
    // inner widgets.
    return window.findChildren<QWidget*>().size();
}

void BM_ConstructAndShowBareWindow(benchmark::State& state) {
    const qsizetype children = child_widgets_of_form1();
    for (auto _ : state) {
        QWidget window;
        for (qsizetype i = 0; i < children; ++i) {
            // The window owns the child and deletes it at the end of the pass.
            new QWidget(&window);
        }
        window.resize(805, 521);
        window.show();
        QApplication::processEvents();
    }
    state.counters["children"] = static_cast<double>(children);
}
BENCHMARK(BM_ConstructAndShowBareWindow)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char* argv[]) {
    // The benchmarks create widgets, so QApplication must exist before they run. It also takes
    // Qt's own options out of argv, which would otherwise be reported as unrecognized below.
    QApplication app(argc, argv);
    torebika::prepare_application(app);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
