/*
 * Tests the script-stage helpers: the child line a stage builds, the user's progress path, the
 * progress paths collected over two stages, the script path filled from the environment, the .cmd
 * test, and how a child line is checked, joined and reported into the progress log. Each
 * table-driven test builds argv as program, input and output followed by the case's option words,
 * so the option words start at index 3, as the code under test expects.
 */
#include "convert/script_stage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/printers.h"
#include "runtime/strlist.h"
#include "tests/test_support.h"

namespace {

// A stage record of the shape both converters use.
const ScriptStage kStage = {
    "Open %s %s\n",
    {{"BRIDGES_TEST_B", "no B\n"}, {"BRIDGES_TEST_A", "no A\n"}},
    "%s\\bin\\stage%s.cmd",
    {"BRIDGES_TEST_A", "BRIDGES_TEST_B"},
    {"noheader", "nofooter", "run_as_subprocess", nullptr},
    "Missing [%s]\n",
    "Stage failed\n",
    print_debug,
};

std::vector<std::string> items(const StrList& list) {
    std::vector<std::string> out;
    for (const StrListNode* node = list.first; node; node = node->next)
        out.push_back(node->text ? node->text : "<none>");
    return out;
}

// The stage line for a command line of the program, input, output and words.
std::vector<std::string> stage_line(std::vector<const char*> argv) {
    StrList words;
    // Fixed head words keep the expected line independent of argv[1] and argv[2].
    append_stage_words(words, kStage, "S.cmd", "in.stp", "in.znt",
                       static_cast<int32_t>(argv.size()), argv.data());
    return items(words);
}

TEST(ConvertStage, UserWordsProgressPathAndFixedWords) {
    using Words = std::vector<std::string>;
    const Words head = {"S.cmd", "in.stp", "in.znt"};
    const Words fixed = {"noheader", "nofooter", "run_as_subprocess"};
    struct Case {
        std::vector<const char*> options;
        Words user;            // the user's words that go on
        const char* progress;  // the user's progress path, or none
    };
    // Traced cases: "progress_file a x progress_file" removes the first pair and drops the
    // trailing word alone, leaving the user word x and the path a. In "progress_file progress_file
    // x", the first pair takes the second word as its path, so x goes on as a user word. A user's
    // own append_progress_file pair passes through unchanged and gives no progress path.
    const Case cases[] = {
        {{}, {}, nullptr},
        {{"progress_file", "run.log", "noinfo"}, {"noinfo"}, "run.log"},
        {{"header", "noinfo"}, {"header", "noinfo"}, nullptr},
        {{"noinfo", "progress_file"}, {"noinfo"}, nullptr},
        {{"progress_file", "a", "progress_file", "b"}, {}, "b"},
        {{"progress_file", "a", "x", "progress_file"}, {"x"}, "a"},
        {{"Progress_File", "x"}, {}, "x"},
        {{"PROGRESS_FILE", "y", "confirm", "5"}, {"confirm", "5"}, "y"},
        {{"progress_file", "progress_file", "x"}, {"x"}, "progress_file"},
        {{"two words", "q\"uote", "append_progress_file", "own.log"},
         {"two words", "q\"uote", "append_progress_file", "own.log"},
         nullptr},
    };
    for (const Case& c : cases) {
        std::vector<const char*> argv = {"Inbridge.exe", "in.stp", "out.prt"};
        argv.insert(argv.end(), c.options.begin(), c.options.end());
        std::string trace;
        for (const char* w : argv)
            trace += std::string(w) + " ";
        // Each case's whole argv goes into the failure message, so the failing row can be
        // identified.
        SCOPED_TRACE(trace);
        Words expected = head;
        expected.insert(expected.end(), c.user.begin(), c.user.end());
        expected.insert(expected.end(), fixed.begin(), fixed.end());
        if (c.progress) {
            expected.push_back("append_progress_file");
            expected.push_back(c.progress);
        }
        EXPECT_EQ(stage_line(argv), expected);
        EXPECT_STREQ(user_progress_path(static_cast<int32_t>(argv.size()), argv.data()),
                     c.progress);
    }
}

// Every path a stage's line hands over after append_progress_file, as the
// stage gets its words: a progress_file pair taken out can join an
// append_progress_file word to the word after the pair, and a last one
// alone to the stage's first fixed word.
TEST(ConvertStage, ProgressPathsAreEveryWordAfterAppendProgressFile) {
    // A stage with no fixed words and an empty script, so a trailing append_progress_file on its
    // line has no word after it.
    const ScriptStage bare = {nullptr, {}, "", {}, {nullptr}, "", "", print_debug};
    const ScriptStage* both[] = {&kStage, &bare};
    struct Case {
        std::vector<const char*> options;
        std::vector<std::string> paths;
    };
    // Traced cases: in "append_progress_file progress_file run.log in.stp", removing the pair
    // leaves "append_progress_file in.stp", which gives in.stp, and run.log follows the fixed
    // words. In "append_progress_file append_progress_file x", the first word hands over the
    // second, and the second hands over x. In "noinfo append_progress_file", kStage pairs the
    // trailing word with its first fixed word, noheader, while bare hands over nothing. The three
    // a.log entries collapse to one.
    const Case cases[] = {
        {{}, {}},
        {{"noinfo", "progress_file", "run.log"}, {"run.log"}},
        {{"append_progress_file", "in.stp", "progress_file", "run.log"}, {"in.stp", "run.log"}},
        {{"Append_Progress_File", "a.log", "APPEND_PROGRESS_FILE", "b.log", "append_progress_file",
          "a.log"},
         {"a.log", "b.log"}},
        {{"append_progress_file", "progress_file", "run.log", "in.stp"}, {"in.stp", "run.log"}},
        {{"append_progress_file", "append_progress_file", "x"}, {"append_progress_file", "x"}},
        {{"noinfo", "append_progress_file"}, {"noheader"}},
    };
    for (const Case& c : cases) {
        std::vector<const char*> argv = {"Inbridge.exe", "in.stp", "out.prt"};
        argv.insert(argv.end(), c.options.begin(), c.options.end());
        SCOPED_TRACE(argv.size() > 3 ? argv[3] : "no words");
        EXPECT_EQ(stage_progress_paths(both, 2, static_cast<int32_t>(argv.size()), argv.data()),
                  c.paths);
    }
    // The usage path hands nothing over.
    const char* usage[] = {"Inbridge.exe", "in.stp"};
    // With argc 2, the option loops never start, so no line holds append_progress_file.
    EXPECT_TRUE(stage_progress_paths(both, 2, 2, usage).empty());
}

TEST(ConvertStage, ScriptPathFillsItsFieldsAtFullLength) {
    // An install value of 3000 characters shows the path is not cut to any buffer length.
    std::string long_install(3000, 'i');
    set_env("BRIDGES_TEST_A", long_install.c_str());
    set_env("BRIDGES_TEST_B", "2306");
    // script_fields fills the first %s with BRIDGES_TEST_A and the second with BRIDGES_TEST_B,
    // whatever order the variables list gives.
    EXPECT_EQ(stage_script_path(kStage), long_install + "\\bin\\stage2306.cmd");
    set_env("BRIDGES_TEST_A", nullptr);
    set_env("BRIDGES_TEST_B", nullptr);
    // With both variables unset, each field fills in as empty text.
    EXPECT_EQ(stage_script_path(kStage), "\\bin\\stage.cmd");
}

TEST(ConvertStage, CmdScriptsAreKnownByTheirEnding) {
    EXPECT_EQ(is_cmd_script("C:\\inst\\bin\\STEPa_znt.cmd"), 1);
    EXPECT_EQ(is_cmd_script("C:\\inst\\bin\\STEPA_ZNT.CMD"), 1);
    EXPECT_EQ(is_cmd_script("C:\\inst\\bin\\stepbom_znt.exe"), 0);
    // A "cmd" inside a folder name does not count; only the ending does.
    EXPECT_EQ(is_cmd_script("C:\\cmd\\prog"), 0);
    EXPECT_EQ(is_cmd_script(nullptr), 0);
}

using ConvertStageReport = ProgressLogTest;

TEST_F(ConvertStageReport, LineThatPassesIsJoinedAndReported) {
    StrList words;
    words.append("C:\\inst\\bin\\STEPa_znt.cmd");
    words.append("in.stp");
    words.append("two words");
    const char* line = checked_child_line(words);
    ASSERT_NE(line, nullptr);
    // Each word is wrapped in double quotes and one blank separates them, so "two words" stays one
    // argument.
    EXPECT_STREQ(line, "\"C:\\inst\\bin\\STEPa_znt.cmd\" \"in.stp\" \"two words\"");
    EXPECT_EQ(log(), eol("CMD LINE : \"C:\\inst\\bin\\STEPa_znt.cmd\" \"in.stp\" \"two words\"\n"));
}

TEST_F(ConvertStageReport, RefusedLineIsNeitherJoinedNorReported) {
    StrList script;
    script.append("C:\\inst\\bin\\STEPa_znt.cmd");
    // A .cmd child refuses a word that holds a percent sign.
    script.append("%TEMP%");
    EXPECT_EQ(checked_child_line(script), nullptr);
    // A program's words pass % but not a trailing backslash.
    StrList program;
    program.append("C:\\inst\\bin\\stepbom_znt.exe");
    program.append("%TEMP%");
    program.append("C:\\out\\");
    EXPECT_EQ(checked_child_line(program), nullptr);
    // The log holds only the two refusal lines. The program's %TEMP% passed, and neither line was
    // joined or reported as CMD LINE.
    EXPECT_EQ(log(), eol("Error: Child argument refused [%TEMP%] - it holds a percent sign\n"
                         "Error: Child argument refused [C:\\out\\] - it ends in a backslash\n"));
}

}  // namespace
