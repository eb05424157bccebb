// The stamina panel and its store in the booted game, on the headless clock.
#include "tests/game/boot/MetaScreensFixture.h"

#include "engine/base/WallClock.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/core/DateFormatHelper.h"
#include "framework/ui/UIMgr.h"
#include "game/meta/StaminaStoreGemItem.h"
#include "game/meta/StaminaStoreVIPItem.h"

#include <string>
#include <vector>

#ifdef FM_BUILD_PACKAGE

namespace Fenmark::Game::Testing {
namespace {

// The home screen with float messages recorded; frames of one second move the wall clock too.
class StaminaPanelTest : public MetaScreensFixture {
protected:
    void SetUp() override {
        MetaScreensFixture::SetUp();
        // The sink captures this fixture; TearDown removes it while the fixture still exists.
        GameData::SetMessageSinkForTest([this](const std::string& text) { m_Messages.push_back(text); });
    }
    void TearDown() override {
        GameData::SetMessageSinkForTest(nullptr);
        MetaScreensFixture::TearDown();
    }
    // The ASSERT returns only from this helper, so a panel that does not open fails the test but
    // does not stop the caller. Settling takes time on the clock, which the countdown test has to
    // allow for.
    void OpenPanel() {
        Halvern::UIMgr::S()->OpenTopPanel(UIID::StaminaPanel);
        ASSERT_TRUE(RunUntil([] { return IsPanelOpen(UIID::StaminaPanel); }, 60));
        Settle();
    }
    // Moves the wall clock and the frame clock together, one second per pass. The frame is a
    // millisecond longer than the second, so a one-second timer is passed in each frame and not
    // narrowly missed through rounding.
    void Seconds(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            Engine::WallClock::AdvanceForTest(1.0);
            Step(1.001f, 1.001f);
        }
    }
    static std::string TextAt(const std::string& path) {
        Engine::GameObject* go = Engine::GameObject::Find("StaminaPanel/Box/" + path);
        const Engine::Text* text = go ? go->GetComponent<Engine::Text>() : nullptr;
        return text ? text->GetText() : "<none>";
    }
    // -1 marks a missing slider, a value that no share of stamina to its cap can have.
    static float SliderValue() {
        Engine::GameObject* go = Engine::GameObject::Find("StaminaPanel/Box/Progress/Slider");
        return go ? go->GetComponent<Engine::Slider>()->GetValue() : -1.f;
    }
    // Buys through a real tap on the gem entry, so the button and its handler are tested along
    // with the purchase.
    void Buy() {
        ASSERT_TRUE(Input().Tap("StaminaPanel/Box/Entries/Gem/Go"));
        StepFrames(2);
    }
    std::vector<std::string> m_Messages;
};

TEST_F(StaminaPanelTest, TheValueSliderAndCountdownFollowTheStamina) {
    // The stamina is set and the recovery restarted before the panel opens, so the first text
    // shown already comes from known values. Stopping first drops the countdown that the boot may
    // have started.
    Data().staminaData.stamina = 7;
    StaminaMgr::S().StopAutoRecover();
    StaminaMgr::S().StartAutoRecover(342);
    OpenPanel();
    EXPECT_EQ(TextAt("Progress/Value"), "7/12");
    EXPECT_FLOAT_EQ(SliderValue(), 7.f / 12.f);
    // 342 s would read 05:42. One whole second has gone when the panel has settled, which leaves
    // 341 s, or 05:41; the two seconds below bring it to 339 s, or 05:39.
    EXPECT_EQ(TextAt("Progress/Hint"), "05:41") << "342 s less the 1.5 s of the opening";
    Seconds(2);
    EXPECT_EQ(TextAt("Progress/Hint"), "05:39");
    EXPECT_EQ(TextAt("Progress/Hint"),
              Halvern::DateFormatHelper::FormatTime(StaminaMgr::S().GetLeftTime(), false)) << "in step with the manager";
    EXPECT_EQ(TextAt("Entries/Gem/Title"), "Use Gem");
    EXPECT_EQ(TextAt("Entries/Gem/Desc"), "Left: 3/3");
    EXPECT_EQ(TextAt("Entries/Gem/Go/Label"), "x30");
    EXPECT_EQ(TextAt("Entries/Wheel/Title"), "Go Lucky Wheel");
    EXPECT_EQ(Engine::GameObject::Find("StaminaPanel/Box/Entries/Friend"), nullptr) << "the friend entry is never seen";

    // A purchase past the cap stops the recovery: the countdown shows 00:00.
    Data().currencyData.diamond = 30;
    // Five stamina and a purchase of 12 make 17, over the cap of 12. The 30 diamonds are exactly
    // the first price, so the purchase just succeeds.
    Data().staminaData.stamina = 5;
    Buy();
    EXPECT_EQ(Data().staminaData.stamina, 17);
    EXPECT_EQ(TextAt("Progress/Value"), "17/12");
    // 17/12 is more than 1, but the slider stays at its full end while the text shows the real
    // numbers.
    EXPECT_FLOAT_EQ(SliderValue(), 1.f);
    EXPECT_EQ(TextAt("Progress/Hint"), "00:00");
    // Two more seconds prove that the countdown stays at zero and neither goes below it nor starts
    // again.
    Seconds(2);
    EXPECT_EQ(TextAt("Progress/Hint"), "00:00");

    ASSERT_TRUE(Input().Tap("StaminaPanel/Box/Entries/VIP/Go"));
    StepFrames(2);
    EXPECT_EQ(m_Messages.back(), "System is not enabled! Please wait!");
    ASSERT_TRUE(Input().Tap("StaminaPanel/Box/Entries/Wheel/Go"));
    // The wheel opens over the stamina panel, which stays open below it.
    ASSERT_TRUE(RunUntil([] { return IsPanelOpen(UIID::TurntablePanel); }, 60));
    EXPECT_TRUE(IsPanelOpen(UIID::StaminaPanel));
}

TEST_F(StaminaPanelTest, GemPurchasesRiseInPriceStopAtThreeAndComeBackAfterTheDailyReset) {
    // One row per touch, run in order on the same save. The desc and label are those seen after
    // the touch, so they already tell the remaining chances and the price of the next purchase.
    struct Step {
        const char* what;
        int diamondsBefore;  // -1: as the last step left them
        bool nextDay;
        int staminaGain;
        int diamondsAfter;
        const char* desc;
        const char* label;
        const char* message;  // "" for none
    };
    const Step steps[] = {
        {"first, 30 gems", 200, false, 12, 170, "Left: 2/3", "x50", ""},
        {"second, 50 gems", -1, false, 12, 120, "Left: 1/3", "x80", ""},
        {"third, 80 gems", -1, false, 12, 40, "Left: 0/3", "x80", ""},
        {"a fourth touch", -1, false, 0, 40, "Left: 0/3", "x80", "No Chance Left"},
        {"the next day starts at 30 again", 100, true, 12, 70, "Left: 2/3", "x50", ""},
        {"second of the day", -1, false, 12, 20, "Left: 1/3", "x80", ""},
        {"too few gems for the third", -1, false, 0, 20, "Left: 1/3", "x80", "Gems Not Enough"},
    };
    // Already above the cap of 12, so the gains of 12 also show that purchases are not cut off at
    // the cap: three of them lead from 20 to 56.
    Data().staminaData.stamina = 20;
    OpenPanel();
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        if (s.nextDay) {
            // Moves the clock by 24 hours, then runs the daily reset directly. The panel is closed
            // and opened again so that it reads the new day's count and price.
            Engine::WallClock::AdvanceForTest(86400.0);
            Data().ResetDailyParams();
            Halvern::UIMgr::S()->ClosePanelAsUIID(UIID::StaminaPanel);
            StepFrames(5);
            OpenPanel();
        }
        // Set after the reset, so the row's amount is what the purchase sees. With -1 the amounts
        // chain: 100 - 30 leaves 70, then 70 - 50 leaves 20, too little for the 80 of the third.
        if (s.diamondsBefore >= 0) Data().currencyData.diamond = s.diamondsBefore;
        // Read after any change of day, so stamina gained in between does not count as part of the
        // purchase.
        const int stamina = Data().staminaData.stamina;
        m_Messages.clear();
        Buy();
        EXPECT_EQ(Data().staminaData.stamina - stamina, s.staminaGain);
        EXPECT_EQ(Data().currencyData.diamond, s.diamondsAfter);
        EXPECT_EQ(TextAt("Entries/Gem/Desc"), s.desc);
        EXPECT_EQ(TextAt("Entries/Gem/Go/Label"), s.label);
        EXPECT_EQ(m_Messages.empty() ? std::string() : m_Messages.back(), s.message);
    }
}

}  // namespace
}  // namespace Fenmark::Game::Testing

#endif  // FM_BUILD_PACKAGE
