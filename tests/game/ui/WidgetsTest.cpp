/*
 * Builds each widget from JSON template text, drives it with injected touches and stepped frames,
 * and checks what the user would see and what the listeners hear. Template references such as
 * "Fill:Image" tie a component's field to a child's component, so child names and their order
 * matter to the tests, which fetch children by index. A touch or a changed property shows its
 * effect only after frames have been stepped. The aspect formula of the mask is called directly,
 * without a widget.
 */
#include "game/ui/AutoTranslate.h"
#include "game/ui/MusicButton.h"
#include "game/ui/MyMask.h"
#include "game/ui/PressAndHoldButton.h"
#include "game/ui/ShaderFinders.h"
#include "game/ui/ToggleButton.h"
#include "game/ui/ViewPropItem.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/res/AudioMgr.h"
#include "tests/game/ui/GameWidgetFixture.h"

#include <gtest/gtest.h>

namespace {

using Engine::GameObject;
using Fenmark::Game::PressAndHoldButton;

// Widgets built from template text on a full-screen canvas, pressed with injected touches.
class WidgetsTest : public GameUITest::GameWidgetFixture {
protected:
    // Presses the screen centre and keeps the finger down for `seconds` in 0.05 s frames.
    void PressFor(float seconds) {
        Input().Press(m_Centre);
        // The small slack keeps float rounding from adding a frame: 0.3 s gives exactly 6 frames
        // of 0.05 s and 1.0 s gives 20.
        for (float t = 0; t < seconds - 1e-4f; t += 0.05f) Step(0.05f);
    }
    const Engine::Vector2 m_Centre{540, 960};
};

// A 200 x 100 press-and-hold button in the middle of the screen at scale 2, with a fill.
constexpr const char* kHoldButton = R"({
  "name": "Hold", "layer": 5, "rect": { "size": [200, 100] }, "transform": { "scale": [2, 2, 1] },
  "components": [
    { "type": "Image", "sprite": "common/button" },
    { "type": "PressAndHoldButton", "m_ImgFill": { "ref": "Fill:Image" }, "m_SprDisable": "common/box" }
  ],
  "children": [ { "name": "Fill", "layer": 5, "rect": { "size": [200, 20] },
                  "components": [ { "type": "Image", "raycastTarget": false, "imageType": "Filled" } ] } ]
})";

// Tally of the three events of one press-and-hold button. The listeners write to it by reference,
// so it must outlive every press on that button.
struct HoldCounts {
    int holds = 0, clicks = 0, ups = 0;
};

// Hooks all three events up to the given counters and returns the button. The counters are
// captured by reference; pass an object that lives until the button is destroyed or no longer
// pressed.
PressAndHoldButton* Listen(GameObject* go, HoldCounts& counts) {
    auto* button = go->GetComponent<PressAndHoldButton>();
    button->onHoldEnough.AddListener([&counts](GameObject*) { ++counts.holds; });
    button->onClick.AddListener([&counts](GameObject*) { ++counts.clicks; });
    button->onPointerUp.AddListener([&counts] { ++counts.ups; });
    return button;
}

// A hold completes after 0.4 s, so 0.3 s stays below it and 1.0 s would have room for two; the
// second case therefore also proves that the hold does not repeat while the finger stays down.
TEST_F(WidgetsTest, PressAndHoldCountsShortAndLongPressesOnTheClock) {
    struct Case {
        const char* name;
        float seconds;
        int holds;
    } cases[] = {{"short press: a release and a click, no hold", 0.3f, 0},
                 {"long press: exactly one hold while the finger stays", 1.0f, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* go = Build(kHoldButton);
        HoldCounts counts;
        PressAndHoldButton* button = Listen(go, counts);
        auto* fill = go->GetTransform()->GetChild(0)->GetGameObject()->GetComponent<Engine::Image>();
        Step();
        PressFor(c.seconds);
        EXPECT_EQ(counts.holds, c.holds);
        EXPECT_EQ(counts.clicks, 0);
        // The button stops reporting a pressed pointer once its hold has completed, although the
        // finger is still on the screen.
        EXPECT_TRUE(button->isPointDown() == (c.holds == 0));
        if (c.holds == 0) {
            // After 0.3 s the fill should be near 0.3 / 0.4 = 0.75. One 0.05 s frame is worth
            // 0.125, so the tolerance of 0.15 allows the count to start a frame early or late.
            EXPECT_NEAR(fill->GetFillAmount(), c.seconds / 0.4f, 0.15f);
        }
        // Pressed scale until the lift, also after a completed hold.
        EXPECT_FLOAT_EQ(go->GetTransform()->GetLocalScale().x, 2 * 0.95f);
        Input().Release(m_Centre);
        Step();
        EXPECT_EQ(counts.ups, 1);
        // The click comes with the lift in both cases: a completed hold does not swallow it, and
        // the lift adds no further hold.
        EXPECT_EQ(counts.clicks, 1);
        EXPECT_EQ(counts.holds, c.holds);
        EXPECT_FLOAT_EQ(go->GetTransform()->GetLocalScale().x, 2.0f);
        EXPECT_FLOAT_EQ(fill->GetFillAmount(), 0.0f);
        // Removed inside the loop, because the next case builds the same button on the same spot
        // and its touches must not meet the old one.
        Engine::Object::Destroy(go);
        Step();
    }
}

TEST_F(WidgetsTest, PressAndHoldShowsItsDisabledLookAndIgnoresPresses) {
    GameObject* go = Build(kHoldButton);
    HoldCounts counts;
    PressAndHoldButton* button = Listen(go, counts);
    auto* image = go->GetComponent<Engine::Image>();
    Step();
    button->interactable = false;
    // The sprite follows the interactable flag on a frame, not in the assignment, so a Step is
    // needed before each look at it.
    Step();
    EXPECT_EQ(image->GetSprite()->name, "box");
    PressFor(1.0f);
    Input().Release(m_Centre);
    Step();
    // The counters only go up, so a sum of zero means that none of the three events fired during a
    // press long enough for a hold.
    EXPECT_EQ(counts.holds + counts.clicks + counts.ups, 0);
    EXPECT_FLOAT_EQ(go->GetTransform()->GetLocalScale().x, 2.0f);
    button->interactable = true;
    Step();
    EXPECT_EQ(image->GetSprite()->name, "button");
}

TEST_F(WidgetsTest, ToggleButtonSlidesItsBarAndTellsTheHandlers) {
    GameObject* go = Build(R"({
      "name": "Switch", "layer": 5, "rect": { "size": [100, 50] },
      "components": [ { "type": "Image" }, { "type": "Toggle", "isOn": false },
                      { "type": "ToggleButton", "m_Toggle": { "ref": ":Toggle" }, "m_Bar": { "ref": "Bar:Transform" } } ],
      "children": [ { "name": "Bar", "layer": 5, "rect": { "size": [50, 50] }, "components": [ { "type": "Image" } ] } ]
    })");
    auto* button = go->GetComponent<Fenmark::Game::ToggleButton>();
    Engine::Transform* bar = go->GetTransform()->GetChild(0);
    // A 50 wide bar in a 100 wide switch has (100 - 50) / 2 = 25 to either side of the centre: off
    // rests at -25, on at +25.
    EXPECT_FLOAT_EQ(bar->GetLocalPosition().x, -25.0f);
    std::vector<bool> heard;
    button->EventHandler.Add([&heard](bool isOn) { heard.push_back(isOn); });
    button->Toggle()->SetIsOn(true);
    // Handlers are told inside SetIsOn, before any frame runs; only the bar needs time to slide.
    EXPECT_EQ(heard, std::vector<bool>{true});
    // The slide is over after 0.2 s; the short extra frame lets it settle on its end position
    // before the exact comparison.
    Step(0.2f);
    Step(0.01f);
    EXPECT_FLOAT_EQ(bar->GetLocalPosition().x, 25.0f);
    // A click flips it back.
    Input().TapAt(m_Centre);
    StepFrames(20);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    EXPECT_FLOAT_EQ(bar->GetLocalPosition().x, -25.0f);
}

TEST_F(WidgetsTest, MusicButtonFlipsItsChannelOnReleaseAndOtherTypesDoNothing) {
    Halvern::AudioMgr* audio = Halvern::AudioMgr::S();
    ASSERT_NE(audio, nullptr);
    // The sound and music switches belong to the shared audio manager, so the test starts from
    // both on and restores them at the end for the tests that follow.
    audio->SetIsSoundEnable(true);
    audio->SetIsMusicEnable(true);
    GameObject* go = Build(R"({
      "name": "Music", "layer": 5, "rect": { "size": [100, 100] },
      "components": [ { "type": "Image" }, { "type": "Button" },
                      { "type": "MusicButton", "m_ImgOn": { "ref": "On:Image" }, "m_ImgOff": { "ref": "Off:Image" } } ],
      "children": [ { "name": "On", "layer": 5, "components": [ { "type": "Image", "raycastTarget": false } ] },
                    { "name": "Off", "layer": 5, "components": [ { "type": "Image", "raycastTarget": false } ] } ]
    })");
    auto* button = go->GetComponent<Fenmark::Game::MusicButton>();
    GameObject* on = go->GetTransform()->GetChild(0)->GetGameObject();
    GameObject* off = go->GetTransform()->GetChild(1)->GetGameObject();
    Step();
    // The cases build on each other and must keep their order. Type 0 changes nothing, type 2
    // turns the sound off, then type 1 turns the music off while the sound stays off from the case
    // before.
    struct Case {
        int type;
        bool sound, music;
    } cases[] = {{0, true, true}, {2, false, true}, {1, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // The same button is given a new type each time, so a repeated init has to replace the
        // channel it flips.
        button->init(c.type);
        Input().TapAt(m_Centre);
        StepFrames(3);
        EXPECT_EQ(audio->isSoundEnable(), c.sound);
        EXPECT_EQ(audio->isMusicEnable(), c.music);
    }
    // The last tap left the music off for a type 1 button, so only the "Off" picture may show.
    EXPECT_FALSE(on->IsActiveSelf());
    EXPECT_TRUE(off->IsActiveSelf());
    audio->SetIsSoundEnable(true);
    audio->SetIsMusicEnable(true);
}

TEST_F(WidgetsTest, ViewPropItemShowsTheCountTheTextOrTheCost) {
    GameObject* go = Build(R"({
      "name": "Cell", "layer": 5, "rect": { "size": [120, 120] },
      "components": [ { "type": "ViewPropItem", "m_TxtNum": { "ref": "Num:Text" }, "m_ImgIcon": { "ref": "Icon:Image" } } ],
      "children": [ { "name": "Icon", "layer": 5, "components": [ { "type": "Image" } ] },
                    { "name": "Num", "layer": 5, "components": [ { "type": "Text" } ] } ]
    })");
    auto* cell = go->GetComponent<Fenmark::Game::ViewPropItem>();
    auto* text = go->GetTransform()->GetChild(1)->GetGameObject()->GetComponent<Engine::Text>();
    // An explicit text replaces both prefix and count on the label; without one the label is the
    // prefix followed by the count, negative numbers included. The stored count stays as given
    // either way, so propNum is 3 even while the label reads "finish all guide".
    struct Case {
        const char* prefix;
        int count;
        const char* text;
        const char* shown;
    } cases[] = {{"", -5, "", "-5"}, {"x", 5000, "", "x5000"}, {"x", 3, "finish all guide", "finish all guide"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        cell->Init(103, c.count, nullptr, c.prefix, Fenmark::Game::ViewPropItem::IconType::Big, c.text);
        EXPECT_EQ(text->GetText(), c.shown);
        EXPECT_EQ(cell->propNum(), c.count);
    }
    // No button in this cell: the click is refused with the error.
    cell->AddClick([] {});
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, "btn为null,请检查赋值"));
}

// A screen whose width/height is below the reference 0.84656084 is corrected by reference /
// aspect: 720 x 1280 is 0.5625 and gives 0.84656084 / 0.5625 = 1.50499. At 1080 x 1200 the aspect
// is 0.9, wider than the reference, and the correction stays at 1 instead of dropping below it.
TEST_F(WidgetsTest, MyMaskCorrectsForScreensNarrowerThanItsReference) {
    struct Case {
        int width, height;
        float correction;
    } cases[] = {{720, 1280, 1.50499f}, {1080, 1200, 1.0f}, {1080, 2340, 0.84656084f / (1080.0f / 2340.0f)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        EXPECT_NEAR(Fenmark::Game::MyMask::AspectCorrection(c.width, c.height), c.correction, 1e-4f);
    }
}

TEST_F(WidgetsTest, AutoTranslateWithoutTextOrImageSaysSo) {
    Build(R"({ "name": "Bare", "layer": 5, "components": [ { "type": "AutoTranslate", "m_Key": "hello" } ] })");
    // The message ends with the object's name, which is how a faulty asset is found from the log.
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, "Not Find Text Or Image Componment On:Bare"));
}

// Effect and panel assets may carry the two shader markers; they load and do nothing.
TEST_F(WidgetsTest, AssetsMayCarryTheShaderMarkers) {
    // Cleared so that the last check sees only errors raised while this object is built.
    Log().Clear();
    Engine::GameObject* go = Build(
        R"({ "name": "Fx", "layer": 5, "components": [ { "type": "CustomShaderFinder" }, { "type": "SkeletonUIShaderFinder" } ] })");
    ASSERT_NE(go, nullptr);
    EXPECT_NE(go->GetComponent<Fenmark::Game::CustomShaderFinder>(), nullptr);
    EXPECT_NE(go->GetComponent<Fenmark::Game::SkeletonUIShaderFinder>(), nullptr);
    EXPECT_FALSE(Log().Contains(Engine::LogKind::kError, "Fx"));
}

}  // namespace
