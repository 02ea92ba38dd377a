// The generation run beside the work that no implementation can avoid: the sines and cosines of
// every slot's two angles and the formatting of every distinct number of the program text.
#include "ncgen/generation_run.h"
#include "ncgen/number_texts.h"

#include <array>
#include <benchmark/benchmark.h>
#include <charconv>
#include <cmath>
#include <string>

namespace {

ncgen::InputTexts inputs(int slots) {
    return {.O_NUMBER = "1",
            .KOUJI = "GUEST",
            .TAVU_PCD = "200",
            .TAVU_HABA = "9",
            .TAVU_HURI = "30",
            .WARISUU = std::to_string(slots),
            .TAVU_SKAKU = "0",
            .Z_HUKASA = "-5.5"};
}

void GenerationRun(benchmark::State& state) {
    const ncgen::InputTexts texts = inputs(static_cast<int>(state.range(0)));
    std::size_t bytes = 0;
    for (auto _ : state) {
        auto program = ncgen::run_generation(texts);
        bytes += program->size();
        benchmark::DoNotOptimize(program);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}

// Per slot: sine and cosine of the start and end angle, the ten coordinates of the five points
// and the slot number (the position list repeats the start point and the slot number, lines 8
// and 9 repeat lines 4 and 1, and the radii and the Z depth are the same for every slot).
void IrreducibleWork(benchmark::State& state) {
    const int slots = static_cast<int>(state.range(0));
    const double pi = 3.14159265358979;
    std::array<char, ncgen::max_pattern_length> buffer{};
    for (auto _ : state) {
        std::size_t written = 0;
        const auto format = [&](double v) {
            written += static_cast<std::size_t>(
                ncgen::write_pattern(buffer.data(), v, ncgen::Pattern::three_decimals) -
                buffer.data());
        };
        for (int slot = 1; slot <= slots; ++slot) {
            written += static_cast<std::size_t>(
                std::to_chars(buffer.data(), buffer.data() + 16, slot).ptr - buffer.data());
            const double offset = (360.0 / slots) * (slot - 1);
            const double start = ((offset - 15.0) / 180.0) * pi;
            const double end = ((offset + 15.0) / 180.0) * pi;
            const double cs = std::cos(start);
            const double ss = std::sin(start);
            const double ce = std::cos(end);
            const double se = std::sin(end);
            for (const double r : {100.0, 95.5, 104.5}) {
                format(r * cs);
                format(r * ss);
            }
            for (const double r : {104.5, 95.5}) {
                format(r * ce);
                format(r * se);
            }
        }
        benchmark::DoNotOptimize(written);
    }
}

} // namespace

BENCHMARK(GenerationRun)->Arg(4)->Arg(360)->Arg(10'000);
BENCHMARK(IrreducibleWork)->Arg(4)->Arg(360)->Arg(10'000);
