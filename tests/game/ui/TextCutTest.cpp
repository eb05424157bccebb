#include "game/ui/TextCut.h"

#include <gtest/gtest.h>

namespace Fenmark::Game::Testing {
namespace {

// A description cut for its box keeps whole characters and leaves room for the mark; a text
// that fits, or one shorter than the mark itself, is shown whole.
TEST(TextCutTest, ADescriptionIsCutByWholeCharactersToTheRoomOfItsBox) {
    struct Case {
        const char* text;
        int maxChars;
        const char* shown;
        bool isCut;
    };
    const Case cases[] = {
        {"Win 3 levels.", 22, "Win 3 levels.", false},
        {"Win 3 levels.", 13, "Win 3 levels.", false},           // exactly the room
        {"Win 3 levels.", 12, "Win 3 lev...", true},
        {"Ab", 1, "...", true},                                   // no room but the mark
        {"", 0, "", false},
        {"每日签到赢得三个关卡", 6, "每日签...", true},          // three-byte characters stay whole
        {"每日签到", 8, "每日签到", false},
        {"Entrada diária à noite", 12, "Entrada d...", true},
        {"Anything", -1, "Anything", false},                      // no measure
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const TextCut cut = TextCut::Fit(c.text, c.maxChars);
        EXPECT_EQ(cut.shown, c.shown);
        EXPECT_EQ(cut.isCut, c.isCut);
    }
}

}  // namespace
}  // namespace Fenmark::Game::Testing
