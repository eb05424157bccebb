/*
 * Checks the cleaning of relative names, which yields a path with forward slashes or nothing, and
 * the joining of such a path to a folder.
 */
#include "framework/res/SafeRelativePath.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using Halvern::SafeRelativePath;

namespace {

TEST(SafeRelativePathTest, NamesThatCouldLeaveTheFolderAreRefused) {
    // Two dots are refused only as a whole segment, so "a..b/c" passes unchanged while ".." does
    // not.
    struct Case {
        const char* name;
        std::optional<std::string> expected;
    } cases[] = {
        {"ui/common/a", "ui/common/a"},
        {"ui//./common\\a", "ui/common/a"},
        {"..", std::nullopt},
        {"ui/../../etc/passwd", std::nullopt},
        {"ui/..\\..\\x", std::nullopt},
        {"/etc/passwd", std::nullopt},
        {"\\\\server\\share", std::nullopt},
        {"C:/windows", std::nullopt},
        {"", std::nullopt},
        {"./", std::nullopt},
        {"a..b/c", "a..b/c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SafeRelativePath::Normalise(c.name), c.expected);
    }
    // The folder may end in a slash or not; the result has exactly one between the parts.
    EXPECT_EQ(SafeRelativePath::Join("/data/Res/", "a/b", "entry"), "/data/Res/a/b");
    EXPECT_EQ(SafeRelativePath::Join("/data/Res", "a/b", "entry"), "/data/Res/a/b");
}

}  // namespace
