/*
 * Runs the checks that DownloadCheck builds for downloaded bytes against one three-byte input,
 * "abc". Expect builds a check from a size, an md5 and an optional further check, and ForBundle
 * builds one from a bundle's index entry. The table pairs them with the verdict and, for some
 * refusals, the error text that must be logged.
 */
#include "framework/res/DownloadCheck.h"

#include "framework/res/ABUnit.h"
#include "tests/framework/res/DownloadFixture.h"

#include <gtest/gtest.h>

#include <string>

using Halvern::DownloadCheck;

namespace {

class DownloadCheckTest : public ResTesting::ResTest {};

TEST_F(DownloadCheckTest, SizeMd5AndTheDownloadsOwnCheckMustAllAgree) {
    const std::string bytes = "abc";
    const std::string md5 = "900150983cd24fb0d6963f7d28e17f72";
    EXPECT_EQ(DownloadCheck::Md5Of(ResTesting::BytesOf(bytes)), md5);
    // Refuses whatever it gets. Its case has the right size and md5, so a false verdict there can
    // come from nothing else.
    const Halvern::OnDownloadValidCheck refuses = [](std::span<const std::uint8_t>) { return false; };
    struct Case {
        const char* label;
        Halvern::OnDownloadValidCheck check;
        bool isAccepted;
        // Part of the expected error text; null leaves the log unexamined.
        const char* logged;
    } cases[] = {
        {"nothing known", DownloadCheck::Expect(0, ""), true, nullptr},
        {"size and md5 match", DownloadCheck::Expect(3, md5), true, nullptr},
        {"md5 in capitals", DownloadCheck::Expect(3, "900150983CD24FB0D6963F7D28E17F72"), true, nullptr},
        {"bytes missing", DownloadCheck::Expect(4, md5), false, "3 bytes received where 4 were expected"},
        {"other bytes", DownloadCheck::Expect(3, "0cc175b9c0f1b6a831c399e269772661"), false,
         "md5 900150983cd24fb0d6963f7d28e17f72 received where 0cc175b9c0f1b6a831c399e269772661 was expected"},
        {"the download's own check refuses", DownloadCheck::Expect(3, md5, refuses), false, nullptr},
        {"an index entry", DownloadCheck::ForBundle(Halvern::ABUnit("ui", {}, md5, 1, 3)), true, nullptr},
        {"a stale index entry", DownloadCheck::ForBundle(Halvern::ABUnit("ui", {}, md5, 1, 9)), false, "where 9 were"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Without this, text logged by an earlier case could satisfy a later search.
        Log().Clear();
        EXPECT_EQ(c.check(ResTesting::BytesOf(bytes)), c.isAccepted);
        if (c.logged) {
            EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, c.logged));
        }
    }
}

}  // namespace
