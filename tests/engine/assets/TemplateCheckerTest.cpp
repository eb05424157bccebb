/*
 * Runs the content checker over a folder of files, as opposed to loading single assets through the
 * game. Check goes through the whole folder and collects problems into a report, and CheckRoots
 * tests given templates for a component class on their root object. The tests start from a set of
 * good files and add broken ones, so every expected problem can be traced to a file written in the
 * same test.
 */
#include "engine/assets/TemplateChecker.h"

#include "engine/assets/FolderResourceProvider.h"
#include "tests/engine/assets/AssetsFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Engine::Testing {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

class TemplateCheckerTest : public AssetsFixture {
protected:
    // A new provider is made over the fixture's folder for each call, so the check sees the files
    // written up to that moment. It is handed over directly and not set as the game's provider.
    TemplateChecker::Report Check() { return TemplateChecker::Check(std::make_shared<FolderResourceProvider>(Root())); }

    void WriteGoodContent() {
        Write("Sprites/common.sprites.json", R"({ "atlas": "common", "sprites": [ { "name": "box", "size": [8, 8] } ] })");
        Write("Common/Button.json", R"({ "name": "Button", "rect": { "size": [200, 80] },
            "children": [ { "name": "Label", "components": [ { "type": "TestLabel", "text": "Button" } ] } ] })");
        // The reference crosses a nested template: "Ok" is Common/Button under a new name, and
        // "Label" is that button's child. It can be resolved only after the nested template has
        // been expanded and renamed.
        Write("UI/Panels/MsgBoxPanel.json", R"({ "name": "MsgBoxPanel",
            "components": [ { "type": "TestPanel", "m_Title": { "ref": "Ok/Label:TestLabel" } } ],
            "children": [ { "template": "Common/Button", "name": "Ok" } ] })");
        Write("Sounds/click.clip.json", R"({ "length": 0.2 })");
        // The text looks like broken JSON on purpose. A checker that parsed text assets would
        // report it and fail the test of good content.
        Write("Levels/1001.txt", "{ not a template }");
        Write("Sprites/common/box.png", "png bytes");
    }
};

TEST_F(TemplateCheckerTest, GoodContentPasses) {
    WriteGoodContent();
    TemplateChecker::Report report = Check();
    EXPECT_TRUE(report.IsClean()) << (report.problems.empty() ? "" : report.problems.front());
    EXPECT_EQ(report.fileCount, 5);  // the PNG is not checked; the text asset is only read
}

TEST_F(TemplateCheckerTest, EveryBrokenFileIsReportedWithItsFileAndPlace) {
    WriteGoodContent();
    // Three separate mistakes sit in one file, so the checker has to carry on after the first
    // instead of stopping there.
    Write("UI/Panels/Broken.json", R"({ "name": "Broken", "children": [
        { "name": "Box", "components": [ { "type": "Txt" } ] },
        { "name": "Title", "components": [ { "type": "TestLabel", "fontSzie": 40 } ] },
        { "name": "Panel", "components": [ { "type": "TestPanel", "m_Title": { "ref": "Nope:TestLabel" } } ] } ] })");
    // The nested child has no name of its own, so the report uses the last part of the template
    // path and places it at "Nested/Missing".
    Write("UI/Panels/Nested.json", R"({ "name": "Nested", "children": [ { "template": "Common/Missing" } ] })");
    Write("UI/Panels/Bad.json", R"({ "name": )");
    // This file and Icon.txt differ only in suffix and so share one resource path. Each is valid
    // alone, and the clash counts as a warning.
    Write("UI/Panels/Icon.json", R"({ "name": "Icon", "components": [ { "type": "TestLabel" } ] })");
    Write("UI/Panels/Icon.txt", "claims the same path");
    TemplateChecker::Report report = Check();
    EXPECT_FALSE(report.IsClean());
    EXPECT_THAT(report.problems, Contains("UI/Panels/Broken.json: Broken/Box: component 'Txt' is not registered"));
    EXPECT_THAT(report.problems, Contains("UI/Panels/Broken.json: Broken/Title: TestLabel.fontSzie: unknown field"));
    EXPECT_THAT(report.problems,
                Contains("UI/Panels/Broken.json: Broken/Panel: TestPanel.m_Title: reference 'Nope:TestLabel': no object at 'Nope'"));
    EXPECT_THAT(report.problems,
                Contains("UI/Panels/Nested.json: Nested/Missing: nested template 'Common/Missing' could not be loaded"));
    EXPECT_THAT(report.problems, Contains(HasSubstr("UI/Panels/Bad.json: malformed JSON: ")));
    EXPECT_THAT(report.problems, Contains(HasSubstr("UI/Panels/Icon.txt: the resource path 'UI/Panels/Icon' is also")));
    // Broken.json gives three errors, Nested.json and Bad.json one each, which makes five; the
    // shared Icon path is the single warning.
    EXPECT_EQ(report.errorCount, 5);
    EXPECT_EQ(report.warningCount, 1);
}

TEST_F(TemplateCheckerTest, TheCheckLeavesTheGamesProviderInPlace) {
    // Checking needs a provider of its own, and leaving that one behind would make later loads of
    // the game read from the wrong place.
    auto provider = Resources::GetProvider();
    Write("A.json", R"({ "name": "A" })");
    Check();
    EXPECT_EQ(Resources::GetProvider(), provider);
}

TEST_F(TemplateCheckerTest, DeclaredTemplatesMustCarryTheirClassAtTheRoot) {
    WriteGoodContent();
    Write("UI/Panels/Plain.json", R"({ "name": "Plain", "children": [
        { "name": "Deep", "components": [ { "type": "TestPanel" } ] } ] })");
    Write("ui/common/TipsPanel.json", R"({ "name": "TipsPanel", "components": [ { "type": "TestPanel" } ] })");
    Write("UI/Panels/Broken.json", R"({ "name": )");
    // Each entry holds a label for messages, a path or asset name, a flag that says which of the
    // two it is, and the class wanted on the root. The flag is true for TipsPanel, which is found
    // in ui/common by its name alone.
    const std::vector<TemplateChecker::RootRequirement> requirements = {
        {"panel MsgBoxPanel (3)", "UI/Panels/MsgBoxPanel", false, &typeid(TestPanel)},
        {"panel Plain (4)", "UI/Panels/Plain", false, &typeid(TestPanel)},  // only deeper down
        {"panel Label (5)", "UI/Panels/MsgBoxPanel", false, &typeid(TestLabel)},
        {"panel TipsPanel (6)", "TipsPanel", true, &typeid(TestPanel)},     // by asset name
        {"panel Gone (7)", "UI/Panels/Gone", false, &typeid(TestPanel)},
        {"panel Broken (8)", "UI/Panels/Broken", false, &typeid(TestPanel)},
    };
    std::vector<bool> found;
    const TemplateChecker::Report report =
        TemplateChecker::CheckRoots(std::make_shared<FolderResourceProvider>(Root()), requirements, found);
    // An entry counts as found when its file exists, even if the check then fails. Plain, Label
    // and Broken are therefore true although each adds an error, and Gone is the one false value.
    EXPECT_EQ(found, (std::vector<bool>{true, true, true, true, false, true}));
    EXPECT_THAT(report.problems, Contains("UI/Panels/Plain.json: panel Plain (4): the root carries no TestPanel component"));
    EXPECT_THAT(report.problems,
                Contains("UI/Panels/MsgBoxPanel.json: panel Label (5): the root carries no TestLabel component"));
    EXPECT_THAT(report.problems, Contains("UI/Panels/Broken.json: panel Broken (8): the template does not load"));
    EXPECT_EQ(report.errorCount, 3) << "the good roots pass, the missing one is left to the caller";
}

}  // namespace
}  // namespace Engine::Testing
