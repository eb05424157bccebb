/*
 * Clicks buttons and checks which sound, if any, each click starts, by looking for live audio
 * units created after the click. Sound ids act as the marker: a probe sound started just before
 * the click gives the current id, and the ids right after it are searched. The click switch and
 * the default sound are static settings of the button class, so they are put back when a test
 * ends.
 */
#include "framework/res/SoundButton.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "framework/res/AudioMgr.h"
#include "framework/res/AudioUnit.h"
#include "framework/res/ButtonSoundCompo.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The sound each kind of click button starts, if any (read back from the live units).
class SoundButtonTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Halvern::AudioMgr::S();
    }
    void TearDown() override {
        // Both settings are static and would carry over into later tests; the table's last row,
        // for one, leaves a default sound set.
        Halvern::SoundButton::SetEnableSoundButton(true);
        Halvern::SoundButton::SetDefaultClickSound("");
        EngineTest::TearDown();
    }
    // Tries the nine ids after idBefore and returns the name of the first live unit: with idBefore
    // 7 it looks at 8 to 16. Ids without a unit are skipped, and an empty string means that
    // nothing was found.
    static std::string LastStartedSound(int idBefore) {
        for (int id = idBefore + 1; id < idBefore + 10; ++id) {
            if (Halvern::AudioUnit* unit = Halvern::AudioUnit::GetAudioUnitByID(id)) return unit->audioName();
        }
        return "";
    }
    static int NextIdProbe() {
        // Ids only grow: a throw-away sound tells where the counter is.
        const int id = Halvern::AudioMgr::S()->PlaySound("probe");
        // The search begins one past this id, so the probe itself is never taken for the sound of
        // a click.
        Halvern::AudioMgr::S()->Stop(id);
        return id;
    }
};

TEST_F(SoundButtonTest, ClickSoundFollowsTheSwitchesAndTheDefault) {
    struct Case {
        const char* what;
        bool classSwitch, buttonSwitch;
        std::string own, fallback, expected;
    } cases[] = {
        {"own sound", true, true, "Resources/Sounds/own", "Resources/Sounds/click", "Resources/Sounds/own"},
        {"default sound", true, true, "", "Resources/Sounds/click", "Resources/Sounds/click"},
        {"no sound at all", true, true, "", "", ""},
        {"class switch off", false, true, "Resources/Sounds/own", "Resources/Sounds/click", ""},
        {"button switch off", true, false, "Resources/Sounds/own", "Resources/Sounds/click", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* button = Engine::GameObject::Create("Ok")->AddComponent<Halvern::SoundButton>();
        int clicks = 0;
        button->onClick.AddListener([&clicks] { ++clicks; });
        button->SetClickSound(c.own);
        button->SetIsSoundEnable(c.buttonSwitch);
        Halvern::SoundButton::SetEnableSoundButton(c.classSwitch);
        Halvern::SoundButton::SetDefaultClickSound(c.fallback);
        // Probed as the last step before the click, so that a sound found later can be put down to
        // the click.
        const int before = NextIdProbe();
        Engine::PointerEventData click;
        button->OnPointerClick(click);
        EXPECT_EQ(clicks, 1);  // the click itself always happens
        EXPECT_EQ(LastStartedSound(before), c.expected);
    }
}

TEST_F(SoundButtonTest, SoundCompoListensOnlyWhileEnabled) {
    Engine::GameObject* go = Engine::GameObject::Create("Close");
    auto* button = go->AddComponent<Engine::Button>();
    auto* compo = go->AddComponent<Halvern::ButtonSoundCompo>();
    compo->soundName = "Resources/Sounds/close";
    int before = NextIdProbe();
    button->Press();
    EXPECT_EQ(LastStartedSound(before), "Resources/Sounds/close");
    compo->SetEnabled(false);
    // A new probe is needed here: from the old id the search could find the sound of the first
    // press again.
    before = NextIdProbe();
    button->Press();
    EXPECT_EQ(LastStartedSound(before), "");
}

}  // namespace
