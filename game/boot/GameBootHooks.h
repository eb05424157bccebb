#pragma once

#include <functional>

namespace Fenmark::Game {

class GameMgr;

// What the boot asks of the layers above the game (the SDK start-up, the ads, the install
// referrer, the country look-up, the cash-reward service and its small cash-out ladder, the
// guide). Each layer fills its slots once in its install call; an empty slot does nothing
// (a referrer that was never installed has not answered). Process-wide; main thread.
struct GameBootHooks {
    // --- services layer
    std::function<void()> sdkInit;                // SDKMgr::Init
    std::function<void()> initAllAdData;          // AdsMgr::InitAllAdData
    std::function<void()> preloadAllAd;           // AdsMgr::PreloadAllAd
    std::function<bool()> isInstallReferrerInit;  // InstallReferrerMgr::isInit
    std::function<bool()> isNonOrganicUser;       // InstallReferrerMgr::isNonOrganicUser
    // --- cash layer
    std::function<void()> countryInit;                // CountryMgr::Init
    std::function<void()> richOXInit;                 // RichOXMgr::Init
    std::function<void()> smallPaymentInit;           // SmallPaymentCtl::Init
    std::function<void(bool)> setSmallPaymentActive;  // SmallPaymentCtl::isActive
    // --- guide layer
    std::function<void(GameMgr&)> addGuideModule;  // the start process adds GuideModule
    std::function<void(GameMgr&)> startGuide;      // GuideModule::StartGuide
    std::function<void(GameMgr&)> startGuideTrack; // GuideModule::StartGuideTrack, once the save is loaded
    std::function<bool(int)> isGuideFinish;        // GuideMgr::IsGuideFinish
    std::function<void()> finishAllGuides;         // GuideMgr::SaveFinishGuideID for every guide row

    [[nodiscard]] static GameBootHooks& Get();
    // Every slot empty again (tests).
    static void Reset();

    // --- calls through the slots (nothing, or false, for an empty one)
    static void Call(const std::function<void()>& hook) {
        if (hook) hook();
    }
    [[nodiscard]] static bool Ask(const std::function<bool()>& hook) { return hook ? hook() : false; }
};

}  // namespace Fenmark::Game
