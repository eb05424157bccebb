/*
 * Opens the world panel through the UI manager and compares the pop-ups, monster bars, warning
 * marks, focus ring and coins with expected texts, colours, scales and counts. SetUp registers
 * components and panel data before the opening, gives it one frame and keeps the panel pointer the
 * tests use. The tests step frames to read an animation at a chosen moment, and they reach a
 * monster's bar and mark through role events that carry its id. The panel's list counts show
 * whether an element was given back, and the log shows whether it was given back twice.
 */
#include "game/roles/WorldUIPanel.h"

#include "engine/assets/Instantiator.h"
#include "engine/assets/Template.h"
#include "engine/effects/EffectPool.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/setup/EngineSetup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/core/Helper.h"
#include "framework/data/ProjectPathConfig.h"
#include "framework/ui/FrameworkUiComponents.h"
#include "framework/ui/UIDataTable.h"
#include "framework/ui/UIMgr.h"
#include "game/core/UIID.h"
#include "game/roles/MonsterRenderCompo.h"
#include "game/roles/RoleBuffInfo.h"
#include "game/roles/RoleComponents.h"
#include "game/roles/RoleDmgPac.h"
#include "game/roles/RoleEvents.h"
#include "game/roles/WorldUI_PopCoin.h"
#include "game/roles/WorldUI_RoleInfo.h"
#include "game/roles/WorldUI_VaryInfo.h"
#include "game/roles/WorldUI_WarningPoint.h"
#include "tests/game/roles/RoleTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Fenmark::Game::Testing {
namespace {

// One frame, by which the frame counts below turn into seconds: 30 frames are 0.5 s.
constexpr float kDt = 1.f / 60.f;

// The shipped world panel opened through the UI manager over roles on the headless clock,
// with a main camera so elements find their places.
class WorldUIPanelTest : public RoleTest {
protected:
    void SetUp() override {
        RoleTest::SetUp();
        RoleWorldUI::Uninstall(&WorldUI());  // the real panel installs itself
        Halvern::ProjectPathConfig::Reset();
        // Templates name their components by type, so the engine, framework and role types are
        // registered before the panel is opened.
        Engine::ComponentRegistry& registry = Engine::ComponentRegistry::Get();
        Engine::RegisterAllEngineComponents(registry);
        Halvern::RegisterFrameworkUiComponents(registry);
        RegisterRoleComponents(registry);
        Halvern::UIDataTable::ResetForTest();
        Halvern::PanelData::SetPrefixPath("Resources/UI/Panels/{0}");
        Halvern::UIDataTable::AddPanelData(UIID::WorldUIPanel, &typeid(WorldUIPanel),
                                           "GamePanel/WorldUIPanel/WorldUIPanel", true, 1);  // parked when closed
        // The tag makes this the main camera, which the bar test asks for when it works out the
        // expected screen point.
        Engine::GameObject* camera = Engine::GameObject::Create("Main Camera");
        camera->SetTag(Engine::Camera::kMainCameraTag);
        camera->AddComponent<Engine::Camera>()->SetOrthographicSize(9.6f);
        camera->GetTransform()->SetPosition({0, 0, -10});
        Halvern::UIMgr::S()->OpenPanel(UIID::WorldUIPanel);
        Step(kDt);
        // The cast gives null both when no panel is found and when the panel has another type, so
        // the assertion below catches either.
        m_Panel = dynamic_cast<WorldUIPanel*>(Halvern::UIMgr::S()->FindPanel(UIID::WorldUIPanel));
        ASSERT_NE(m_Panel, nullptr);
        // The panel has to be the installed world UI; otherwise the monsters would ask something
        // else for their bars and the checks would say nothing about this panel.
        ASSERT_EQ(RoleWorldUI::Get(), m_Panel);
    }
    // The panel table, the prefix path and the path configuration are static and outlive a test.
    // They are reset once the base has taken its own set-up down, so the next test does not start
    // with this one's entries.
    void TearDown() override {
        RoleTest::TearDown();
        Halvern::UIDataTable::ResetForTest();
        Halvern::PanelData::SetPrefixPath({});
        Halvern::ProjectPathConfig::Reset();
    }
    // The pop-ups now under the panel, active.
    std::vector<WorldUI_VaryInfo*> LivePopUps() const {
        std::vector<WorldUI_VaryInfo*> live;
        Engine::GameObject* root = m_Panel->GetGameObject();
        for (int i = 0; i < root->GetChildCount(); ++i) {
            Engine::GameObject* child = root->GetChild(i);
            // An ended pop-up can stay under the panel, switched off for reuse, so a child counts
            // only when it is active and bears the pop-up's name.
            if (child->GetName() != "VaryInfo" || !child->IsActiveSelf()) continue;
            if (auto* info = child->GetComponent<WorldUI_VaryInfo>()) live.push_back(info);
        }
        return live;
    }
    // Rounds each channel from 0..1 to the nearest byte: 0.5 gives 127.5 + 0.5 = 128, written as
    // 80. Alpha is left out. Six digits and the terminator fit the buffer while the channels stay
    // in that range, and snprintf cuts off what would not fit.
    static std::string Hex(Engine::Color c) {
        auto channel = [](float v) { return static_cast<int>(v * 255.f + 0.5f); };
        char text[8];
        std::snprintf(text, sizeof(text), "%02X%02X%02X", channel(c.r), channel(c.g), channel(c.b));
        return text;
    }
    WorldUIPanel* m_Panel = nullptr;
};

TEST_F(WorldUIPanelTest, PopUpsTakeTheirColourScaleAndMarkFromTheHit) {
    struct Case {
        const char* name;
        int count;
        int attrIndex;
        bool isCrit;
        std::string text;
        std::string color;
        float textScale;
        float endScale;  // of the pop-up once it has popped
    };
    // The attribute index picks colour and text size: -1 gives the larger text of 1.2, 1 the
    // smaller of 0.9, and 0 the plain one. A critical hit keeps the neutral colour but adds an
    // exclamation mark and settles at 1.5. A count of 0 is treated as a heal, with a plus sign and
    // its own colour, although its index is that of a neutral hit.
    const Case cases[] = {
        {"strong", -108, -1, false, "-108", "E436EA", 1.2f, 1.f},
        {"weak", -67, 1, false, "-67", "6398D4", 0.9f, 1.f},
        {"neutral", -40, 0, false, "-40", "C00200", 1.f, 1.f},
        {"critical", -60, 0, true, "-60!", "C00200", 1.f, 1.5f},
        {"heal of 0", 0, 0, false, "+0", "36E54B", 1.f, 1.f},
    };
    Engine::GameObject* target = Engine::GameObject::Create("Target");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Ref<WorldUI_VaryInfo> info = m_Panel->AllocateVaryInfo(target->GetTransform(), c.count, c.attrIndex,
                                                                       c.isCrit);
        ASSERT_TRUE(info);
        Engine::Text* text = info->txtValue();
        EXPECT_EQ(text->GetText(), c.text);
        EXPECT_EQ(Hex(text->GetColor()), c.color);
        EXPECT_FLOAT_EQ(text->GetTransform()->GetLocalScale().x, c.textScale);
        // A new pop-up starts at scale 0 and grows. The 20 frames stepped next are about 0.33 s,
        // just enough for the pop to have ended.
        EXPECT_FLOAT_EQ(info->GetTransform()->GetLocalScale().x, 0.f);
        StepFrames(20, kDt);  // past the 0.3 s pop
        EXPECT_NEAR(info->GetTransform()->GetLocalScale().x, c.endScale, 1e-3f);
    }
    // The overload for words shows the text unchanged, in a colour that none of the numbers use.
    Engine::Ref<WorldUI_VaryInfo> word = m_Panel->AllocateVaryInfo(target->GetTransform(), "MISS");
    EXPECT_EQ(word->txtValue()->GetText(), "MISS");
    EXPECT_EQ(Hex(word->txtValue()->GetColor()), "6F246A");
}

TEST_F(WorldUIPanelTest, APopUpThatEndedLeavesTheListAndIsNeverReturnedTwice) {
    Engine::GameObject* target = Engine::GameObject::Create("Target");
    m_Panel->AllocateVaryInfo(target->GetTransform(), -5, 0, false);  // jumps: gone after 0.8 s
    m_Panel->AllocateVaryInfo(target->GetTransform(), "IMMUNE");       // rises: gone after 1.3 s
    EXPECT_EQ(m_Panel->varyInfoCount(), 2);
    // 60 frames are 1.0 s, past the end of the number but not of the word, so one is left. Another
    // 40 bring the clock to about 1.67 s, when the word has gone too.
    StepFrames(60, kDt);
    EXPECT_EQ(m_Panel->varyInfoCount(), 1);
    StepFrames(40, kDt);
    EXPECT_EQ(m_Panel->varyInfoCount(), 0);
    EXPECT_TRUE(LivePopUps().empty());
    // This pop-up is still running when the panel closes, so the close has a live copy to return
    // after two others have already returned by themselves.
    m_Panel->AllocateVaryInfo(target->GetTransform(), -7, 0, false);  // a reused copy
    Halvern::UIMgr::S()->ClosePanelAsUIID(UIID::WorldUIPanel);
    Step(kDt);
    // A second return shows up only in the log, so the recorded lines are searched for the phrases
    // that tell of one; a failure prints the line it found.
    for (const auto& line : Log().Lines()) {
        EXPECT_EQ(line.text.find("already"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("not a live copy"), std::string::npos) << line.text;
    }
}

TEST_F(WorldUIPanelTest, AMonsterBarShowsItsValuesFollowsHitsAndGoesWithTheMonster) {
    auto boar = NewMonster(1004);  // a skill: the energy bar shows
    auto slime = NewMonster(1001);  // none: no energy bar
    Frame();
    Frames(20);
    auto* boarRender = boar->GetComponent<MonsterRenderCompo>();
    auto* slimeRender = slime->GetComponent<MonsterRenderCompo>();
    ASSERT_TRUE(boarRender->roleInfoShow());
    ASSERT_TRUE(slimeRender->roleInfoShow());
    // The plain pointer is read again after the monster has gone. That works because the bar is
    // switched off and kept for reuse, not destroyed.
    WorldUI_RoleInfo* bar = boarRender->roleInfoShow().Get();
    EXPECT_EQ(bar->ownerId(), boar->entityID());
    EXPECT_TRUE(bar->sldMp()->GetGameObject()->IsActiveSelf());
    EXPECT_FALSE(slimeRender->roleInfoShow()->sldMp()->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(bar->txtHp()->GetText(), "900");
    EXPECT_EQ(bar->txtNextAction()->GetText(), "3");
    EXPECT_FLOAT_EQ(bar->GetTransform()->GetLocalScale().x, 1.f);
    EXPECT_FLOAT_EQ(bar->sldHp()->GetValue(), 1.f);
    // Over the overlay canvas the bar stands at the model's screen point (in pixels).
    boar->SetPos({2.f, 1.f, 0.f});
    Frame();
    // The viewport x is a share of the screen's width, so 0.5 on a screen 1000 pixels wide would
    // be pixel 500. Half a pixel of difference is allowed.
    const Engine::Vector3 view = Engine::Camera::GetMain()->WorldToViewportPoint(boar->GetPos());
    EXPECT_NEAR(bar->GetTransform()->GetPosition().x, view.x * static_cast<float>(Engine::Screen::GetWidth()), 0.5f);

    // The hit reaches the bar through the event with the monster's id. Of 900 points 450 are left,
    // half the slider, which is read after 20 frames so that it has time to get there.
    RoleEvents::Send(EventID::OnRoleNormalDmg, {boar->entityID(), Engine::Value(Pac(-450.f)), Engine::Value()});
    Frames(20);
    EXPECT_EQ(bar->txtHp()->GetText(), "450");
    EXPECT_NEAR(bar->sldHp()->GetValue(), 0.5f, 1e-3f);
    EXPECT_EQ(m_Panel->roleInfoCount(), 2);

    // Giving the bar up takes it off the list, switches it off and sets its owner to -1, the value
    // for no owner. The slime's bar stays listed.
    EntityBase::DestorySelf(boar.get());
    Frame();
    EXPECT_EQ(m_Panel->roleInfoCount(), 1);
    EXPECT_FALSE(bar->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(bar->ownerId(), -1);
}

TEST_F(WorldUIPanelTest, BuffIconsComeAndGoAndARecycledBarStartsWithout) {
    auto boar = NewMonster(1004);
    Frame();
    WorldUI_RoleInfo* bar = boar->GetComponent<MonsterRenderCompo>()->roleInfoShow().Get();
    ASSERT_NE(bar, nullptr);
    auto atk = std::make_shared<RoleBuffInfo>(7, 10, false, 2, "", 1);
    auto dmg = std::make_shared<RoleBuffInfo>(10, 10, false, 2, "", 1);
    auto noPicture = std::make_shared<RoleBuffInfo>(99, 10, false, 2, "", 1);
    // The role id goes first and the buff second; a bar takes only the events that carry its own
    // owner's id.
    auto send = [&](EventID id, int roleId, const std::shared_ptr<RoleBuffInfo>& buff) {
        RoleEvents::Send(id, {roleId, Engine::Value(buff)});
    };
    send(EventID::OnBuffAdd2Role, boar->entityID(), atk);
    send(EventID::OnBuffAdd2Role, boar->entityID(), atk);  // one icon per buff
    send(EventID::OnBuffAdd2Role, boar->entityID(), dmg);
    send(EventID::OnBuffAdd2Role, boar->entityID() + 1000, noPicture);  // someone else's
    EXPECT_EQ(bar->buffIconCount(), 2);
    // Removing has to forget the buff as well as its icon. Otherwise the add that follows would be
    // taken for a repeat and the count would stay at 1.
    send(EventID::OnBuffRemove, boar->entityID(), atk);
    EXPECT_EQ(bar->buffIconCount(), 1);
    send(EventID::OnBuffAdd2Role, boar->entityID(), atk);
    EXPECT_EQ(bar->buffIconCount(), 2);

    // The bar goes back with two icons still on it, so its next owner shows whether they were
    // cleared.
    EntityBase::DestorySelf(boar.get());
    Frame();
    auto next = NewMonster(1010);
    Frame();
    WorldUI_RoleInfo* reused = next->GetComponent<MonsterRenderCompo>()->roleInfoShow().Get();
    EXPECT_EQ(reused, bar);  // the pool hands the same bar out again
    EXPECT_EQ(reused->buffIconCount(), 0);
    // A count of 0 would not show an old icon left visible, so the icon objects themselves are
    // looked through. Switched-off ones may remain as children for reuse.
    int activeIcons = 0;
    for (int i = 0; i < reused->GetGameObject()->GetChildCount(); ++i) {
        Engine::GameObject* child = reused->GetGameObject()->GetChild(i);
        if (child->GetName() != "BuffIcons") continue;
        for (int j = 0; j < child->GetChildCount(); ++j) activeIcons += child->GetChild(j)->IsActiveSelf() ? 1 : 0;
    }
    EXPECT_EQ(activeIcons, 0);
}

TEST_F(WorldUIPanelTest, WarningMarksShowAndShrinkAwayAndUnlistedHidesDoNothing) {
    auto boar = NewMonster(1004);
    Frame();
    boar->baseData()->SetSkillCache(3101, {});
    RoleEvents::Send(EventID::OnMonsterBattleWarning, {boar->entityID(), true});
    auto* render = boar->GetComponent<MonsterRenderCompo>();
    ASSERT_TRUE(render->warningShow());
    WorldUI_WarningPoint* mark = render->warningShow().Get();
    Frames(20);
    EXPECT_FLOAT_EQ(mark->GetTransform()->GetLocalScale().x, 1.f);
    EXPECT_EQ(m_Panel->warningPointCount(), 1);
    // The mark leaves the list as soon as the warning ends, while its object needs time to shrink
    // and is looked at 20 frames later.
    RoleEvents::Send(EventID::OnMonsterBattleWarning, {boar->entityID(), false});
    EXPECT_EQ(m_Panel->warningPointCount(), 0);
    Frames(20);
    EXPECT_FALSE(mark->GetGameObject()->IsActiveSelf());
    // A hide may come late or with an empty reference. Both have to pass without an effect, so the
    // count stays at 0.
    m_Panel->HideWarning(Engine::Ref<WorldUI_WarningPoint>(mark), true);  // no longer listed
    m_Panel->HideRoleInfo({}, true);
    EXPECT_EQ(m_Panel->warningPointCount(), 0);
}

TEST_F(WorldUIPanelTest, TheFocusRingPopsAndPulsesAndClosingEmptiesEveryList) {
    Engine::Image* ring = m_Panel->imgFocus();
    ASSERT_NE(ring, nullptr);
    EXPECT_FLOAT_EQ(ring->GetColor().a, 0.f);
    // Setting a position shows the ring at scale 2 and alpha 0.8. It sinks to scale 1 and alpha
    // 0.2 in half a second, and the alpha climbs back in the next half.
    m_Panel->SetFocusPos({1.f, 2.f, 0.f});
    EXPECT_FLOAT_EQ(ring->GetTransform()->GetLocalScale().x, 2.f);
    EXPECT_FLOAT_EQ(ring->GetColor().a, 0.8f);
    StepFrames(30, kDt);  // 0.5 s: the pulse reaches its low end
    EXPECT_NEAR(ring->GetTransform()->GetLocalScale().x, 1.f, 1e-3f);
    EXPECT_NEAR(ring->GetColor().a, 0.2f, 0.03f);
    StepFrames(30, kDt);  // and comes back
    EXPECT_NEAR(ring->GetColor().a, 0.8f, 0.03f);
    // Hiding is a fade, so the alpha is read only after 15 frames, a quarter of a second.
    m_Panel->HideFocus();
    StepFrames(15, kDt);
    EXPECT_FLOAT_EQ(ring->GetColor().a, 0.f);

    // The forbidden mark needs no hide call: it is opaque after 8 frames, about 0.13 s, and has
    // faded by itself 30 frames later.
    m_Panel->SetForbiddenPos({100.f, 100.f, 0.f});
    StepFrames(8, kDt);
    EXPECT_NEAR(m_Panel->imgForbidden()->GetColor().a, 1.f, 1e-3f);
    StepFrames(30, kDt);
    EXPECT_NEAR(m_Panel->imgForbidden()->GetColor().a, 0.f, 1e-3f);

    auto boar = NewMonster(1004);
    Frame();
    // With the monster's own bar, this word and the warning mark below, each of the three lists
    // holds an entry before the close. The sum of the counts can then be 0 only if the close
    // emptied all three.
    m_Panel->AllocateVaryInfo(boar->baseData()->trsModel(), "MISS");
    m_Panel->AllocateWarningPoint(boar->baseData()->trsModel(), 1.f);
    EXPECT_EQ(m_Panel->roleInfoCount(), 1);
    Halvern::UIMgr::S()->ClosePanelAsUIID(UIID::WorldUIPanel);
    Step(kDt);
    EXPECT_EQ(m_Panel->roleInfoCount() + m_Panel->varyInfoCount() + m_Panel->warningPointCount(), 0);
}

TEST_F(WorldUIPanelTest, ACoinPopsBobsForEverAndDropsItsListenersWhenReturned) {
    std::vector<Engine::TemplateProblem> problems;
    const auto tmpl = Engine::Template::Parse("PopCoin", R"({
        "name": "PopCoin", "layer": 5, "active": false, "rect": { "size": [60, 60] },
        "components": [ { "type": "Image" }, { "type": "Button" },
                        { "type": "WorldUI_PopCoin", "m_BtnCoin": { "ref": ":Button" } } ] })",
                                              problems);
    // Parse problems are reported one by one before the null check, so a broken template says why
    // it failed.
    for (const auto& problem : problems) ADD_FAILURE() << problem.text;
    ASSERT_NE(tmpl, nullptr);
    // This object serves only as the pattern. The coin under test is the copy spawned from it,
    // because Hide gives the coin back to the pool.
    Engine::GameObject* original = Engine::Instantiate(tmpl, m_Panel->GetTransform());
    ASSERT_NE(original, nullptr);
    Engine::GameObject* copy = Engine::EffectPool::Spawn(original, m_Panel->GetTransform());
    auto* coin = copy->GetComponent<WorldUI_PopCoin>();
    int clicks = 0;
    ASSERT_NE(coin->btnCoin(), nullptr);
    coin->btnCoin()->onClick.AddListener([&clicks] { ++clicks; });
    // The height is taken before Show, so the bob is measured from where the coin started. It
    // rises 20 units in one second and comes back in the next.
    const float y = coin->GetTransform()->GetLocalPosition().y;
    coin->Show(30);
    EXPECT_EQ(coin->reward(), 30);
    StepFrames(30, kDt);  // popped
    EXPECT_NEAR(coin->GetTransform()->GetLocalScale().x, 1.f, 1e-3f);
    StepFrames(60, kDt);  // up
    EXPECT_NEAR(coin->GetTransform()->GetLocalPosition().y, y + 20.f, 0.5f);
    StepFrames(60, kDt);  // and back
    EXPECT_NEAR(coin->GetTransform()->GetLocalPosition().y, y, 0.5f);
    coin->Hide();
    EXPECT_FALSE(copy->IsActiveSelf());
    // Had the listener stayed, this click would raise the count to 1, and a later user of the same
    // copy would trigger the old coin's handler.
    coin->btnCoin()->onClick.Invoke();
    EXPECT_EQ(clicks, 0);
}

TEST_F(WorldUIPanelTest, APanelDestroyedWithoutItsCloseLeavesNoDanglingWorldUIToItsMonsters) {
    auto monster = NewMonster(1001);
    Frame();
    // A world reset destroys the panel's object outright, before the monsters' components end.
    Engine::Object::DestroyImmediate(m_Panel->GetGameObject());
    // The panel takes itself out as the world UI when it is destroyed, so the monster finds null
    // and not a pointer to a dead object.
    EXPECT_EQ(RoleWorldUI::Get(), nullptr);
    EntityBase::DestorySelf(monster.get());
    Frame();  // the monster's render component hides its bar: nothing to reach now
    // The local shared pointer still holds the monster, so its address can be asked about after it
    // has left the manager.
    EXPECT_FALSE(EntityMgr::S().Contains(monster.get()));
}

}  // namespace
}  // namespace Fenmark::Game::Testing
