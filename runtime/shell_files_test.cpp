#include "runtime/shell_files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "tests/test_support.h"

namespace {

// The scratch folder's variables, in the order they are read.
const char* const kScratchVariables[] = {"QV_TEMP_DIR", "QVC_TEMP_DIR", "TEMP", "TMP"};

TEST(ScratchTempDir, FirstSetVariableElseDriveRoot) {
    // Each row sets the variables from one on, so the first of those wins.
    for (size_t first = 0; first <= 4; first++) {
        SCOPED_TRACE(first);
        std::vector<std::unique_ptr<ScopedEnv>> env;
        for (size_t i = 0; i < 4; i++) {
            std::string value = "D:\\scratch" + std::to_string(i);
            env.emplace_back(
                new ScopedEnv(kScratchVariables[i], i >= first ? value.c_str() : nullptr));
        }
        std::string want = first < 4 ? "D:\\scratch" + std::to_string(first) : "c:\\";
        EXPECT_EQ(take(scratch_temp_dir()), want);
    }
}

#ifndef _WIN32
// The Windows runtime cannot hold a variable set to the empty text.
TEST(ScratchTempDir, AnEmptyValueCountsAsSet) {
    ScopedEnv first("QV_TEMP_DIR", nullptr);
    ScopedEnv empty("QVC_TEMP_DIR", "");
    ScopedEnv temp("TEMP", "D:\\tmp");
    EXPECT_EQ(take(scratch_temp_dir()), "");
}
#endif

}  // namespace
