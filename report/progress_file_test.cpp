/*
 * Checks the default progress path built from the four environment variables and program_code, and
 * the opening and closing of the progress file. The fixture resets the report state and the option
 * defaults, saves the variables before each test and restores them after it. open() bypasses the
 * default path by writing progress_path directly and captures any failure text printed to the
 * console.
 */
#include "report/progress_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "options/option_settings.h"
#include "report/printers.h"
#include "report/report_state.h"
#include "tests/test_support.h"

namespace {

// Indexes here match those of saved_ and saved_set_.
const char* const kVariables[] = {"QVC_PROG_FILE", "QVC_TEMP_DIR", "TEMP", "TMP"};

// Saves the four variables before each test and puts them back after it.
class ProgressFile : public ::testing::Test {
  protected:
    void SetUp() override {
        reset_report_state();
        option_settings_apply_defaults(&option_settings);
        for (int i = 0; i < 4; i++) {
            const char* value = getenv(kVariables[i]);
            // An unset variable is told apart from an empty one, so TearDown unsets it instead of
            // setting it to "".
            saved_set_[i] = value != nullptr;
            saved_[i] = value ? value : "";
        }
    }
    void TearDown() override {
        for (int i = 0; i < 4; i++)
            set_env(kVariables[i], saved_set_[i] ? saved_[i].c_str() : nullptr);
        reset_report_state();
    }
    void set_variables(const char* prog_file, const char* temp_dir, const char* temp,
                       const char* tmp) {
        set_env("QVC_PROG_FILE", prog_file);
        set_env("QVC_TEMP_DIR", temp_dir);
        set_env("TEMP", temp);
        set_env("TMP", tmp);
    }
    int open(const std::string& path, std::string* printed) {
        // snprintf cuts a path longer than the buffer and always ends it with a null.
        snprintf(progress_path, kProgressPathSize, "%s", path.c_str());
        StdoutCapture console(scratch_.file("console.txt"));
        int result = open_progress_file();
        *printed = console.finish();
        return result;
    }
    std::string content(const std::string& path) {
        if (progress_fp)
            fflush(progress_fp);
        return read_binary(path);
    }

    ScratchFolder scratch_;
    std::string saved_[4];
    bool saved_set_[4] = {};
};

TEST_F(ProgressFile, DefaultPathFromTheVariables) {
    struct Case {
        const char* prog_file;
        const char* temp_dir;
        const char* temp;
        const char* tmp;
        const char* path;
    };
    // The cases cover QVC_PROG_FILE winning over all folders, and two characters being just long
    // enough ("ab", while "x" and "E" are passed over). The folders are tried in order, with or
    // without a trailing backslash, and the fixed folder is used once all are unusable.
    const Case cases[] = {
        {nullptr, nullptr, nullptr, nullptr, "c:\\temp\\qvcprogressB5.log"},
        {"C:\\logs\\run.log", "E:\\q", "D:\\t", "F:\\tmp", "C:\\logs\\run.log"},
        {"ab", nullptr, nullptr, nullptr, "ab"},
        // One character is too short: passed over as if unset.
        {"x", nullptr, "D:\\t", nullptr, "D:\\t\\qvcprogressB5.log"},
        {nullptr, "E:\\q\\", "D:\\t", "F:\\tmp", "E:\\q\\qvcprogressB5.log"},
        {nullptr, "E", "D:\\t\\", "F:\\tmp", "D:\\t\\qvcprogressB5.log"},
        {nullptr, nullptr, "D", "F:\\tmp", "F:\\tmp\\qvcprogressB5.log"},
        {nullptr, nullptr, "D", "F", "c:\\temp\\qvcprogressB5.log"},
        // A trailing slash is no backslash.
        {nullptr, nullptr, "D:/t/", nullptr, "D:/t/\\qvcprogressB5.log"},
    };
    // Characters 7 and 8 are "B5", giving the name qvcprogressB5.log in every case.
    strcpy(program_code, "717663B5r3");
    for (const Case& c : cases) {
        set_variables(c.prog_file, c.temp_dir, c.temp, c.tmp);
        set_default_progress_path();
        EXPECT_STREQ(progress_path, c.path);
    }
}

TEST_F(ProgressFile, DefaultNameFromTheProgramCode) {
    set_variables(nullptr, "D:\\t", nullptr, nullptr);
    std::string by_pid = "D:\\t\\qvcprogress_" + std::to_string(current_pid()) + ".log";
    struct Case {
        const char* code;
        std::string path;
    };
    const Case cases[] = {
        {"717663B5r3", "D:\\t\\qvcprogressB5.log"},
        {"7176635Br3", "D:\\t\\qvcprogress5B.log"},
        {"717663 'r3", "D:\\t\\qvcprogress '.log"},
        {"717663%~r3", "D:\\t\\qvcprogress%~.log"},
        {"717663\x01"
         "5r3",
         by_pid},
        {"717663B\x7Fr3", by_pid},
        {"717663/5r3", by_pid},
        {"717663:5r3", by_pid},
        {"717663B\xE9r3", by_pid},
        {"717663B", by_pid},
        {"", by_pid},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Zeroing first leaves index 6 or 7 null for the short codes "717663B" and "", which sends
        // them to the process-id name.
        memset(program_code, 0, sizeof program_code);
        strcpy(program_code, c.code);
        set_default_progress_path();
        EXPECT_EQ(progress_path, c.path);
    }
}

#if !defined(_WIN32)
// Windows keeps no environment value of these lengths intact, so the bounds
// are tested in the host build, which runs the same code.
TEST_F(ProgressFile, LongValuesNeverOverflowThePath) {
    strcpy(program_code, "717663B5r3");
    // The longest usable file variable fills the path exactly.
    std::string file(32767, 'f');
    set_variables(file.c_str(), nullptr, nullptr, nullptr);
    set_default_progress_path();
    EXPECT_TRUE(std::string(progress_path) == file);
    // A folder that leaves exactly room for the name is used ...
    std::string fits(kProgressPathSize - 1 - 18, 'd');
    set_variables(nullptr, fits.c_str(), nullptr, "F:\\tmp");
    set_default_progress_path();
    EXPECT_TRUE(std::string(progress_path) == fits + "\\qvcprogressB5.log");
    // ... one character more is passed over, and so is the longest folder.
    std::string too_long = fits + "d";
    // 32752 is within the folder variable's limit, but joined with the name it is too long, so
    // TEMP is passed over too and TMP is used.
    std::string longest(32752, 'd');
    set_variables(nullptr, too_long.c_str(), longest.c_str(), "F:\\tmp");
    set_default_progress_path();
    EXPECT_STREQ(progress_path, "F:\\tmp\\qvcprogressB5.log");
    // One character over the file variable's limit is passed over too.
    std::string over = file + "f";
    set_variables(over.c_str(), nullptr, nullptr, "F:\\tmp");
    set_default_progress_path();
    EXPECT_STREQ(progress_path, "F:\\tmp\\qvcprogressB5.log");
}
#endif

TEST_F(ProgressFile, OpensAnewWithThePrologInXmlMode) {
    std::string path = scratch_.file("progress.log");
    std::string printed;
    ASSERT_EQ(open(path, &printed), 0);
    ASSERT_NE(progress_fp, nullptr);
    // Outside XML mode opening anew writes nothing.
    EXPECT_EQ(content(path), "");
    fclose(progress_fp);
    progress_fp = nullptr;

    // An existing file is emptied; XML mode then starts the document.
    option_settings.progress_xml = 1;
    // The second open empties the file and writes the prolog and root element before the first
    // message.
    ASSERT_EQ(open(path, &printed), 0);
    print_error("ERROR: %s\n", "x");
    close_progress_xml();
    EXPECT_EQ(content(path), eol("<?xml version=\"1.0\" ?>\n<qv_progress>\n"
                                 "<qv_error> x </qv_error>\n</qv_progress>\n"));
    EXPECT_EQ(printed, "");
}

TEST_F(ProgressFile, AppendsWithoutProlog) {
    std::string path = scratch_.file("shared.log");
    std::string printed;
    option_settings.append_progress = 1;
    option_settings.progress_xml = 1;
    EXPECT_EQ(open(path, &printed), -1);
    EXPECT_EQ(progress_fp, nullptr);
    EXPECT_EQ(printed, eol("Failed To Append Progress File [" + path + "] (dosnt exists)\n"));
    // The failed append left no file behind.
    EXPECT_FALSE(path_exists(path));

    FILE* earlier = fopen(path.c_str(), "w");
    fputs("<qv_progress>\n", earlier);
    fclose(earlier);
    // The earlier content stays, and no second prolog is written.
    ASSERT_EQ(open(path, &printed), 0);
    print_error("ERROR: %s\n", "child");
    close_progress_xml();
    EXPECT_EQ(content(path), eol("<qv_progress>\n<qv_error> child </qv_error>\n</qv_progress>\n"));
    EXPECT_EQ(printed, "");
}

TEST_F(ProgressFile, FailuresAreReportedOnTheConsole) {
    std::string printed;
    std::string missing_folder = scratch_.file("no_such_folder") + "/p.log";
    // The file's folder does not exist, so stat fails and the message says "New".
    EXPECT_EQ(open(missing_folder, &printed), -1);
    EXPECT_EQ(progress_fp, nullptr);
    EXPECT_EQ(printed, eol("Failed To Open New Progress File\nCheck permissions on file [" +
                           missing_folder + "]\n"));

    // A folder exists but cannot be opened as a file.
    std::string folder = scratch_.path();
    // A folder passes stat but cannot be opened with "w" or "a", which gives the "Existing" and
    // the "permissions ?" messages.
    EXPECT_EQ(open(folder, &printed), -1);
    EXPECT_EQ(printed, eol("Failed To Open Existing Progress File\nCheck permissions on file [" +
                           folder + "]\n"));
    option_settings.append_progress = 1;
    EXPECT_EQ(open(folder, &printed), -1);
    EXPECT_EQ(printed, eol("Failed To Append Progress File [" + folder + "] (permissions ?)\n"));
    EXPECT_EQ(progress_fp, nullptr);

    option_settings.screenprint = 0;
    // Failure messages go through print_screen, so its gate silences them.
    EXPECT_EQ(open(missing_folder, &printed), -1);
    EXPECT_EQ(printed, "");
}

TEST_F(ProgressFile, ClosingTagOnlyInXmlModeWithAnOpenFile) {
    std::string path = scratch_.file("plain.log");
    std::string printed;
    ASSERT_EQ(open(path, &printed), 0);
    // Outside XML mode no closing tag is written.
    close_progress_xml();
    EXPECT_EQ(content(path), "");
    fclose(progress_fp);
    progress_fp = nullptr;
    option_settings.progress_xml = 1;
    close_progress_xml();  // no file: nothing, no fault
    EXPECT_EQ(content(path), "");
}

}  // namespace
