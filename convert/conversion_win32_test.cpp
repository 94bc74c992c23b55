#include "convert/conversion_win32.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "convert/command_line_files.h"
#include "report/report_state.h"
#include "tests/test_support.h"

namespace {

// What the stages of a case do: the words they were called with, and what
// the second one writes at the output path (none: nothing).
std::string g_calls;
const char* g_second_writes = nullptr;

int first_stage(const char* input, const char* output, int32_t, const char* const*) {
    g_calls += std::string("first ") + input + " " + output + "\n";
    write_binary(output, "intermediate");
    return 0;
}

int second_stage(const char* input, const char* output, int32_t, const char* const*) {
    g_calls += std::string("second ") + input + " " + output + "\n";
    if (g_second_writes)
        write_binary(output, g_second_writes);
    return 3;
}

// Sets a file's last-write time a day back, as a file of an earlier run.
void age(const std::string& path) {
    HANDLE file =
        CreateFileA(path.c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    ULARGE_INTEGER t = {{now.dwLowDateTime, now.dwHighDateTime}};
    t.QuadPart -= 24ULL * 3600 * 10000000;
    FILETIME earlier = {t.LowPart, t.HighPart};
    ASSERT_TRUE(SetFileTime(file, nullptr, nullptr, &earlier));
    CloseHandle(file);
}

class Conversion : public ProgressLogTest {
  protected:
    int convert(const std::string& input, const std::string& output) {
        g_calls.clear();
        const char* argv[] = {"Converter", input.c_str(), output.c_str()};
        command_line_files = {{argv[1], "input"}, {argv[2], "output"}};
        return convert_through_intermediate(input.c_str(), output.c_str(), 3, argv, first_stage,
                                            second_stage);
    }
};

TEST_F(Conversion, OutputCountsOnlyWhenThisRunWroteIt) {
    struct Case {
        const char* name;
        const char* older;          // the output an earlier run left, or none
        const char* second_writes;  // what the second stage writes, or none
        int written;
    };
    const Case cases[] = {
        {"new output", nullptr, "new", 1},
        {"no output", nullptr, nullptr, 0},
        {"older output left alone", "earlier", nullptr, 0},
        {"older output rewritten, other size", "earlier", "new", 1},
        // Only the last-write time tells this one: on Windows the creation
        // time stays (Wine reports the last-write time for both).
        {"older output rewritten, same size", "earlier", "later!!", 1},
    };
    std::string in = scratch_.write("part.prt", "input");
    std::string out = scratch_.file("part.stp");
    std::string znt = scratch_.file("part.znt");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeleteFileA(out.c_str());
        if (c.older) {
            write_binary(out, c.older);
            age(out);
        }
        g_second_writes = c.second_writes;
        EXPECT_EQ(convert(in, out), c.written);
        EXPECT_EQ(g_calls, "first " + in + " " + znt + "\nsecond " + znt + " " + out + "\n");
        EXPECT_FALSE(path_exists(znt));
    }
}

TEST_F(Conversion, RefusedIntermediateRunsNoStageAndWritesNothing) {
    std::string in = scratch_.write("part.znt", "the user's input");
    std::string out = scratch_.write("part.stp", "earlier");
    g_second_writes = "new";
    EXPECT_EQ(convert(in, out), 0);
    EXPECT_EQ(g_calls, "");
    EXPECT_EQ(error_count, 1);
    EXPECT_EQ(read_binary(in), "the user's input");
}

}  // namespace
