#include "engine/platform/Application.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// A test that forgets to pick its own folder must still land under the build, never in the
// player's data folder: the test programs point the data folder variable there themselves.
TEST(TestRunDataFolder, FallbackDataFolderIsUnderTheBuildNotTheUsersFolder) {
    const char* dir = std::getenv("FENMARK_DATA_DIR");
    ASSERT_NE(dir, nullptr);
    EXPECT_NE(std::string(dir).find("test-data"), std::string::npos);
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0') {
        EXPECT_NE(std::string(dir).rfind(std::string(home) + "/.local/share", 0), 0u);
    }
}

} // namespace
