/*
 * Finds a confirm request among the program's arguments and appends one line to the confirm file.
 * That line is a number summing up how the run ended, derived from completion_code and error_count
 * through a small table. write_confirm_if_requested ties the steps together: confirm_number picks
 * the request, a clean run is marked -997, and then write_confirm_file builds the path, opens it
 * for append and writes the line. The text-line helpers do the writing, and close_text_file
 * reports a failed close to the progress file.
 */
#include "report/confirm_file.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "options/decimal_numbers.h"
#include "report/report_state.h"

namespace {

struct CompletionNumber {
    int32_t completion_code;
    int32_t number;
};

// The number of each completion code; every other code gives
// kOtherCompletionNumber. Counted errors add kErrorsAdded.
const CompletionNumber kCompletionNumbers[] = {
    {0, 0},
    {-998, 13},  // start-up failure
    {-997, 14},  // confirm asked, nothing failed
};
constexpr int32_t kOtherCompletionNumber = 1;
constexpr int32_t kErrorsAdded = 2;

// Scans the whole table, then adds kErrorsAdded for any counted error. For example, -998 with
// error_count 1 gives 13 + 2 = 15, and -5 with errors gives 1 + 2 = 3.
int32_t completion_number() {
    int32_t number = kOtherCompletionNumber;
    for (const CompletionNumber& row : kCompletionNumbers) {
        if (row.completion_code == completion_code)
            number = row.number;
    }
    return error_count != 0 ? number + kErrorsAdded : number;
}

}  // namespace

void write_confirm_if_requested(int32_t argc, const char* const* argv) {
    int32_t n = confirm_number(argc, argv, {});
    if (n == 0)
        return;
    if (completion_code == 0 && error_count == 0)
        completion_code = -997;
    write_confirm_file(n);
}

int32_t confirm_number(int32_t argc, const char* const* argv, const std::vector<bool>& usable) {
    if (!argv)
        return 0;
    auto usable_word = [&](int32_t i) {
        return static_cast<size_t>(i) >= usable.size() || usable[static_cast<size_t>(i)];
    };
    // The bound i + 1 < argc keeps the number word inside argv, so a trailing "confirm" is
    // ignored. A rejected pair advances by one, so its number word is itself tested as a
    // "confirm".
    for (int32_t i = 1; i + 1 < argc; i++) {
        if (strcmp(argv[i], "confirm") != 0 || !usable_word(i) || !usable_word(i + 1))
            continue;
        int32_t n = decimal_int(argv[i + 1]);
        if (n >= 1)
            return n;
    }
    return 0;
}

std::string confirm_file_path(int32_t n) {
    const char* temp = getenv("TEMP");
    if (!temp)
        return "";
    std::string path = std::string(temp) + "\\qv_confirm" + std::to_string(n);
    // A cut path would name another file.
    if (path.size() > static_cast<size_t>(kConfirmPathSize - 1))
        return "";
    return path;
}

int32_t write_confirm_file(int32_t n) {
    if (n <= 0)
        return 0;
    std::string path = confirm_file_path(n);
    if (path.empty())
        return -1;
    FILE* fp = fopen(path.c_str(), "a");
    if (!fp)
        return -1;
    write_text_line(fp, std::to_string(completion_number()).c_str());
    close_text_file(fp);
    return 0;
}

void write_text_line(FILE* fp, const char* text) {
    if (fp && text)
        fprintf(fp, "%s\n", text);
}

int32_t close_text_file(FILE* fp) {
    if (!fp)
        return -1;
    if (fclose(fp) == 0)
        return 0;
    if (progress_fp) {
        fputs("Error in close of text file\n", progress_fp);
        fflush(progress_fp);
    }
    return -1;
}
