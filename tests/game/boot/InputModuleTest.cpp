// The game manager's function keys in the booted game: each command once per press, on the
// release, and only behind the developer switch.
#include "tests/game/boot/MetaScreensFixture.h"

#include "engine/input/Input.h"
#include "engine/tween/UIAnimatedElement.h"
#include "framework/core/RandomHelper.h"
#include "framework/ui/UIMgr.h"
#include "game/battle/BattleMgr.h"
#include "game/boot/InputModule.h"
#include "game/core/DeveloperSwitch.h"
#include "game/roles/FriendBase.h"
#include "game/roles/MonsterBase.h"
#include "game/roles/PlayerBase.h"
#include "game/roles/RoleBuffInfo.h"
#include "game/roles/RoleData.h"
#include "game/roles/RoleEvents.h"

#include <algorithm>

#include <string>
#include <vector>

#ifdef FM_BUILD_PACKAGE

namespace Fenmark::Game::Testing {
namespace {

// Counts what the function keys do outside a battle. Each buff event adds its number of arguments
// to m_Buffs, which grows over a whole test, and Hold notes whether the stage banner was open just
// before the key went up.
class InputModuleTest : public MetaScreensFixture {
protected:
    void SetUp() override {
        MetaScreensFixture::SetUp();
        Halvern::EventSystem::S().Register(EventID::OnBuffAdd, Halvern::OnEvent(this, &InputModuleTest::OnBuff));
    }
    void TearDown() override {
        // The handler carries a pointer to this test object, so it has to leave the bus before the
        // object dies. It is built again from the same object and method as in SetUp, so both
        // lines must name the same pair.
        Halvern::EventSystem::S().UnRegister(EventID::OnBuffAdd, Halvern::OnEvent(this, &InputModuleTest::OnBuff));
        // The override is static and would outlive the test that set it; an empty optional hands
        // the switch back before the next test starts.
        DeveloperSwitch::SetForTest(std::nullopt);
        MetaScreensFixture::TearDown();
    }
    void OnBuff(int /*key*/, const Halvern::EventParam& args) { m_Buffs.push_back(static_cast<int>(args.size())); }
    // The key held for some frames, then let go.
    void Hold(Engine::KeyCode key, int frames) {
        Engine::Input::InjectKeyDown(key);
        StepFrames(frames);
        // Read before the key goes up, so it describes the held key and not the release that
        // follows.
        m_WasOpenWhileHeld = IsPanelOpen(UIID::BattleHintPanel);
        Engine::Input::InjectKeyUp(key);
        // The release needs frames of its own to be noticed and acted on before the caller checks
        // the result.
        StepFrames(3);
    }
    std::vector<int> m_Buffs;
    bool m_WasOpenWhileHeld = false;
};

TEST_F(InputModuleTest, AHeldKeyRunsItsCommandOnceWhenReleased) {
    Hold(Engine::KeyCode::kF5, 10);
    // Ten held frames leave a single 2. A command that ran on each frame would leave a row of
    // them.
    EXPECT_EQ(m_Buffs, (std::vector<int>{2})) << "one buff event of two empty entries per press";
    Hold(Engine::KeyCode::kF6, 1);
    EXPECT_EQ(m_Buffs, (std::vector<int>{2, 2}));
    Hold(Engine::KeyCode::kF3, 10);
    EXPECT_FALSE(m_WasOpenWhileHeld) << "nothing while the key is held";
    EXPECT_TRUE(RunUntil([] { return IsPanelOpen(UIID::BattleHintPanel); }, 30)) << "the stage banner on release";
    // The count so far is the baseline, since earlier presses may have logged something; what
    // matters is that F1 adds nothing to it.
    const int errors = Log().Count(Engine::LogKind::kError);
    Hold(Engine::KeyCode::kF1, 2);
    EXPECT_EQ(Log().Count(Engine::LogKind::kError), errors) << "outside a battle F1 has no hero and does nothing";
}

TEST_F(InputModuleTest, WithTheSwitchOffTheKeysDoNothing) {
    DeveloperSwitch::SetForTest(false);
    Hold(Engine::KeyCode::kF5, 3);
    Hold(Engine::KeyCode::kF3, 3);
    // The banner may need some frames to open, so its absence means something only after a wait.
    StepFrames(20);
    EXPECT_TRUE(m_Buffs.empty());
    EXPECT_FALSE(IsPanelOpen(UIID::BattleHintPanel));
}

// A running battle of level 2 with heroes 1 and 2 in the team, its own banners played out.
// What the keys do is recorded frame by frame: the item, cast and buff events as they are sent,
// and each banner once, when it comes into view ("enter 1", "boss").
class InputModuleBattleTest : public InputModuleTest {
protected:
    void SetUp() override {
        InputModuleTest::SetUp();
        // One handler serves three events and tells them apart by the key it gets. It listens
        // before the battle exists, so start-up events land in m_Effects too and must be cleared
        // before a key is judged.
        Halvern::EventSystem::S().Register(EventID::OnSkillGenItem, m_Effect);
        Halvern::EventSystem::S().Register(EventID::OnBuffAdd, m_Effect);
        Halvern::EventSystem::S().Register(EventID::OnSkillCasted, m_Effect);
        for (int hero : {1, 2}) {
            Data().friendsDatas.AddNewFriend(hero);
            Data().friendsDatas.SetFight(hero);
        }
        // Seeded before the scene change, so the random draws of the battle's start repeat from
        // run to run.
        Halvern::RandomHelper::seed = 20261227;
        Flow()->ChangeScene(SceneEnum::Gaming, false, {2});
        // Find gives null until the battle exists, so that test comes first. Attacks and Describe
        // later use the battle without a check and rely on this wait having passed.
        ASSERT_TRUE(RunUntil([] {
            const BattleMgr* battle = BattleMgr::Find();
            return battle && battle->player() && !battle->friends().empty() && !battle->activeMonsters().empty() &&
                   !Flow()->isLoading();
        }, 900));
        // The banner is awaited first and its closing second. Waiting for a closed panel alone
        // could succeed before the banner has ever opened, and it would then turn up in the first
        // key's record.
        ASSERT_TRUE(RunUntil([] { return Banner() == "enter 2"; }, 240)) << "the battle's own banner";
        ASSERT_TRUE(RunUntil([] { return !IsPanelOpen(UIID::BattleHintPanel); }, 240));
    }
    void TearDown() override {
        Halvern::EventSystem::S().UnRegister(EventID::OnSkillGenItem, m_Effect);
        Halvern::EventSystem::S().UnRegister(EventID::OnBuffAdd, m_Effect);
        Halvern::EventSystem::S().UnRegister(EventID::OnSkillCasted, m_Effect);
        InputModuleTest::TearDown();
    }

    static std::string Describe(const Engine::Value& arg) {
        // The tests run from special to general: null, role, buff, then plain value. Strings get
        // quotes and numbers don't, so the number 10001 and the text "3" stay distinct in the
        // expected lines.
        if (arg.IsNull()) return "-";
        if (RoleBase* role = RoleEvents::RoleOf(arg)) {
            const auto& heroes = BattleMgr::Find()->friends();
            const bool isHero = std::any_of(heroes.begin(), heroes.end(), [role](const auto& f) { return f.get() == role; });
            return isHero ? "hero" : "other role";
        }
        std::shared_ptr<RoleBuffInfo> buff;
        if (arg.TryGet(buff) && buff) {
            return Engine::Format("buff(type {0}, value {1}, rate {2}, rounds {3}, eff '{4}', interval {5})", buff->dataType,
                                  buff->dataVal, buff->isRate, buff->totalRound, buff->buffEff, buff->intervalRound);
        }
        return arg.Is<std::string>() ? "\"" + arg.ToString() + "\"" : arg.ToString();
    }
    void OnEffect(int key, const Halvern::EventParam& args) {
        std::string text = Engine::EnumName(static_cast<EventID>(key));
        // Arguments follow the event name in order, each after a space: a buff event with two null
        // arguments becomes "OnBuffAdd - -".
        for (const Engine::Value& arg : args) text += " " + Describe(arg);
        m_Effects.push_back(text);
    }
    static Engine::GameObject* BannerPart(const char* path) {
        const Halvern::AbstractPanel* panel = FindPanel(UIID::BattleHintPanel);
        const Engine::Transform* node = panel ? panel->GetGameObject()->GetTransform()->Find(path) : nullptr;
        return node ? node->GetGameObject() : nullptr;
    }
    static std::string ShownStage() {
        const Engine::GameObject* value = BannerPart("Enter/Stage/Value");
        const Engine::Text* text = value ? value->GetComponent<Engine::Text>() : nullptr;
        return text ? text->GetText() : "<none>";
    }
    // The banner in view: "enter <stage>", "boss" or "".
    static std::string Banner() {
        if (!IsPanelOpen(UIID::BattleHintPanel)) return "";
        // An open panel is not enough, because its parts are shown by animation. A part that is
        // missing or still hidden counts as not in view.
        const auto visible = [](const char* name) {
            const Engine::GameObject* part = BannerPart(name);
            const auto* element = part ? part->GetComponent<Engine::UIAnimatedElement>() : nullptr;
            return element != nullptr && element->IsVisible();
        };
        if (visible("Boss")) return "boss";
        if (visible("Enter")) return "enter " + ShownStage();
        return "";
    }
    void StepAndWatch(int frames) {
        for (int i = 0; i < frames; ++i) {
            Step();
            const std::string banner = Banner();
            // A banner is recorded when it differs from the previous frame's, so "", "enter 1",
            // "enter 1", "" adds one entry. m_Banner lives on between calls, so a banner that
            // spans two calls isn't counted twice.
            if (!banner.empty() && banner != m_Banner) m_Effects.push_back(banner);
            m_Banner = banner;
        }
    }
    // Every role's attack in force: the player, the heroes, the wave's monsters.
    static std::vector<int> Attacks() {
        const BattleMgr* battle = BattleMgr::Find();
        // The order is fixed and the length follows the roles present, so comparing two lists also
        // notices a role that came or went.
        std::vector<int> attacks{battle->player()->baseData()->buffedRTData.atk};
        for (const auto& hero : battle->friends()) attacks.push_back(hero->baseData()->buffedRTData.atk);
        for (const auto& monster : battle->activeMonsters()) attacks.push_back(monster->baseData()->buffedRTData.atk);
        return attacks;
    }

    std::vector<std::string> m_Effects;
    std::string m_Banner;
    Halvern::OnEvent m_Effect{this, &InputModuleBattleTest::OnEffect};
};

TEST_F(InputModuleBattleTest, EachKeyActsOnceOnTheRunningBattleWhenReleased) {
    using Effects = std::vector<std::string>;
    const struct {
        Engine::KeyCode key;
        Effects effects;
    } cases[] = {
        // The board puts the item down with the hero as its caster and reports the cast back.
        {Engine::KeyCode::kF1, {"OnSkillGenItem 10001 \"3\" hero \"HorizontalRemoveLV2\"", "OnSkillCasted hero"}},
        {Engine::KeyCode::kF2, {"OnSkillGenItem 10002 \"3\" hero \"VerticalRemoveLV2\"", "OnSkillCasted hero"}},
        {Engine::KeyCode::kF3, {"enter 1"}},
        {Engine::KeyCode::kF4, {"boss"}},
        {Engine::KeyCode::kF5, {"OnBuffAdd - -"}},
        {Engine::KeyCode::kF6, {"OnBuffAdd - buff(type 7, value 1, rate False, rounds 1, eff '', interval 1)"}},
    };
    // All six keys act on the same running battle, one after another, so each pass takes its own
    // baseline.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.effects.front());
        m_Effects.clear();
        const std::vector<int> attacks = Attacks();
        Engine::Input::InjectKeyDown(c.key);
        StepAndWatch(12);
        EXPECT_TRUE(m_Effects.empty()) << "nothing while the key is held";
        Engine::Input::InjectKeyUp(c.key);
        StepAndWatch(60);
        // The whole list is compared, so a repeated or additional event fails as surely as a
        // missing one.
        EXPECT_EQ(m_Effects, c.effects) << "once, on the release";
        EXPECT_EQ(Attacks(), attacks) << "no role takes a buff that names no role";
        // A banner still showing would otherwise run into the next key's held phase, where nothing
        // may be recorded.
        ASSERT_TRUE(RunUntil([] { return !IsPanelOpen(UIID::BattleHintPanel); }, 240));
    }
}

TEST_F(InputModuleTest, ASceneLoadIsLogged) {
    Log().Clear();
    // Called directly with a name and a result; no scene is loaded, and the cleared log ensures
    // that the lines found come from these two calls.
    InputModule::OnSceneLoadResult("Gaming", true);
    InputModule::OnSceneLoadResult("Home", false);
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kInfo, "SceneLoad:Gaming True"));
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kInfo, "SceneLoad:Home False"));
}

}  // namespace
}  // namespace Fenmark::Game::Testing

#endif  // FM_BUILD_PACKAGE
