/*
 * Drives the level map through taps and bus events, then reads back what its widgets show and
 * which events were heard. Saved progress goes in before the scene is entered, a chapter is opened
 * on top of the strip, and small readers turn sprites, stars and colours into short strings that
 * can be compared with a table. The fixture's m_Events collects the map's answers and is cleared
 * before a step whose events matter. OpenMap has to succeed before the other helpers are used,
 * since they reach through Map() without a check.
 */
#include "tests/game/boot/MetaScreensFixture.h"

#include "engine/scene/Transform.h"
#include "engine/tween/UIAnimatedElement.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/boot/ChapterButtonCtrller.h"
#include "game/boot/ChapterMapCtrller.h"
#include "game/boot/LevelButtonCtrller.h"
#include "game/boot/LevelMapUIAnimBase.h"
#include "game/boot/SceneGame.h"
#include "game/meta/EnterLevelPanel.h"

#include <string>
#include <vector>

#ifdef FM_BUILD_PACKAGE

namespace Fenmark::Game::Testing {
namespace {

// The shipped level map (three chapter buttons, fifteen level buttons a chapter) over the
// two-chapter fixture: chapter 1 holds levels 1-3, chapter 2 levels 4-5.
class LevelMapTest : public MetaScreensFixture {
protected:
    bool OpenMap(int currentLevel, const std::vector<std::pair<int, int>>& stars = {}) {
        // Progress is written before the scene change so that the map shows it on entry. Events
        // from loading are dropped afterwards, and each test starts with an empty record.
        SetProgress(currentLevel, stars);
        if (!GoTo(SceneEnum::LevelMap)) return false;
        Settle();
        m_Events.clear();
        return Map() != nullptr;
    }
    bool OpenChapter(int chapter) {
        // Sent as an event and not as a tap, so it also opens chapters whose button is locked or
        // switched off.
        Halvern::EventSystem::S().Send(EventID::OnChapterChoose, {Engine::Value(chapter)});
        Settle();
        return Map()->curChapter() != nullptr;
    }
    static ChapterButtonCtrller* ChapterBtn(int chapter) {
        // Empty references are skipped. An id without a button gives null, so callers that use the
        // result directly must ask for a chapter on the strip.
        for (const auto& ref : Map()->chapterBtns()) {
            if (ref.Get() && ref.Get()->GetChapterId() == chapter) return ref.Get();
        }
        return nullptr;
    }
    static std::vector<LevelButtonCtrller*> LevelBtns() {
        ChapterMapCtrller* map = Map()->curChapter();
        // With no chapter open the list is empty, not an error.
        return map ? map->GetGameObject()->GetComponentsInChildren<LevelButtonCtrller>(true) : std::vector<LevelButtonCtrller*>{};
    }
    // "C" current, "P" passed, "L" locked per chapter button.
    static std::string ChapterStates() {
        std::string out;
        for (int c = 1; c <= 3; ++c) {
            const std::string sprite = SpriteOf(ChapterBtn(c)->image());
            // An unknown sprite becomes "?", so a changed asset name shows up as a mismatch and
            // isn't taken for one of the three states.
            out += sprite == "ui/btn_orange" ? "C" : sprite == "ui/common_btn1" ? "P" : sprite == "ui/common_btn7" ? "L" : "?";
        }
        return out;
    }
    // Per level button: its level id, c (current) / p (passed) / l (locked) and its yellow stars.
    static std::vector<std::string> LevelStates(std::size_t count) {
        std::vector<std::string> out;
        const std::vector<LevelButtonCtrller*> buttons = LevelBtns();
        // Stops at whichever is shorter, so a chapter with too few buttons gives a shorter list
        // and fails the comparison.
        for (std::size_t i = 0; i < count && i < buttons.size(); ++i) {
            const LevelButtonCtrller* b = buttons[i];
            const std::string face = SpriteOf(dynamic_cast<const Engine::Image*>(b->button()->GetTargetGraphic()));
            // Locked is decided first, so the face matters just for buttons that can be pressed.
            // Any other face counts as passed, which is why a button without a level reads "-1p0".
            const char* state = !b->button()->IsInteractable() ? "l" : face == "ui/level_node_boss" ? "c" : "p";
            int yellow = 0;
            for (const auto& star : b->stars()) yellow += SpriteOf(star.Get()) == "ui/star_on" ? 1 : 0;
            const bool starsShown = b->starRoot()->GetGameObject()->IsActiveSelf();
            // Three parts are joined: level 2 passed with one star is "2p1", and locked level 2
            // with its star row hidden is "2l-".
            out.push_back(std::to_string(b->levelId()) + state + (starsShown ? std::to_string(yellow) : "-"));
        }
        return out;
    }
    static std::vector<std::string> PathColours(std::size_t count) {
        std::vector<std::string> out;
        Engine::Transform* root = Map()->curChapter()->pathRoot();
        for (int i = 0; i < root->GetChildCount() && out.size() < count; ++i) {
            const Engine::Color c = root->GetChild(i)->GetGameObject()->GetComponent<Engine::Image>()->GetColor();
            // Red must be tested first. ffa200 has red 1.0 but also green 162/255 = 0.64, which
            // would pass the green test; 49ae68 has red 73/255 = 0.29 and green 174/255 = 0.68.
            out.push_back(c.r > 0.9f ? "ffa200" : (c.g > 0.6f ? "49ae68" : "?"));
        }
        return out;
    }
};

TEST_F(LevelMapTest, TheMapShowsChaptersLevelsStarsAndPathsFromTheProgress) {
    struct Case {
        const char* name;
        int currentLevel;
        std::vector<std::pair<int, int>> stars;
        int chapter;  // the map opened
        std::string chapters;
        std::vector<std::string> levels;
        std::vector<std::string> paths;
    };
    // The order of the cases matters, because they share one save. Level 3 gets three stars in the
    // second case and two in the later ones, yet the last case expects "3p3". In each case the
    // orange path pieces equal the passed levels: two when level 3 is current, one when level 5 is
    // current in chapter 2.
    const Case cases[] = {
        {"a new save", 1, {}, 1, "CLL", {"1c0", "2l-", "3l-", "-1p0"}, {"49ae68", "49ae68", "49ae68"}},
        {"level 3 reached: level 1 with two stars, level 2 with no record", 3, {{1, 2}, {3, 3}}, 1, "CLL",
         {"1p2", "2p0", "3c0", "-1p0"}, {"ffa200", "ffa200", "49ae68"}},
        {"chapter 2 reached (a record keeps its best stars)", 5, {{1, 3}, {2, 1}, {3, 2}, {4, 1}}, 2, "PCL", {"4p1", "5c0", "-1p0"},
         {"ffa200", "49ae68", "49ae68"}},
        {"chapter 1 seen from chapter 2", 5, {{1, 3}, {2, 1}, {3, 2}, {4, 1}}, 1, "PCL", {"1p3", "2p1", "3p3", "-1p0"},
         {"ffa200", "ffa200", "ffa200"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(OpenMap(c.currentLevel, c.stars));
        EXPECT_EQ(ChapterStates(), c.chapters);
        ASSERT_TRUE(OpenChapter(c.chapter));
        // The last expected entry is the first button beyond the chapter's levels, so the end of
        // the level list is checked too.
        EXPECT_EQ(LevelStates(c.levels.size()), c.levels);
        EXPECT_EQ(PathColours(c.paths.size()), c.paths);
        EXPECT_EQ(LevelBtns().size(), 15u) << "the chapter asset's buttons, the extra ones without a level";
        // Going home closes the map, so the next case enters the scene again and builds it from
        // the new progress.
        ASSERT_TRUE(GoTo(SceneEnum::Home));
    }
}

TEST_F(LevelMapTest, TheStripLocksLaterChaptersAndScrollsToTheCurrentOne) {
    ASSERT_TRUE(OpenMap(1));
    EXPECT_TRUE(ChapterBtn(1)->button()->IsInteractable());
    EXPECT_FALSE(ChapterBtn(2)->button()->IsInteractable());
    EXPECT_FLOAT_EQ(Map()->chapterRoot()->GetAnchoredPosition().x, 0.0f) << "chapter 1 is the origin";
    const Engine::Color grey = ChapterBtn(2)->GetGameObject()->GetTransform()->Find("Area/Art")->GetGameObject()
                                   ->GetComponent<Engine::Image>()->GetColor();
    EXPECT_FLOAT_EQ(grey.r, 0.5f) << "a locked chapter's artwork is grey";

    ASSERT_TRUE(GoTo(SceneEnum::Home));
    ASSERT_TRUE(OpenMap(4));
    const float first = dynamic_cast<Engine::RectTransform*>(ChapterBtn(1)->GetTransform())->GetAnchoredPosition().x;
    const float second = dynamic_cast<Engine::RectTransform*>(ChapterBtn(2)->GetTransform())->GetAnchoredPosition().x;
    // The strip moves left by the distance between the two buttons: with the first at 100 and the
    // second at 700 it would stand at -600. For chapter 1 that distance is zero, which matches the
    // origin checked above.
    EXPECT_FLOAT_EQ(Map()->chapterRoot()->GetAnchoredPosition().x, -(second - first));
    // The arrow and the button share a parent, so their local x values can be compared directly.
    Engine::Transform* arrow = ChapterBtn(2)->GetTransform()->GetParent()->Find("Arrow");
    EXPECT_EQ(arrow->GetLocalPosition().x, ChapterBtn(2)->GetTransform()->GetLocalPosition().x) << "the arrow marks chapter 2";
    EXPECT_TRUE(ChapterBtn(2)->button()->IsInteractable());
}

// A chapter opens on a tap and closes through its hide animation: the strip comes back as the
// hide starts, the map object goes when it ends.
TEST_F(LevelMapTest, AChapterOpensOnATapAndClosesThroughItsAnimation) {
    ASSERT_TRUE(OpenMap(2));
    ASSERT_TRUE(Input().Tap("ChapterBtn1/Button"));
    Settle();
    EXPECT_EQ(m_Events, (std::vector<std::string>{"OnChapterChoose 1", "OnLeaveChapterMap"}));
    ChapterMapCtrller* chapter = Map()->curChapter();
    ASSERT_NE(chapter, nullptr);
    EXPECT_FALSE(Map()->animMap()->mainElem()->IsVisible()) << "the strip slid away";
    EXPECT_TRUE(chapter->mainElem()->IsVisible());
    m_Events.clear();

    ASSERT_TRUE(Input().Tap("Chapter1/Back"));
    // Two short frames catch the hide while it is running: its begin has been sent and its end has
    // not. Settling here would run past that moment.
    StepFrames(2, 0.05f);
    EXPECT_EQ(m_Events, std::vector<std::string>{"OnChapterCloseBegin"});
    EXPECT_TRUE(Map()->animMap()->mainElem()->IsVisible()) << "the strip comes back as the hide starts";
    Settle();
    EXPECT_EQ(m_Events, (std::vector<std::string>{"OnChapterCloseBegin", "OnChapterCloseEnd"}));
    EXPECT_EQ(Map()->curChapter(), nullptr);
    EXPECT_EQ(Engine::GameObject::Find("Chapter1/Back"), nullptr) << "the map object is gone";

    // The send needs no button, so it can name a chapter that the strip doesn't have.
    Halvern::EventSystem::S().Send(EventID::OnChapterChoose, {Engine::Value(9)});
    Settle();
    EXPECT_EQ(Map()->curChapter(), nullptr) << "a chapter without an asset opens nothing";
    ASSERT_TRUE(OpenChapter(3));
    EXPECT_EQ(LevelBtns().front()->levelId(), -1) << "a chapter without table rows keeps its asset's buttons";
}

// The guide's queries: it picks a chapter or a level (the others stop reacting), asks whether
// a chapter map is open and switches buttons off and on.
TEST_F(LevelMapTest, TheMapAnswersAndObeysTheGuide) {
    ASSERT_TRUE(OpenMap(3));
    Halvern::EventSystem& bus = Halvern::EventSystem::S();
    // Picking does two things at once: it answers with the button's transform and switches the
    // other chapter buttons off.
    bus.Send(EventID::OnPickGuideChapter, {Engine::Value(1)});
    EXPECT_EQ(m_Events, std::vector<std::string>{"OnChapterBtnFounded <transform>"});
    EXPECT_TRUE(ChapterBtn(1)->canClick());
    EXPECT_FALSE(ChapterBtn(2)->canClick());

    m_Events.clear();
    bus.Send(EventID::OnPickGuideChapter, {Engine::Value(7)});
    EXPECT_TRUE(m_Events.empty());
    EXPECT_FALSE(ChapterBtn(1)->canClick()) << "no button has chapter 7: all stay off";
    // The tap itself succeeds even though the button is switched off, so the proof is the missing
    // event, not the return value.
    ASSERT_TRUE(Input().Tap("ChapterBtn1/Button"));
    Settle();
    EXPECT_EQ(CountOf("OnChapterChoose 1"), 0) << "a switched-off button ignores taps";
    bus.Send(EventID::OnPickGuideLevelMapStatus);
    EXPECT_EQ(CountOf("OnChapterSelected"), 0) << "no chapter map answers while none is open";

    // Undoes the failed pick, which had left all the chapter buttons off.
    bus.Send(EventID::OnRefreshLevelMapBtnClickStatus, {Engine::Value(true)});
    EXPECT_TRUE(ChapterBtn(1)->canClick());
    ASSERT_TRUE(OpenChapter(1));
    m_Events.clear();
    bus.Send(EventID::OnPickGuideLevelMapStatus);
    EXPECT_EQ(m_Events, std::vector<std::string>{"OnChapterSelected"});

    m_Events.clear();
    bus.Send(EventID::OnPickGuideLevel, {Engine::Value(3)});
    EXPECT_EQ(m_Events, std::vector<std::string>{"OnLevelBtnFounded <transform>"});
    const std::vector<LevelButtonCtrller*> levels = LevelBtns();
    // The buttons come in level order, so index 2 is level 3, the one picked.
    EXPECT_TRUE(levels[2]->canClick());
    EXPECT_FALSE(levels[0]->canClick());
    m_Events.clear();
    ASSERT_TRUE(Input().Tap("Chapter1/Levels/Level1"));
    EXPECT_TRUE(m_Events.empty()) << "the guide points at level 3";

    bus.Send(EventID::OnRefreshMapBackBtnClickStatus, {Engine::Value(false)});
    ASSERT_TRUE(Input().Tap("Chapter1/Back"));
    Settle();
    // Checked after settling, so a hide that had started would have had time to remove the map.
    EXPECT_NE(Map()->curChapter(), nullptr) << "the guide switched the back button off";
    bus.Send(EventID::OnRefreshMapBackBtnClickStatus, {Engine::Value(true)});
    ASSERT_TRUE(Input().Tap("Chapter1/Back"));
    Settle();
    EXPECT_EQ(Map()->curChapter(), nullptr);
    m_Events.clear();
    // The same query was answered while the chapter was open; silence now shows that its listener
    // went with it.
    bus.Send(EventID::OnPickGuideLevelMapStatus);
    EXPECT_TRUE(m_Events.empty()) << "a closed chapter map no longer answers";
}

// Leaving the scene tears the strip down: no listener is left behind.
TEST_F(LevelMapTest, LeavingTheSceneTearsTheMapDown) {
    ASSERT_TRUE(OpenMap(2));
    // A chapter is left open on purpose, so that leaving the scene has to take down both the strip
    // and the chapter map.
    ASSERT_TRUE(OpenChapter(1));
    ASSERT_TRUE(GoTo(SceneEnum::Home));
    EXPECT_EQ(Map(), nullptr);
    m_Events.clear();
    Halvern::EventSystem& bus = Halvern::EventSystem::S();
    // While the map was alive, the first three requests brought answers in m_Events. The requests
    // themselves aren't recorded, but OnChapterChoose is, so it is the single entry expected
    // below.
    bus.Send(EventID::OnPickGuideChapter, {Engine::Value(1)});
    bus.Send(EventID::OnPickGuideLevel, {Engine::Value(1)});
    bus.Send(EventID::OnPickGuideLevelMapStatus);
    bus.Send(EventID::OnChapterChoose, {Engine::Value(1)});
    EXPECT_EQ(m_Events, std::vector<std::string>{"OnChapterChoose 1"}) << "only the send itself is heard";
    // The message after the check is evaluated just when the check fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(BootErrors().empty()) << BootErrors().front();
}

// From a level tap to the battle scene: the entry panel spends the stamina and the scene
// change carries the level and no dungeon.
TEST_F(LevelMapTest, ALevelTapLeadsThroughTheEntryPanelToTheBattleScene) {
    ASSERT_TRUE(OpenMap(2, {{1, 3}}));
    ASSERT_TRUE(OpenChapter(1));
    // Read before the entry panel opens, as the reference for what entering costs.
    const int stamina = Data().staminaData.stamina;
    ASSERT_TRUE(Input().Tap("Chapter1/Levels/Level2"));
    EXPECT_EQ(CountOf("OnLeaveLevelMap"), 1);
    ASSERT_TRUE(RunUntil([] { return IsPanelOpen(UIID::EnterLevelPanel); }));
    Settle();
    auto* panel = dynamic_cast<EnterLevelPanel*>(FindPanel(UIID::EnterLevelPanel));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->levelID(), 2);
    // -1 stands for no dungeon; the same value has to arrive in the battle scene further down.
    EXPECT_EQ(panel->dungeonID(), -1);

    ASSERT_TRUE(Input().Tap("EnterLevelPanel/Box/Enter"));
    // Checked straight after the tap, before the scene change is awaited: the stamina is spent on
    // pressing the button, not on arrival in the battle.
    EXPECT_EQ(Data().staminaData.stamina, stamina - 5);
    // The scene change takes many frames, and the new scene's level can be read once it has
    // finished.
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(Flow()->CurSceneEnum(), SceneEnum::Gaming);
    auto* game = dynamic_cast<SceneGame*>(Flow()->GetScene(SceneEnum::Gaming));
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->levelId(), 2);
    EXPECT_EQ(game->dungeonId(), -1);
    EXPECT_EQ(FindPanel(UIID::EnterLevelPanel), nullptr);
    EXPECT_EQ(Map(), nullptr);

    // Back on the map with the new stars.
    SetProgress(3, {{2, 2}});
    ASSERT_TRUE(GoTo(SceneEnum::LevelMap));
    Settle();
    ASSERT_TRUE(OpenChapter(1));
    // Level 1 keeps the three stars it had at the start, though the second progress update names
    // level 2 alone.
    EXPECT_EQ(LevelStates(3), (std::vector<std::string>{"1p3", "2p2", "3c0"}));
    EXPECT_TRUE(BootErrors(false).empty()) << BootErrors(false).front();
}

}  // namespace
}  // namespace Fenmark::Game::Testing

#endif  // FM_BUILD_PACKAGE
