#include "convert/command_line_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "options/option_parser.h"
#include "tests/test_support.h"

namespace {

// The list after parsing `words` (the program's name first), as role=path.
std::vector<std::string> files_after(const std::vector<const char*>& words) {
    int32_t argc = static_cast<int32_t>(words.size());
    StdoutCapture capture;
    parse_options(argc, words.data(), nullptr, nullptr);
    capture.finish();
    collect_command_line_files(argc, words.data());
    std::vector<std::string> out;
    for (const CommandLineFile& file : command_line_files)
        out.push_back(std::string(file.role) + "=" + file.path);
    return out;
}

TEST(CommandLineFiles, InputOutputThenTheFilesOfOptionWords) {
    using Files = std::vector<std::string>;
    EXPECT_EQ(files_after({"Inbridge", "in.stp", "out.prt", "env_file", "s.env", "mask", "m.msk",
                           "progress_file", "run.log"}),
              (Files{"input=in.stp", "output=out.prt", "env_file=s.env", "mask=m.msk"}));
    // The usage path: the one path given, and no word after it.
    EXPECT_EQ(files_after({"Inbridge", "in.stp"}), (Files{"input=in.stp"}));
    EXPECT_EQ(files_after({"Inbridge"}), Files{});
    // An empty word names no file.
    EXPECT_EQ(files_after({"Inbridge", "", "out.prt", "mask", ""}), (Files{"output=out.prt"}));
    // File words in any letter case, whether the parser takes them or not
    // (it takes attributes_file as the value of from), each with the word
    // after it; a word the parser listed is not listed again.
    EXPECT_EQ(files_after({"Inbridge", "in.stp", "out.prt", "Env_File", "s.env", "MASK", "m.msk",
                           "-mf", "f.msk", "from", "attributes_file", "a.txt", "Mask"}),
              (Files{"input=in.stp", "output=out.prt", "mask=m.msk", "env_file=s.env",
                     "mask=f.msk", "attributes_file=a.txt"}));
    EXPECT_EQ(files_after({"Inbridge", "in.stp", "out.prt", "mask", "As_Update_File", "u.txt"}),
              (Files{"input=in.stp", "output=out.prt", "mask=As_Update_File",
                     "as_update_file=u.txt"}));
    reset_report_state();
}

}  // namespace
