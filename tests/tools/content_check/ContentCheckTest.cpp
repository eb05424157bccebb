/*
 * Runs the content checker over the shipped data, which must have no fault, over an empty folder,
 * and over copies of the shipped data that are each broken on purpose. The broken copies carry the
 * bulk: a table pairs an edit with the faults it must cause, and a loop makes a new copy, applies
 * the edit, runs the check and searches the result. The edits work on lines of text and rely on
 * row keys and cell values of the shipped tables, so a change to those tables can require a change
 * here. FM_DATA_FOLDER names the shipped data and must be defined when this is compiled.
 */
#include "tools/content_check/ContentCheck.h"

#include "tests/engine/platform/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace Tools {
namespace {

namespace fs = std::filesystem;

// Puts one fault on each line for failure messages; an empty list gives an empty string.
std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// This guards the data, not the checker: an edit to a shipped table that breaks a reference fails
// here, and the message lists every fault found.
TEST(ContentCheckTest, TheShippedContentIsWhole) {
    const ContentProblems problems = ContentCheck::Run(ContentCheck::Of(FM_DATA_FOLDER));
    EXPECT_TRUE(problems.faults().empty()) << Joined(problems.faults());
}

// A wrong path must end in one clear fault. Without an early stop, each table missing from the
// folder could add a fault of its own and bury the cause.
TEST(ContentCheckTest, AFolderThatIsNoDataFolderIsOneFault) {
    const PlatformTest::TempFolder empty;
    const ContentProblems problems = ContentCheck::Run(ContentCheck::Of(empty.Path()));
    ASSERT_EQ(problems.faults().size(), 1u) << Joined(problems.faults());
    EXPECT_TRUE(problems.HasFault("is not a folder")) << Joined(problems.faults());
}

// Tables are named in the cases as they are in the fault texts, without folder or extension:
// "SkillConfig" becomes assets/config/SkillConfig.txt under the data folder.
std::string TableFile(const fs::path& data, const std::string& name) {
    return (data / "assets/config" / (name + ".txt")).string();
}

// A copy of the shipped tables and resources that a case breaks in one place.
class BrokenContentTest : public ::testing::Test {
protected:
    // Also called by hand from the case loop, so it must work more than once in a test. The
    // recursive copy has no overwrite option and fails on files that already exist, which means
    // the old copy has to be removed before each further call.
    void SetUp() override {
        const fs::path from(FM_DATA_FOLDER);
        // These are the parts of the data folder the checks here need. A check that starts to read
        // another folder needs it added to this list, or the untouched copy stops being whole.
        for (const char* folder : {"assets/config", "Resources", "bundles"}) {
            fs::create_directories(Data() / folder);
            fs::copy(from / folder, Data() / folder, fs::copy_options::recursive);
        }
    }

    // The copy sits one level below the temporary folder, so a case can delete it and start again
    // while the folder held by m_Folder stays in place.
    [[nodiscard]] fs::path Data() const { return fs::path(m_Folder.Path()) / "data"; }

    // Changes the one line of a file that starts with `key` (a table row's key and its tab).
    static void EditLine(const std::string& file, const std::string& key,
                         const std::function<std::string(const std::string&)>& change) {
        // The whole file is read, rebuilt in memory with one line changed, and written back. Lines
        // the key does not match are carried over as they are, including whether the last one ends
        // in a newline, so that the intended edit is the only difference from the shipped file.
        const std::string text = PlatformTest::ReadFile(file);
        std::string out;
        int edited = 0;
        std::size_t at = 0;
        while (at < text.size()) {
            const std::size_t end = text.find('\n', at);
            // The line is cut without its newline, so the change function never sees one and must
            // not add one. For the last line without a newline, the rest of the text is taken.
            const std::string line = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
            const bool isLast = end == std::string::npos;
            // The tab in the key is what makes it exact: "1\t" matches row 1 but not rows 10 or
            // 11, whose second character is a digit. A key without its tab would match several
            // rows and fail the count below.
            if (line.starts_with(key)) {
                ++edited;
                const std::string changed = change(line);
                // An empty result removes the line together with its newline, which is how
                // DropLine works. An edit can therefore not leave a blank line behind.
                if (!changed.empty()) out += changed + (isLast ? "" : "\n");
            } else {
                out += line + (isLast ? "" : "\n");
            }
            // Steps past the newline. After the last line the position is set to the end of the
            // text, which ends the loop.
            at = isLast ? text.size() : end + 1;
        }
        // Exactly one line must match, so a case fails loudly when the shipped table has lost or
        // renamed its row. The assertion stands before the write and leaves the file as it was. It
        // returns from this function only; the calling case still goes on to run the check.
        ASSERT_EQ(edited, 1) << file << " holds " << edited << " lines starting " << key;
        PlatformTest::WriteFile(file, out);
    }
    static void DropLine(const std::string& file, const std::string& key) {
        EditLine(file, key, [](const std::string&) { return std::string(); });
    }
    // Changes the first place in the row where the text occurs. The cases put the neighbouring
    // tabs into the text to pin down a whole cell: "\t300" cannot match in the middle of a longer
    // number.
    static void Replace(const std::string& file, const std::string& key, const std::string& from, const std::string& to) {
        EditLine(file, key, [&](const std::string& line) {
            const std::size_t at = line.find(from);
            // An EXPECT, because the fatal form returns without a value and cannot be used in a
            // lambda that returns a string. If the text is not there, the row is written back
            // unchanged and the test is already marked as failed.
            EXPECT_NE(at, std::string::npos) << from << " is not in " << line;
            std::string changed = line;
            if (at != std::string::npos) changed.replace(at, from.size(), to);
            return changed;
        });
    }

    [[nodiscard]] ContentProblems Check() const { return ContentCheck::Run(ContentCheck::Of(Data().string())); }

    PlatformTest::TempFolder m_Folder;
};

// The baseline for the cases below: if the copy alone had faults, for instance because a folder
// was not copied, a fault found after an edit would say nothing about the edit.
TEST_F(BrokenContentTest, TheUntouchedCopyIsWhole) {
    const ContentProblems problems = Check();
    EXPECT_TRUE(problems.faults().empty()) << Joined(problems.faults());
}

// Each break is reported with its table, row key, column and the missing name (or its file).
TEST_F(BrokenContentTest, EachBrokenReferenceIsReportedWhereItIsMade) {
    // Each expected fault is a complete message, compared as a whole, so rewording a message in
    // the checker means changing it here too. A break may need several: dropping monster 1002 is
    // reported once for each of the two columns of level 1 that name it.
    struct Case {
        const char* what;
        std::function<void(const fs::path& data)> breakIt;
        std::vector<std::string> faults;
    };
    // Some cases differ by one detail. A misspelt column gives two faults, the unknown name and
    // the missing one. A guide's common parameters are counted from 0 and may name only earlier
    // ones, so parameter 1 naming #1 is refused. Commas separate a command's items and bars the
    // parts of a vector: writing 0,170,0 for 0|170|0 pushes 170 into the place of the layer.
    const Case cases[] = {
        {"a monster a level names is missing",
         [](const fs::path& data) { DropLine(TableFile(data, "MonsterConfig"), "1002\t"); },
         {"LevelConfig, row 1, column MonsterArray: monster 1002 is not in MonsterConfig",
          "LevelConfig, row 1, column ShowMonsterArray: monster 1002 is not in MonsterConfig"}},
        {"a skill names a handler the skill effects do not have",
         [](const fs::path& data) { Replace(TableFile(data, "SkillConfig"), "20011\t", "\tAtkDmgRatio\t", "\tAtkDmgRatioo\t"); },
         {"SkillConfig, row 20011, column Handler: handler AtkDmgRatioo is not a skill-effect handler"}},
        {"a level's board file is missing",
         [](const fs::path& data) { fs::remove(data / "Resources/Levels/1.txt"); },
         {"LevelConfig, row 1, column ConfigId: board file Levels/1 is missing (Resources/Levels/1.txt)"}},
        {"a language lacks a key the skills name",
         [](const fs::path& data) { DropLine(TableFile(data, "language_zh"), "skill_name_1\t"); },
         {"language_zh, row skill_name_1, column Value: the key of language has no text here",
          "SkillConfig, row 20011, column Name: text key skill_name_1 is not in language_zh"}},
        {"a hero names a skill that is not there",
         [](const fs::path& data) { DropLine(TableFile(data, "SkillConfig"), "20011\t"); },
         {"FriendConfig, row 1, column SkillArray: skill 20011 is not in SkillConfig"}},
        {"a hero's star, model and skill lists stop before its highest star level",
         [](const fs::path& data) {
             // The three lists are cut to different lengths, 3, 2 and 4 of 5 entries, so each
             // fault shows by its number that it counted its own column. The tabs on both sides
             // make each match a whole cell.
             Replace(TableFile(data, "FriendConfig"), "1\t", "\t1|1|1|1|1\t", "\t1|1|1\t");
             Replace(TableFile(data, "FriendConfig"), "1\t", "\t20011|20012|20013|20014|20015\t", "\t20011|20012\t");
             Replace(TableFile(data, "FriendConfig"), "1\t", "\t10|20|30|40|50\t", "\t10|20|30|40\t");
         },
         {"FriendConfig, row 1, column FriendModel: holds 3 entries; the hero reaches 5 (one per star level)",
          "FriendConfig, row 1, column SkillArray: holds 2 entries; the hero reaches 5 (one per star level)",
          "FriendConfig, row 1, column LvMax: holds 4 entries; the hero reaches 5 (one per star level)"}},
        {"a board file is no JSON object",
         [](const fs::path& data) { PlatformTest::WriteFile((data / "Resources/Levels/2.txt").string(), "[1, 2]\n"); },
         {"Levels/2: is not a JSON object"}},
        {"a table's column is misspelt",
         [](const fs::path& data) { Replace(TableFile(data, "MonsterConfig"), "ID\t", "\tHp\t", "\tHP\t"); },
         {"MonsterConfig.txt: column HP is not one the reader knows; its cells are skipped",
          "MonsterConfig.txt: column Hp, which the reader reads, is missing"}},
        {"an item a reward names is missing",
         [](const fs::path& data) { DropLine(TableFile(data, "PropConfig"), "106\t"); },
         {"LevelConfig, row 1, column RandomReward: item 106 is not in PropConfig"}},
        {"a sound the constants name has no clip in the audio bundle",
         [](const fs::path& data) { fs::remove(data / "bundles/audio/sounds/btn_click.clip.json"); },
         {"const, row 1, column Value: sound btn_click is no clip the bundle index finds"}},
        {"a clip among the built-in resources is not what the game's loader finds by name",
         [](const fs::path& data) {
             // The clip still exists, but the bundle index does not cover the built-in resources.
             // Two places name this sound, the constants table and the home scene, and both must
             // be reported.
             fs::rename(data / "bundles/audio/sounds/main_bgm.clip.json", data / "Resources/Sounds/main_bgm.clip.json");
         },
         {"const, row 2, column Value: sound main_bgm is no clip the bundle index finds",
          "bundles: sound main_bgm, which the home scene plays, is no clip the bundle index finds"}},
        {"a skill's hit sound is a bundle asset that is no clip",
         [](const fs::path& data) {
             // The asset keeps its bare name skill_hit and loses only the clip suffix, so this
             // tests that the checker looks at the kind of asset and not just at whether the name
             // is there.
             fs::rename(data / "bundles/audio/sounds/skill_hit.clip.json", data / "bundles/audio/sounds/skill_hit.txt");
         },
         {"SkillConfig, row 20011, column HitAudio: sound skill_hit is no clip the bundle index finds"}},
        {"a button of a panel template plays a sound no bundle holds",
         [](const fs::path& data) {
             const std::string file = (data / "bundles/ui/tasks/TaskPanel.json").string();
             std::string text = PlatformTest::ReadFile(file);
             const std::size_t components = text.find("\"components\": [");
             // Stops this edit when the template has no such list, since the position would be
             // npos and the insert below would work from a meaningless offset.
             ASSERT_NE(components, std::string::npos);
             // The searched text is 15 characters long, so the new object lands right behind the
             // opening bracket as the first component. It ends in a comma and therefore needs a
             // component after it for the file to stay valid JSON.
             text.insert(components + 15, R"({ "type": "ButtonSoundCompo", "soundName": "no_such_click" }, )");
             PlatformTest::WriteFile(file, text);
         },
         {"bundles/ui/tasks/TaskPanel.json: sound no_such_click is no clip the bundle index finds"}},
        {"a task's go shortcut names a panel layer that does not exist",
         [](const fs::path& data) { Replace(TableFile(data, "TaskConfig"), "1\t", "\tSignInPanel", "\tSignInPanel|sideways|1"); },
         {"TaskConfig, row 1, column GoParams: layer sideways is not top, normal or bottom"}},
        {"a task's go shortcut names no panel",
         [](const fs::path& data) { Replace(TableFile(data, "TaskConfig"), "8\t", "\tChooseDungeonPanel", "\tDungeonPanel"); },
         {"TaskConfig, row 8, column GoParams: panel DungeonPanel is not a panel id"}},
        {"a task switches to a menu screen that is no bottom button",
         [](const fs::path& data) { Replace(TableFile(data, "TaskConfig"), "10\t", "\tHomeland", "\tGarden"); },
         {"TaskConfig, row 10, column GoParams: menu button Garden is no open Bottom row of MenuConfig"}},
        {"an achievement counts one hero's level rise, which is never reported for one hero",
         [](const fs::path& data) { Replace(TableFile(data, "AchievementConfig"), "33\t", "\tNone\t0\t", "\tSpecific\t1\t"); },
         {"AchievementConfig, row 33, column Param: task type CheckFriendsMaxLv is never reported as Specific, so a Specific line "
          "of it never counts"}},
        {"a gap in the star boxes",
         [](const fs::path& data) { DropLine(TableFile(data, "StarBoxConfig"), "3\t"); },
         {"StarBoxConfig, row 4, column ID: boxes are numbered 1, 2, 3 ... without gaps"}},
        {"a dungeon without its hard difficulty",
         [](const fs::path& data) { DropLine(TableFile(data, "DungeonConfig"), "13\t"); },
         {"DungeonConfig, row 12, column Diff: dungeon 1 ends at difficulty 2; it needs its three difficulties"}},
        {"the homeland's free build time is not positive",
         [](const fs::path& data) { Replace(TableFile(data, "DataDefineConfig"), "Homeland_Free_Build_Time\t", "\t300", "\t0"); },
         {"DataDefineConfig, row Homeland_Free_Build_Time, column DataValue: the free build time is a positive number of seconds"}},
        {"a dungeon whose easy difficulty is missing",
         [](const fs::path& data) { DropLine(TableFile(data, "DungeonConfig"), "21\t"); },
         {"DungeonConfig, row 22, column Diff: a dungeon's first row is its difficulty 1"}},
        {"the last dungeon stops at easy",
         [](const fs::path& data) {
             // Dungeon 3 is the last in the table, so no later row shows that it has ended. The
             // check has to look at the last dungeon once more after the final row, which the case
             // of row 13, with another dungeon behind it, does not prove.
             DropLine(TableFile(data, "DungeonConfig"), "33\t");
             DropLine(TableFile(data, "DungeonConfig"), "32\t");
         },
         {"DungeonConfig, row 31, column Diff: dungeon 3 ends at difficulty 1; it needs its three difficulties"}},
        {"the Water heroes weigh nothing in the summon",
         [](const fs::path& data) {
             // All three rows have to go to 0, because the fault is about the sum of the pool: one
             // hero left with a positive weight would keep the Water pool usable and the check
             // silent.
             for (const char* key : {"1\t", "6\t", "11\t"}) {
                 EditLine(TableFile(data, "FriendConfig"), key, [](const std::string& line) {
                     const std::size_t last = line.rfind('\t');
                     // The weight is the last column but one. The second search starts just before
                     // the last tab and finds the tab in front of the weight, so a row ending in
                     // "\t7\tx" comes out ending in "\t0\tx". Editing by position avoids naming
                     // each row's current weight; a column added at the end of the table would
                     // shift it.
                     const std::size_t weight = line.rfind('\t', last - 1);
                     return line.substr(0, weight + 1) + "0" + line.substr(last);
                 });
             }
         },
         {"FriendConfig: the Water heroes weigh 0 in all; their summon pool needs a positive weight"}},
        {"a gap in the stone shop's offers",
         [](const fs::path& data) { DropLine(TableFile(data, "StoneShopConfig"), "3\t"); },
         {"StoneShopConfig, row 4, column ID: offers are numbered 1, 2, 3 ... (the shop shows 1 to count)"}},
        {"a shop pack whose store item is not sold",
         [](const fs::path& data) { DropLine(TableFile(data, "purchase"), "gem_pack_2\t"); },
         {"PurchaseRewardConfig, row 2, column ItemId: product gem_pack_2 is not in purchase"}},
        {"a summon price without its tuning number",
         [](const fs::path& data) { DropLine(TableFile(data, "DataDefineConfig"), "Stone_Normal_Price_Ten\t"); },
         {"DataDefineConfig: key Stone_Normal_Price_Ten, which the summon panels reads, has no row"}},
        {"a sign-in turn short of its 28 days",
         [](const fs::path& data) { DropLine(TableFile(data, "SignInConfig"), "28\t"); },
         {"SignInConfig: cycle 1 has 27 days; the panel shows 28"}},
        {"a wheel band of one slot",
         [](const fs::path& data) {
             // Removes slots 2 to 8 and leaves slot 1 as the only one of level 1. The level has to
             // keep a slot: with none left there would be no band to report as too short.
             for (const char* key : {"2\t", "3\t", "4\t", "5\t", "6\t", "7\t", "8\t"}) {
                 DropLine(TableFile(data, "TurntableConfig"), key);
             }
         },
         {"TurntableConfig: level 1 has 1 wheel slots; a band needs two or more"}},
        {"two wheel slots on one place",
         [](const fs::path& data) { Replace(TableFile(data, "TurntableConfig"), "2\t", "2\t1\t1\t", "2\t0\t1\t"); },
         {"TurntableConfig, row 2, column Address: a second slot on that place at level 1"}},
        {"a wheel band without its third milestone",
         [](const fs::path& data) { DropLine(TableFile(data, "TurntableTimesConfig"), "3\t"); },
         {"TurntableTimesConfig: level 1 has 2 spin prizes; the panel has three"}},
        // The guide tables: classes, references, panels, members and step order.
        {"a guide step names a trigger the guide cannot create",
         [](const fs::path& data) { Replace(TableFile(data, "guide_step"), "105\t", "\tUINodeVisibleTrigger:", "\tUINodeVisibleTriger:"); },
         {"guide_step, row 105, column Trigger: trigger UINodeVisibleTriger is no class the guide can create"}},
        {"a guide step names a command the guide cannot create",
         [](const fs::path& data) { Replace(TableFile(data, "guide_step"), "101\t", "\tOpenTopPanelCommand:", "\tOpenTopPanelComand:"); },
         {"guide_step, row 101, column Command: command OpenTopPanelComand is no class the guide can create"}},
        {"a common parameter names a runtime parameter the guide cannot create",
         [](const fs::path& data) { Replace(TableFile(data, "guide_step"), "105\t", "\tUINodeFinder:", "\tUINodeFind:"); },
         {"guide_step, row 105, column CommonParam: runtime parameter UINodeFind is no class the guide can create"}},
        {"a command names a common parameter the row does not have",
         [](const fs::path& data) { Replace(TableFile(data, "guide_step"), "105\t", "HighlightUIsCommand:#0", "HighlightUIsCommand:#3"); },
         {"guide_step, row 105, column Command: HighlightUIsCommand names #3, which is no common parameter of the row"}},
        {"a command names a common parameter on a row without any",
         [](const fs::path& data) { Replace(TableFile(data, "guide_step"), "101\t", "UIID,StoryPanel", "UIID,#0"); },
         {"guide_step, row 101, column Command: OpenTopPanelCommand names #0 but the row has no common parameters"}},
        {"a common parameter names itself",
         [](const fs::path& data) { Replace(TableFile(data, "guide_step"), "104\t", "ComponentFuncCall:#0,", "ComponentFuncCall:#1,"); },
         {"guide_step, row 104, column CommonParam: common parameter 1 names #1, which is no common parameter before it",
          "guide_step, row 104, column CommonParam: ComponentFuncCall's node #1 is no UINodeFinder before it"}},
        {"a component operation nobody registers",
         [](const fs::path& data) { Replace(TableFile(data, "guide_step"), "104\t", ",ReadySkillButton", ",ReadySkill"); },
         {"guide_step, row 104, column CommonParam: operation ReadySkill of component GamingPanel is not registered"}},
        {"a node finder names a panel the registry does not declare",
         [](const fs::path& data) { Replace(TableFile(data, "guide_step"), "105\t", "UINodeFinder:GameWinPanel,", "UINodeFinder:GameWinPanle,"); },
         {"guide_step, row 105, column CommonParam: panel GameWinPanle is not a panel the registry declares"}},
        {"a top-panel trigger names a panel the registry does not declare",
         [](const fs::path& data) { Replace(TableFile(data, "guide_step"), "101\t", "TopPanelTrigger:MainPanel", "TopPanelTrigger:HomePanel"); },
         {"guide_step, row 101, column Trigger: panel HomePanel is not a panel the registry declares"}},
        {"a panel command names no member of its enumeration",
         [](const fs::path& data) { Replace(TableFile(data, "guide_step"), "101\t", "UIID,StoryPanel", "UIID,StoryPanle"); },
         {"guide_step, row 101, column Command: StoryPanle is no member of Fenmark.Game.UIID"}},
        {"a guide waits for a scene that does not exist",
         [](const fs::path& data) { Replace(TableFile(data, "guide"), "2\t", "EnterSceneTrigger:LevelMap", "EnterSceneTrigger:Map"); },
         {"guide, row 2, column Trigger: scene Map is not Home, Gaming or LevelMap"}},
        {"a forced tap on a text instead of a node finder",
         [](const fs::path& data) { Replace(TableFile(data, "guide_step"), "105\t", "MyButtonHackCommand:#0", "MyButtonHackCommand:Close"); },
         {"guide_step, row 105, column Command: MyButtonHackCommand's entry 0 is no node finder (\"#n\")"}},
        {"a tip's offset written with commas, which split it into items",
         [](const fs::path& data) { Replace(TableFile(data, "guide_step"), "105\t", ",0|170|0,Top", ",0,170,0,Top"); },
         {"guide_step, row 105, column Command: MyGuideWordsCommand's layer 170 is not Top or Bottom; the words never show"}},
        {"a hand offset that is no vector",
         [](const fs::path& data) { Replace(TableFile(data, "guide_step"), "102\t", "GuideEliminateCommand:1;", "GuideEliminateCommand:1,up;"); },
         {"guide_step, row 102, column Command: GuideEliminateCommand's entry 1 up is no offset (x|y|z)"}},
        {"a guide's words without their text",
         [](const fs::path& data) { Replace(TableFile(data, "guide_step"), "105\t", ",tut_win,", ",tut_winn,"); },
         {"guide_step, row 105, column Command: text key tut_winn is not in language_en"}},
        {"a guide's steps out of order",
         [](const fs::path& data) { Replace(TableFile(data, "guide_step"), "103\t", "103\t1\t", "100\t1\t"); },
         {"guide_step, row 100, column Id: the steps of a guide rise in file order"}},
        {"a step waits for a step of another guide",
         [](const fs::path& data) { Replace(TableFile(data, "guide_step"), "203\t", "\t202\tfalse", "\t102\tfalse"); },
         {"guide_step, row 203, column RequireStepId: step 102 is no earlier step of guide 2"}},
        {"the application configuration ships with the guide switched off",
         [](const fs::path& data) {
             // The configuration is JSON, not a table, but the line helper works on it as well:
             // the key is the start of the line, its two spaces of indent included, and "true" is
             // swapped for "false" on that line.
             Replace((data / "Resources/Config/AppConfig.txt").string(), "  \"m_IsGuideActive\"", "true", "false");
         },
         {"Resources/Config/AppConfig: m_IsGuideActive is off: the game tracks no guide"}},
        {"a table file the start-up reads is missing",
         [](const fs::path& data) { fs::remove(TableFile(data, "bullet")); },
         {"config/bullet.txt: is missing; the game reads it at start-up"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an unbroken copy. The first pass also throws away the copy the
        // fixture made before the test body, because the copy in SetUp cannot run over existing
        // files. Without this, faults would pile up from case to case and a later one could pass
        // on an earlier break.
        fs::remove_all(Data());
        SetUp();
        c.breakIt(Data());
        const ContentProblems problems = Check();
        // Catches a case whose list of expected faults is empty, for which the loop below would
        // check nothing.
        EXPECT_FALSE(problems.faults().empty());
        for (const std::string& fault : c.faults) {
            // Only the presence of each fault is required. One break can lead to further faults
            // that a case does not list, and those do not fail it; on a miss the message prints
            // everything that was found.
            EXPECT_TRUE(std::find(problems.faults().begin(), problems.faults().end(), fault) != problems.faults().end())
                << "no fault \"" << fault << "\" among:\n" << Joined(problems.faults());
        }
    }
}

}  // namespace
}  // namespace Tools
