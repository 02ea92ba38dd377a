// Any eight texts: no crash, no hang, no sanitizer report; a program text always has its frame,
// and a failure always says why.
#include "ncgen/generation_run.h"

#include <cstdint>
#include <cstdlib>
#include <fuzzer/FuzzedDataProvider.h>
#include <string>
#include <string_view>

namespace {

void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// "%", then lines that each end with CR LF, a count of 9 + 11 N, and outside the comments
// nothing but program words: a typed text can never become a command, and no number is written
// as "inf", "nan" or with an exponent.
void check_program(std::string_view program) {
    require(program.starts_with("%\r\n"));
    require(program.ends_with("%\r\n"));
    std::size_t lines = 0;
    for (std::size_t i = 0; i < program.size(); ++i) {
        if (program[i] == '\n') {
            require(i > 0 && program[i - 1] == '\r');
            ++lines;
        } else if (program[i] == '\r') {
            require(i + 1 < program.size() && program[i + 1] == '\n');
        }
    }
    require(lines >= 9 && (lines - 9) % 11 == 0);
    require(program.find('%', 1) == program.size() - 3);
    bool in_comment = false;
    for (const char c : program.substr(3, program.size() - 6)) {
        if (in_comment) {
            require(c != '(' && c != '\r' && c != '\n' && c != '%');
            in_comment = c != ')';
        } else if (c == '(') {
            in_comment = true;
        } else {
            require(std::string_view("GXYZRFDMO0123456789.-\r\n").find(c) !=
                    std::string_view::npos);
        }
    }
    require(!in_comment);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    ncgen::InputTexts texts;
    for (std::string* text :
         {&texts.O_NUMBER, &texts.KOUJI, &texts.TAVU_PCD, &texts.TAVU_HABA, &texts.TAVU_HURI,
          &texts.WARISUU, &texts.TAVU_SKAKU, &texts.Z_HUKASA}) {
        *text = input.ConsumeRandomLengthString(64);
    }
    const auto program = ncgen::run_generation(texts);
    if (program) {
        check_program(*program);
    } else {
        require(!program.error().reason.empty());
    }
    return 0;
}
