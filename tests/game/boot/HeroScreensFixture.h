#pragma once

#include "tests/game/boot/BootFixture.h"

#include "engine/backend/headless/HeadlessInput.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "framework/core/CustomExtensions.h"
#include "framework/core/ServiceHooks.h"
#include "game/meta/BoxBase.h"
#include "game/save/FriendSaveData.h"
#include "game/save/FriendsSaveDatas.h"
#include "game/save/GameData.h"
#include "game/save/PlayerInfoMgr.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#ifdef FM_BUILD_PACKAGE

namespace Fenmark::Game::Testing {

// Analytics as the hub gets it: "Friendlvup 1" or "Friendlvup 1 +attribution".
class RecordingHeroAnalytics : public Halvern::IAnalyticsHook {
public:
    void CustomEvent(const std::string& eventName, const std::string& tag) override {
        events.push_back(eventName + " " + tag);
    }
    void CustomEventWithAttribution(const std::string& eventName, const std::string& tag) override {
        events.push_back(eventName + " " + tag + " +attribution");
    }
    std::vector<std::string> events;
};

// An ad layer a test scripts: ready or not, and the shown ad's end kept until the test
// finishes it (watched to the end or skipped).
class ScriptedAds : public Halvern::IAdHook {
public:
    bool IsAdReady(const std::string& adInterface) override { return adInterface.starts_with("Reward") ? isRewardReady : isInterReady; }
    bool IsMixViewAdReady(const std::string& /*placementId*/) override { return false; }
    void Show(Halvern::AdShowRequest request, const std::string& tag) override {
        shown.push_back(tag + "@" + request.placementId);
        pending.push_back(std::move(request.onResult));
    }
    // Ends the oldest ad still showing.
    void Finish(bool isRewarded) {
        if (pending.empty()) return;
        auto end = std::move(pending.front());
        pending.erase(pending.begin());
        end(Halvern::AdShowOutcome{true, isRewarded, false, {}});
    }
    bool isRewardReady = true;
    bool isInterReady = true;
    std::vector<std::string> shown;  // "tag@placement"
    std::vector<std::function<void(const Halvern::AdShowOutcome&)>> pending;
};

// The booted game over the shipped tables (its 15 heroes, their models and skills), with
// the hero and reward events recorded in order with their arguments ("OnRefreshFriendLv 1"),
// float messages, analytics and ads scripted.
class HeroScreensFixture : public BootFixture {
protected:
    void SetUp() override {
        BootFixture::SetUp();
        (void)Halvern::FileMgr::ResetInstance();  // the shipped tables only
        Halvern::ServiceHooks::SetAnalytics(&m_Analytics);
        Halvern::ServiceHooks::SetAds(&m_Ads);
        GameData::SetMessageSinkForTest([this](const std::string& text) { m_Messages.push_back(text); });
        ASSERT_TRUE(BootOrganicToHome());
        StepFrames(10);
        for (EventID id : Watched()) Halvern::EventSystem::S().Register(id, m_Watch);
    }
    void TearDown() override {
        for (EventID id : Watched()) Halvern::EventSystem::S().UnRegister(id, m_Watch);
        GameData::SetMessageSinkForTest(nullptr);
        Halvern::ServiceHooks::SetAnalytics(nullptr);
        Halvern::ServiceHooks::SetAds(nullptr);
        BoxBase::SetOrganicCheck(nullptr);
        BootFixture::TearDown();
    }

    static GameData& Data() { return *PlayerInfoMgr::data(); }
    static FriendSaveData& Hero(int id) {
        Data().friendsDatas.AddNewFriend(id);
        return *Data().friendsDatas.GetFriendSaveData(id);
    }
    // Sets a hero's level and star level (granting it first), and the purse.
    static FriendSaveData& SetHero(int id, int lv, int starLv) {
        FriendSaveData& hero = Hero(id);
        hero.lv = lv;
        hero.starLv = starLv;
        Data().friendsDatas.CheckStarLv(hero);
        return hero;
    }
    static void SetCoins(int coins) {
        Data().currencyData.maxCoin = std::max(Data().currencyData.maxCoin, coins);
        Data().currencyData.coin = coins;
    }
    Engine::HeadlessInput& Input() {
        if (!m_Input) m_Input = std::make_unique<Engine::HeadlessInput>(Driver());
        return *m_Input;
    }
    template <class P>
    P* Open(UIID id, const Halvern::EventParam& args = {}) {
        Halvern::UIMgr::S()->OpenTopPanel(id, nullptr, args);
        RunUntil([id] { return IsPanelOpen(id); }, 60);
        return dynamic_cast<P*>(FindPanel(id));
    }
    // A node of an open panel by its path under the panel's root, active or not.
    static Engine::GameObject* At(UIID id, std::string_view path) {
        Halvern::AbstractPanel* panel = FindPanel(id);
        Engine::Transform* t = panel ? panel->GetTransform()->Find(path) : nullptr;
        return t ? t->GetGameObject() : nullptr;
    }
    template <class T>
    static T* At(UIID id, std::string_view path) {
        Engine::GameObject* go = At(id, path);
        return go ? go->GetComponent<T>() : nullptr;
    }
    // Runs frames of dt seconds, game and real, for the given seconds.
    void RunFor(float seconds, float dt = 0.05f) {
        for (float t = 0.f; t < seconds - 1e-4f; t += dt) Step(dt);
    }
    // Waits out show and hide animations.
    void Settle() { StepFrames(30, 0.05f); }
    void ClearRecords() {
        m_Events.clear();
        m_Messages.clear();
        m_Analytics.events.clear();
    }

    static std::vector<EventID> Watched() {
        return {EventID::OnFriendLvUp,     EventID::OnRefreshFriendLv,       EventID::OnRefreshTopPanel,
                EventID::OnRefreshFriends, EventID::OnRefreshFriendStar,     EventID::OnTaskTrigger,
                EventID::OnCloseFriendsExchange, EventID::OnRefreshMenuButton, EventID::OnChapterEnter,
                EventID::OnRefreshRedPoint};
    }
    void OnWatched(int key, const Halvern::EventParam& args) {
        std::string text = Engine::EnumName(static_cast<EventID>(key));
        for (const Engine::Value& v : args) text += " " + v.ToString();
        m_Events.push_back(text);
    }

    std::vector<std::string> m_Events;
    std::vector<std::string> m_Messages;
    RecordingHeroAnalytics m_Analytics;
    ScriptedAds m_Ads;
    std::unique_ptr<Engine::HeadlessInput> m_Input;

private:
    Halvern::OnEvent m_Watch{this, &HeroScreensFixture::OnWatched};
};

}  // namespace Fenmark::Game::Testing

#endif  // FM_BUILD_PACKAGE
