#pragma once

#include "game/boot/MetaLoopRun.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class HeadlessDriver;
class HeadlessInput;
}

namespace Fenmark::Game {

// The whole game headless, every layer installed over the platform stand-ins and their
// default answers (the permissions granted a second late, the referrer calling the install a
// campaign one from its own thread): the boot through those answers, a list of steps played
// through the panels by taps (the first day of the meta loop, a rewarded ad through the ad
// displayer and the network's placeholder ad, the first small cash-out through the review
// and the payout form), then a quit and a start again over the same data folder. For the
// end-to-end test and its benchmark. Main thread only.
class GameEndToEndRun {
public:
    struct Step {
        std::string name;
        std::function<bool()> run;  // false when it stuck; problem() says where
    };

    explicit GameEndToEndRun(Engine::HeadlessDriver& driver);
    ~GameEndToEndRun();
    GameEndToEndRun(const GameEndToEndRun&) = delete;
    GameEndToEndRun& operator=(const GameEndToEndRun&) = delete;

    // What a new process has before its first frame: the layers above the game installed, the
    // platform stand-ins with their default answers. The cash-reward service's stand-in is the
    // server and the recorder the outside world: both outlive the process.
    static void StartProcess();
    // The running game quits (its save and preferences written on the way out) and a new
    // process starts over the same data folder; the caller opens the first scene.
    static void Restart(Engine::HeadlessDriver& driver);
    // What the process-wide services of the layers above the game hold for one process
    // (ads, analytics and platform SDKs, the cash-reward manager, the ladder, the boot's
    // hooks and the start-up tables they bring), forgotten as a new process starts.
    static void ForgetProcessServices();
    // The process and the outside world gone: the stand-ins' threads stopped, their state and
    // every service's forgotten (tests, before their world goes).
    static void EndForTest();

    // From the first scene to the home screen: the logo waits for the permission and the
    // referrer answers; the cash-reward service signed in and its ladder shown.
    bool BootToHome();

    // The first day, in order: the tutorial followed by the bot (its first fights seeded as
    // the tutorial's own test seeds them), the meta loop's steps from the first level played
    // again, the rewarded ad, the first cash-out tier.
    [[nodiscard]] std::vector<Step> FirstDay(int seed);
    // Runs the steps in order up to the first that sticks; problem() then reads
    // "<step>: <where>".
    bool Run(const std::vector<Step>& steps);

    // A summon with no stone left, paid by a rewarded video: the displayer opens the network's
    // placeholder ad, its close button is tapped once the countdown allows, the summon's reveal.
    bool WatchRewardedAd();
    // The hub's cash-out button, the ladder's claim on the first tier, the review (five
    // stars, confirmed), the payout form filled with `account` and confirmed, its success
    // card and the ladder closed.
    bool CashOutFirstTier(const std::string& account);

    MetaLoopRun& loop() { return m_Loop; }
    [[nodiscard]] int rewardedAds() const { return m_RewardedAds; }  // rewards of watched videos
    [[nodiscard]] const std::string& problem() const { return m_Problem; }

private:
    bool Fail(std::string problem);
    // The network's ad screen over the game: its close tapped once the countdown allows;
    // true while one shows.
    bool CloseAdScreen();
    // Any ad screen over the game closed, as the player does once its countdown allows.
    bool DismissAdScreen();
    bool TapWhenShown(const std::string& path, int maxFrames = MetaLoopRun::kScreenFrames);
    bool WaitPanel(int id, bool isOpen, int maxFrames = MetaLoopRun::kScreenFrames);
    void Settle(int frames = 30);

    Engine::HeadlessDriver& m_Driver;
    MetaLoopRun m_Loop;
    std::unique_ptr<Engine::HeadlessInput> m_Input;
    int m_RewardedAds = 0;
    std::string m_Problem;
    struct Listener;
    std::unique_ptr<Listener> m_Listener;
};

}  // namespace Fenmark::Game
