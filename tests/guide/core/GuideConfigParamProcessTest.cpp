/*
 * Checks how the text cells of the guide tables become objects. Semicolons separate the entries of
 * a cell, a colon separates a name from its parameters and commas separate those; "#n" stands for
 * slot n of the row's common parameters. The common slots are built first, then handed to the
 * parameter texts of the triggers or commands that refer to them. Describe turns a result into
 * text, in which "none" means no array at all and null an empty slot, and the tests keep these two
 * apart throughout.
 */
#include "guide/core/GuideConfigParamProcess.h"

#include "guide/core/AbstractGuideCommand.h"
#include "guide/core/ITrigger.h"
#include "guide/core/UINodeFinder.h"
#include "tests/guide/core/GuideTestSupport.h"

#include <gtest/gtest.h>

namespace GuideTest {
namespace {

using Halvern::GuideConfigParamProcess;
using Kind = GuideConfigParamProcess::ListKind;

// Adds short log queries to the guide fixture. They match part of a message, so a test names only
// the words it cares about.
class GuideConfigParamProcessTest : public GuideFixture {
protected:
    // A null cell (the column is absent) as the table hands it over.
    static constexpr std::string_view kNull{};
    bool HasWarning(std::string_view text) { return Log().Contains(Engine::LogKind::kWarning, text); }
    bool HasError(std::string_view text) { return Log().Contains(Engine::LogKind::kError, text); }
};

// "#n" items against the common parameters "UINodeFinder:MainPanel,Box/Ok;0|1|0".
TEST_F(GuideConfigParamProcessTest, ParameterTextsGiveTheirItemsAndReferences) {
    struct Case {
        const char* what;
        std::string_view text;
        bool withCommon;
        std::string items;
        const char* warning;  // nullptr: no warning
    };
    // With common parameters "#0,true,#1" becomes the finder of slot 0, the plain text 'true' and
    // the text of slot 1. A reference that cannot be resolved gives null in its own place, so
    // "a,#2,b" keeps 'b' at index 2, and the warning quotes the whole text rather than the one
    // item. A leading blank makes " #0" ordinary text.
    const Case cases[] = {
        {"finder, flag, vector", "#0,true,#1", true, "[finder(Panel:MainPanel,UI:Box/Ok),'true','0|1|0']", nullptr},
        {"beyond the last slot", "#2", true, "[null]", "Invalid Param For Process:#2"},
        {"the others stay", "a,#2,b", true, "['a',null,'b']", "Invalid Param For Process:a,#2,b"},
        {"negative", "#-1", true, "[null]", "Invalid Param For Process:#-1"},
        {"no number", "#x", true, "[null]", "Invalid Param For Process:#x"},
        {"a bare #", "#", true, "[null]", "Invalid Param For Process:#"},
        {"empty items stay", "a,,b", false, "['a','','b']", nullptr},
        {"no common parameters: text", "#0,x", false, "['#0','x']", nullptr},
        {"nothing", "", true, "none", nullptr},
        {"no blanks trimmed", " #0", true, "[' #0']", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The quiet cases count every warning, so those of the case before have to be gone.
        Log().Clear();
        // Without common parameters this is nullopt rather than an empty array, and "#0" is then
        // kept as text.
        const GuideConfigParamProcess::CommonParams common =
            c.withCommon ? GuideConfigParamProcess::BuildCommonParams("UINodeFinder:MainPanel,Box/Ok;0|1|0", Kind::kCommands)
                         : std::nullopt;
        EXPECT_EQ(Describe(GuideConfigParamProcess::ProcessParam(c.text, common)), c.items);
        if (c.warning) {
            EXPECT_TRUE(HasWarning(c.warning));
        } else {
            EXPECT_EQ(Log().Count(Engine::LogKind::kWarning), 0);
        }
    }
}

TEST_F(GuideConfigParamProcessTest, AnEmptyCommonArrayStillResolvesReferences) {
    // A present array with no slots. It still switches references on, so "#0" becomes null with a
    // warning, where nullopt would have left it as text.
    const GuideConfigParamProcess::CommonParams none(std::in_place);
    EXPECT_EQ(Describe(GuideConfigParamProcess::ProcessParam("x,#0", none)), "['x',null]");
    EXPECT_TRUE(HasWarning("Invalid Param For Process:x,#0"));
}

TEST_F(GuideConfigParamProcessTest, CommonParametersFillTheirSlotsInOrder) {
    struct Case {
        const char* what;
        std::string_view cell;
        Kind kind;
        std::string slots;
        const char* error;
    };
    // Slots are filled from left to right: an entry may use a slot before it, while "#1" in slot 0
    // finds nothing yet and leaves the panel name empty. An unknown name leaves null in its slot,
    // so that the numbers of later slots still hold. An empty cell is one empty text, whereas a
    // null cell gives no array.
    const Case cases[] = {
        {"finder and text", "UINodeFinder:MainPanel,Box/Ok;0|1|0", Kind::kTriggers,
         "[finder(Panel:MainPanel,UI:Box/Ok),'0|1|0']", nullptr},
        {"an earlier slot", "MainPanel;UINodeFinder:#0,Box", Kind::kTriggers, "['MainPanel',finder(Panel:MainPanel,UI:Box)]",
         nullptr},
        {"a later slot is empty, silently", "UINodeFinder:#1,Box;MainPanel", Kind::kTriggers,
         "[finder(Panel:,UI:Box),'MainPanel']", nullptr},
        {"pieces after the second", "UINodeFinder:MainPanel:Other", Kind::kTriggers, "[finder(Panel:MainPanel,UI:)]",
         nullptr},
        {"empty entries keep their place", ";;x", Kind::kTriggers, "['','','x']", nullptr},
        {"an empty cell", "", Kind::kTriggers, "['']", nullptr},
        {"unknown (triggers)", "Nope:1;x", Kind::kTriggers, "[null,'x']", "Create Runtime Param Failed:Nope"},
        {"unknown (commands)", "Nope:1;x", Kind::kCommands, "[null,'x']", "Create RuntimeParam Failed:Nope"},
        {"a null cell", kNull, Kind::kTriggers, "none", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared for each case, since the cases without an expected error require a count of
        // zero.
        Log().Clear();
        const auto slots = GuideConfigParamProcess::BuildCommonParams(c.cell, c.kind);
        EXPECT_EQ(Describe(slots), c.slots);
        if (c.error) {
            EXPECT_TRUE(HasError(c.error));
        } else {
            EXPECT_EQ(Log().Count(Engine::LogKind::kError), 0);
        }
    }
}

TEST_F(GuideConfigParamProcessTest, ListsMakeAnObjectPerEntryAndSkipWhatCannotBeMade) {
    struct Case {
        const char* what;
        std::string_view list;
        std::size_t count;  // 0: no list at all
        std::vector<std::string> params;
        const char* error;
    };
    // Unlike common slots, lists drop what they cannot make: empty and unknown entries leave no
    // gap. "ScriptTrigger" alone is created but never handed parameters, so it logs nothing, while
    // "ScriptTrigger:" is handed an absent array and logs "trigger none".
    const Case cases[] = {
        {"an empty entry between two", "ScriptTrigger:a;;ScriptTrigger:b", 2, {"trigger ['a']", "trigger ['b']"}, nullptr},
        {"a name alone is not given parameters", "ScriptTrigger", 1, {}, nullptr},
        {"a trailing colon gives no array", "ScriptTrigger:", 1, {"trigger none"}, nullptr},
        {"unknown names are skipped", "Missing;ScriptTrigger:a", 1, {"trigger ['a']"}, "Create Trigger Failed:Missing"},
        {"names compare exactly", "scripttrigger:a", 0, {}, "Create Trigger Failed:scripttrigger"},
        {"nothing made", "Missing", 0, {}, "Create Trigger Failed:Missing"},
        {"empty", "", 0, {}, nullptr},
        {"only separators", ";;", 0, {}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Log().Clear();
        Script::S().Log().clear();
        const auto list = GuideConfigParamProcess::LoadTriggers(c.list, kNull);
        EXPECT_EQ(list ? list->size() : 0u, c.count);
        // A list in which nothing could be made is absent, not empty, so callers can test for the
        // list alone.
        EXPECT_EQ(list.has_value(), c.count > 0);
        EXPECT_EQ(Script::S().TakeLog(), c.params);
        if (c.error) {
            EXPECT_TRUE(HasError(c.error));
        } else {
            EXPECT_EQ(Log().Count(Engine::LogKind::kError), 0);
        }
    }
}

TEST_F(GuideConfigParamProcessTest, ACommandReceivesTheRowsFinderFlagAndVector) {
    // The scripted command logs the parameters it receives; older entries would break the exact
    // comparison below.
    Script::S().Log().clear();
    const auto commands =
        GuideConfigParamProcess::LoadCommands("ScriptCommand:#0,true,#1;Missing", "UINodeFinder:MainPanel,Box/Ok;0|1|0");
    ASSERT_TRUE(commands);
    // The unknown second entry is skipped with an error and does not cost the row its first
    // command.
    EXPECT_EQ(commands->size(), 1u);
    EXPECT_EQ(Script::S().TakeLog(),
              std::vector<std::string>{"command [finder(Panel:MainPanel,UI:Box/Ok),'true','0|1|0']"});
    EXPECT_TRUE(HasError("Create Command Failed:Missing"));
}

// The same cell text loaded twice must give two finder objects, so that two rows with equal text
// do not share one.
TEST_F(GuideConfigParamProcessTest, EachLoadMakesItsOwnCommonObjects) {
    const char* common = "UINodeFinder:MainPanel,Box";
    const auto first = GuideConfigParamProcess::BuildCommonParams(common, Kind::kCommands);
    const auto second = GuideConfigParamProcess::BuildCommonParams(common, Kind::kCommands);
    ASSERT_TRUE(first && second);
    const Halvern::GuideArgs a(*first), b(*second);
    // Rules out that the next check passes merely because one load produced no object.
    EXPECT_NE(Halvern::GuideArg::Param(a, 0), nullptr);
    EXPECT_NE(Halvern::GuideArg::Param(a, 0), Halvern::GuideArg::Param(b, 0));
}

}  // namespace
}  // namespace GuideTest
