#include "convert/output_stamp_win32.h"

#include <gtest/gtest.h>

#include <string>

#include "runtime/files.h"
#include "tests/deep_folder_win32.h"
#include "tests/test_support.h"

namespace {

// A path past MAX_PATH fails every ANSI file call with error 206, while the
// file opens for the C runtime under Wine: the check cannot read it, so the
// file counts as one that was there and did not change.
TEST(OutputStamp, AFileTheCheckCannotReadIsPresentAndUnchanged) {
    ScratchFolder scratch;
    DeepFolder deep(scratch.path(), std::string(240, 'd'));
    ASSERT_TRUE(deep.made());
    std::string out = deep.path() + "\\part.stp";
    FileStamp before = file_stamp(out.c_str());
    EXPECT_TRUE(before.present);
    EXPECT_TRUE(before.unknown);
    deep.write("part.stp", "new");
    ASSERT_TRUE(file_exists(out.c_str()));
    EXPECT_FALSE(written_since(out.c_str(), before));
    EXPECT_FALSE(written_since(out.c_str(), FileStamp{}));

    // A path the check can read still tells a new file.
    std::string plain = scratch.write("part.stp", "new");
    EXPECT_TRUE(written_since(plain.c_str(), file_stamp(scratch.file("none.stp").c_str())));
}

}  // namespace
