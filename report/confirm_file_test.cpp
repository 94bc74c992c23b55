#include "report/confirm_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "report/report_state.h"
#include "tests/test_support.h"

namespace {

// TEMP names a scratch folder; the state starts as at program start.
class ConfirmFile : public ::testing::Test {
  protected:
    void SetUp() override {
        reset_report_state();
        temp_ = scratch_.mkdir("temp");
    }
    void TearDown() override { reset_report_state(); }

    // The confirm file of n as the program forms its path (a backslash
    // before the name, which a Linux host keeps in the file name).
    std::string confirm_path(int n) const { return temp_ + "\\qv_confirm" + std::to_string(n); }
    std::string confirm_text(int n) const { return read_binary(confirm_path(n)); }

    void request(const std::vector<const char*>& words) {
        write_confirm_if_requested(static_cast<int32_t>(words.size()), words.data());
    }

    ScratchFolder scratch_;
    std::string temp_;
};

TEST_F(ConfirmFile, TwoWritesAppendTwoLines) {
    ScopedEnv temp("TEMP", temp_.c_str());
    completion_code = -998;
    EXPECT_EQ(write_confirm_file(7), 0);
    completion_code = 1;
    error_count = 1;
    EXPECT_EQ(write_confirm_file(7), 0);
    EXPECT_EQ(confirm_text(7), eol("13\n3\n"));
}

TEST_F(ConfirmFile, CompletionNumbers) {
    struct Case {
        int32_t completion;
        int32_t errors;
        const char* line;
    };
    const Case cases[] = {
        {0, 0, "0\n"},     {0, 2, "2\n"}, {-998, 0, "13\n"}, {-998, 1, "15\n"}, {-997, 0, "14\n"},
        {-997, 3, "16\n"}, {1, 0, "1\n"}, {1, 1, "3\n"},     {-5, 0, "1\n"},    {-999, 4, "3\n"},
    };
    ScopedEnv temp("TEMP", temp_.c_str());
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        completion_code = c.completion;
        error_count = c.errors;
        EXPECT_EQ(write_confirm_file(++n), 0);
        EXPECT_EQ(confirm_text(n), eol(c.line));
        EXPECT_EQ(completion_code, c.completion);
    }
}

TEST_F(ConfirmFile, TheFirstConfirmWithAPositiveNumberCounts) {
    ScopedEnv temp("TEMP", temp_.c_str());
    struct Case {
        std::vector<const char*> words;
        int written;  // the file that gets the line, or 0
    };
    const Case cases[] = {
        {{"Inbridge", "confirm", "0", "confirm", "4"}, 4},
        {{"Inbridge", "confirm", "5", "confirm", "6"}, 5},
        {{"Inbridge", "a.stp", "b.prt", "confirm", " +8x"}, 8},
        // A number of 0 or less is looked at as an argument itself.
        {{"Inbridge", "confirm", "confirm", "9"}, 9},
        {{"Inbridge", "confirm", "-3"}, 0},
        {{"Inbridge", "confirm", "abc"}, 0},
        {{"Inbridge", "a.stp", "confirm"}, 0},
        {{"Inbridge", "CONFIRM", "10"}, 0},
        {{"Inbridge", "Confirm", "10"}, 0},
        {{"confirm", "11"}, 0},
        {{"Inbridge"}, 0},
    };
    const int numbers[] = {4, 5, 6, 8, 9, 10, 11};
    for (const Case& c : cases) {
        for (int n : numbers)
            std::remove(confirm_path(n).c_str());
        completion_code = -998;
        request(c.words);
        for (int n : numbers) {
            SCOPED_TRACE(std::to_string(c.written) + " case, file " + std::to_string(n));
            EXPECT_EQ(path_exists(confirm_path(n)), n == c.written);
        }
        if (c.written) {
            EXPECT_EQ(confirm_text(c.written), eol("13\n"));
        }
    }
    write_confirm_if_requested(3, nullptr);  // nothing, no fault
}

// A pair with a word the run could not read as given asks for nothing: the
// caller never finds its confirm file named by a look-alike.
TEST_F(ConfirmFile, PairsWithAnUnusableWordArePassedOver) {
    struct Case {
        std::vector<const char*> words;
        std::vector<bool> usable;
        int32_t n;
    };
    const Case cases[] = {
        {{"p", "in", "out", "confirm", "7"}, {}, 7},
        {{"p", "in", "out", "confirm", "7"}, {true, true, true, true, false}, 0},
        {{"p", "in", "out", "confirm", "7"}, {true, true, true, false, true}, 0},
        {{"p", "in", "out", "confirm", "7", "confirm", "5"},
         {true, true, true, true, false, true, true},
         5},
        // Past the flags' end a word counts as usable.
        {{"p", "in", "out", "confirm", "7"}, {true, true}, 7},
        {{"p", "in", "out", "confirm", "0", "confirm", "2"}, {}, 2},
        {{"p", "confirm"}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(confirm_number(static_cast<int32_t>(c.words.size()), c.words.data(), c.usable),
                  c.n);
    }
    EXPECT_EQ(confirm_number(3, nullptr, {}), 0);
    ScopedEnv temp("TEMP", temp_.c_str());
    EXPECT_EQ(confirm_file_path(12), confirm_path(12));
    ScopedEnv no_temp("TEMP", nullptr);
    EXPECT_EQ(confirm_file_path(12), "");
}

TEST_F(ConfirmFile, AConfirmRequestWithNothingFailedSetsItsOwnCode) {
    ScopedEnv temp("TEMP", temp_.c_str());
    request({"Inbridge", "confirm", "1"});
    EXPECT_EQ(completion_code, -997);
    EXPECT_EQ(confirm_text(1), eol("14\n"));
    completion_code = 0;
    error_count = 2;
    request({"Inbridge", "confirm", "2"});
    EXPECT_EQ(completion_code, 0);
    EXPECT_EQ(confirm_text(2), eol("2\n"));
    completion_code = 1;
    error_count = 0;
    request({"Inbridge", "confirm", "3"});
    EXPECT_EQ(completion_code, 1);
    EXPECT_EQ(confirm_text(3), eol("1\n"));
}

// The path holds at most 255 characters; one more is refused, never cut.
TEST_F(ConfirmFile, ThePathIsBoundedNotCut) {
    const std::string tail = "\\qv_confirm7";
    std::string folder = scratch_.path() + kSep;
    folder += std::string(kConfirmPathSize - 1 - tail.size() - folder.size(), 'f');
    std::filesystem::create_directories(folder);
    {
        ScopedEnv temp("TEMP", folder.c_str());
        completion_code = -998;
        ASSERT_EQ((folder + tail).size(), 255u);
        EXPECT_EQ(write_confirm_file(7), 0);
        EXPECT_EQ(read_binary(folder + tail), eol("13\n"));
        // Two digits make the path one character too long.
        EXPECT_EQ(write_confirm_file(70), -1);
        EXPECT_FALSE(path_exists(folder + tail + "0"));
        // Cut to 255 characters, it would have added to the file of 7.
        EXPECT_EQ(read_binary(folder + tail), eol("13\n"));
    }
}

TEST_F(ConfirmFile, NothingWrittenWithoutTempOrANumberOrAFolder) {
    {
        ScopedEnv temp("TEMP", nullptr);
        EXPECT_EQ(write_confirm_file(3), -1);
    }
    std::string missing = temp_ + kSep + "missing" + kSep + "deeper";
    {
        ScopedEnv temp("TEMP", missing.c_str());
        EXPECT_EQ(write_confirm_file(3), -1);
    }
    ScopedEnv temp("TEMP", temp_.c_str());
    EXPECT_EQ(write_confirm_file(0), 0);
    EXPECT_EQ(write_confirm_file(-2), 0);
    EXPECT_FALSE(path_exists(confirm_path(0)));
    EXPECT_FALSE(path_exists(confirm_path(-2)));
}

TEST_F(ConfirmFile, TextLinesAndClosing) {
    std::string path = scratch_.file("lines.txt");
    FILE* fp = fopen(path.c_str(), "w");
    ASSERT_NE(fp, nullptr);
    write_text_line(fp, "first");
    write_text_line(fp, "100% %s");
    write_text_line(fp, nullptr);
    write_text_line(nullptr, "x");
    EXPECT_EQ(close_text_file(fp), 0);
    EXPECT_EQ(read_binary(path), eol("first\n100% %s\n"));
    EXPECT_EQ(close_text_file(nullptr), -1);
}

#if !defined(_WIN32)
// A close whose last write fails (the device is full) is reported in the
// progress file, straight, whatever its gates say.
TEST_F(ConfirmFile, AFailedCloseIsReported) {
    std::string log = scratch_.file("progress.log");
    progress_fp = fopen(log.c_str(), "w");
    ASSERT_NE(progress_fp, nullptr);
    FILE* full = fopen("/dev/full", "w");
    ASSERT_NE(full, nullptr);
    write_text_line(full, "lost");
    EXPECT_EQ(close_text_file(full), -1);
    EXPECT_EQ(read_binary(log), "Error in close of text file\n");
    fclose(progress_fp);
    progress_fp = nullptr;
    full = fopen("/dev/full", "w");
    write_text_line(full, "lost");
    EXPECT_EQ(close_text_file(full), -1);  // no progress file: no message, no fault
}
#endif

}  // namespace
