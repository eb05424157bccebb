/*
 * Checks how the text of an achievement item is shortened to a box width counted in characters: 19
 * characters fit a width of 19, while 18.5 drops the last three and adds three dots.
 */
#include "game/meta/ViewAchieveItem.h"

#include "engine/base/StringUtil.h"

#include <gtest/gtest.h>

#include <string>

namespace Fenmark::Game::Testing {
namespace {

TEST(ViewAchieveItemTest, ADescriptionLongerThanItsBoxIsCutByWholeCharacters) {
    struct Case {
        const char* name;
        const char* text;
        float fitChars;
        const char* shown;
        bool isCut;
    };
    // Fewer than three characters leave just the dots, as with "ab". An empty text is not longer
    // than a box of 0 and stays empty.
    const Case cases[] = {
        {"a text that fits is whole", "Defeat 10 monsters.", 20.f, "Defeat 10 monsters.", false},
        {"exactly as many characters as the box holds", "Defeat 10 monsters.", 19.f, "Defeat 10 monsters.", false},
        {"a longer text loses three characters", "Defeat 10 monsters.", 18.5f, "Defeat 10 monste...", true},
        {"wide characters count one each", "击败10个怪物。", 5.f, "击败10个...", true},
        {"accented letters are never split", "ãããããã", 4.f, "ããã...", true},
        {"a text shorter than the cut", "ab", 1.f, "...", true},
        {"an empty text", "", 0.f, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts as the opposite of the expected flag, so a call that leaves it unwritten fails in
        // either direction.
        bool isCut = !c.isCut;
        const std::string shown = ViewAchieveItem::ShortenToFit(c.text, c.fitChars, isCut);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(isCut, c.isCut);
        EXPECT_TRUE(Engine::IsValidUtf8(shown));
    }
}

}  // namespace
}  // namespace Fenmark::Game::Testing
