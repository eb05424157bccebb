/*
 * Checks how a guide finds the skill button that is ready to use, through the operation the battle
 * HUD registers by component and operation name. SetUp builds the HUD from generated JSON, opens
 * it and registers the operations; the tests switch buttons and their full hints on and off and
 * then ask a call object for the node. That call first finds the HUD's root, then the named
 * component on it, and last runs the operation.
 */
#include "guide/game/GameNodeOperations.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "game/battle/GamingPanel.h"
#include "game/battle/GamingPanel_SkillBtn.h"
#include "game/core/UIID.h"
#include "guide/core/ComponentFuncCall.h"
#include "guide/core/GuideArgs.h"
#include "guide/core/GuideNodeOperations.h"
#include "guide/core/UINodeFinder.h"
#include "tests/guide/core/GuideUITestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace GuideTest {
namespace {

using Fenmark::Game::GamingPanel;
using Fenmark::Game::GamingPanel_SkillBtn;
using Fenmark::Game::UIID;

// A battle HUD of three skill buttons ("water", "wood", "fire"), each with its full hint,
// reached as the tutorial's table reaches it: a finder of the HUD's root and the HUD's
// registered operation.
class GameNodeOperationsTest : public GuideUIFixture {
protected:
    void SetUp() override {
        GuideUIFixture::SetUp();
        // The panel's JSON names these components by type, so they must be registered before Open
        // builds it.
        Engine::ComponentRegistry& registry = Engine::ComponentRegistry::Get();
        GamingPanel::RegisterComponent(registry);
        GamingPanel_SkillBtn::RegisterComponent(registry);
        std::string buttons;
        for (const char* name : {"water", "wood", "fire"}) {
            if (!buttons.empty()) buttons += ",";
            // The reference is a path from the HUD's root with the component after the colon: for
            // "wood" it is "Skills/wood/FullHint:Image". Each button so points at its own hint,
            // which starts inactive.
            buttons += std::string(R"({ "name": ")") + name + R"(", "layer": 5, "rect": { "size": [150, 150] },
                "components": [ { "type": "Image" },
                                { "type": "GamingPanel_SkillBtn", "m_ImgFullHint": { "ref": "Skills/)" + name + R"(/FullHint:Image" } } ],
                "children": [ { "name": "FullHint", "active": false, "layer": 5, "rect": { "size": [150, 150] },
                                "components": [ { "type": "Image" } ] } ] })";
        }
        Write("UI/Panels/GamingPanel.json", R"({ "name": "GamingPanel", "layer": 5,
          "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0] },
          "components": [ { "type": "Canvas" }, { "type": "GraphicRaycaster" },
                          { "type": "GamingPanel", "m_TrsSkills": { "ref": "Skills:Transform" } } ],
          "children": [ { "name": "Skills", "layer": 5, "rect": { "size": [600, 150] }, "children": [)" +
                                                  buttons + "] } ] }");
        Halvern::UIDataTable::AddPanelData(UIID::GamingPanel, &typeid(GamingPanel), "GamingPanel", true, 0);
        Halvern::GameNodeOperations::Register();
        Open(static_cast<int>(UIID::GamingPanel));
        // Drops whatever building and opening the HUD logged, so the error count in the tests
        // covers the lookups alone.
        Log().Clear();
    }

    // Mirrors a table entry with three items: where to look, which component to expect there and
    // which operation to run. The finder gets a panel name without a path, so it yields the HUD's
    // root. The component can be replaced to try one the root does not have.
    static std::shared_ptr<Halvern::ComponentFuncCall> ReadySkill(const std::string& component = "GamingPanel") {
        auto finder = std::make_shared<Halvern::UINodeFinder>();
        finder->SetParam(Halvern::GuideParams{Engine::Value("GamingPanel")});
        auto call = std::make_shared<Halvern::ComponentFuncCall>();
        call->SetParam(Halvern::GuideParams{Halvern::GuideArg::Of(finder), Engine::Value(component),
                                            Engine::Value("ReadySkillButton")});
        return call;
    }
    static Engine::GameObject* Button(const std::string& name) {
        Halvern::AbstractPanel* hud = Mgr().FindPanel(static_cast<int>(UIID::GamingPanel));
        // Gives null both when the HUD is not open and when it has no button of that name, so
        // callers assert before using it.
        Engine::Transform* node = hud ? hud->GetTransform()->Find("Skills/" + name) : nullptr;
        return node ? node->GetGameObject() : nullptr;
    }
    // A hero's button shows (the battle fills it) with its energy bar full or not.
    static void Show(const std::string& name, bool isFull) {
        Engine::GameObject* button = Button(name);
        // A failed assertion leaves only this helper; the calling test goes on.
        ASSERT_NE(button, nullptr) << name;
        button->SetActive(true);
        button->GetTransform()->Find("FullHint")->GetGameObject()->SetActive(isFull);
    }
};

TEST_F(GameNodeOperationsTest, TheReadySkillButtonIsTheFirstShownButtonWithAFullBar) {
    struct Case {
        const char* what;
        bool water[2];  // shown, full
        bool wood[2];
        bool fire[2];
        const char* ready;  // nullptr: none
    };
    // Buttons are tried in their order under "Skills": water, wood, fire. With wood and fire both
    // charged the answer is wood. In the last case water's hint is on but the button itself is
    // hidden, and wood is shown without a full bar, so the search goes on to fire.
    const Case cases[] = {
        {"no hero yet", {false, false}, {false, false}, {false, false}, nullptr},
        {"bars still filling", {true, false}, {true, false}, {true, false}, nullptr},
        {"the second hero is charged", {true, false}, {true, true}, {true, false}, "wood"},
        {"two charged: the first in the HUD", {true, false}, {true, true}, {true, true}, "wood"},
        {"a hidden button's hint does not count", {false, true}, {true, false}, {true, true}, "fire"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All three buttons are set in every case, so nothing is left over from the case before.
        for (const auto& [name, state] : {std::pair{"water", c.water}, std::pair{"wood", c.wood}, std::pair{"fire", c.fire}}) {
            Engine::GameObject* button = Button(name);
            ASSERT_NE(button, nullptr);
            button->SetActive(state[0]);
            button->GetTransform()->Find("FullHint")->GetGameObject()->SetActive(state[1]);
        }
        Engine::Transform* found = ReadySkill()->FindNode(true);
        if (c.ready == nullptr) {
            EXPECT_EQ(found, nullptr);
        } else {
            ASSERT_NE(found, nullptr);
            EXPECT_EQ(found->GetGameObject()->GetName(), c.ready);
        }
    }
    // Finding no ready button is an ordinary answer while the bars fill, so the cases that expect
    // null must not log an error either.
    EXPECT_EQ(Log().Count(Engine::LogKind::kError), 0);
}

TEST_F(GameNodeOperationsTest, EveryListedOperationIsRegisteredAndAnotherComponentFindsNothing) {
    // Walks the published list, so a name added there without a registered operation fails here.
    for (const Halvern::GameNodeOperations::Name& name : Halvern::GameNodeOperations::Names()) {
        EXPECT_NE(Halvern::GuideNodeOperations::Find(name.component, name.operation), nullptr) << name.operation;
    }
    // With a charged button on show there is something to find, so the null below comes from the
    // component name and not from an empty HUD.
    Show("water", true);
    // The HUD's root holds no skill button itself: the operation is the HUD's only.
    EXPECT_EQ(ReadySkill("GamingPanel_SkillBtn")->FindNode(true), nullptr);
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, "Not Find Componment:GamingPanel_SkillBtn"));
}

}  // namespace
}  // namespace GuideTest
