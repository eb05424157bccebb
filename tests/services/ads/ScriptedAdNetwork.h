#pragma once

#include "services/ads/AdBannerHandler.h"
#include "services/ads/AdFullScreenHandler.h"
#include "services/ads/AdMixHandler.h"
#include "services/ads/AdsMgr.h"
#include "services/ads/IAdAdapter.h"
#include "services/ads/TDAdConfigTable.h"
#include "services/config/AbstractSDKAdapter.h"

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Halvern::Testing {

// A scripted ad network under the class name the ads manager looks up: its handlers note
// every load and show request, accept them as scripted, and answer only when a test says
// so (Loaded, Fail, Close ... on any thread). Every handler it made is listed in order.
class ScriptedAdNetwork {
public:
    struct Script {
        bool isAcceptingLoads = true;
        bool isAcceptingShows = true;
        int platformScore = 0;
        bool isAcceptingInit = true;
    };

    static Script& script() {
        static Script s_Script;
        return s_Script;
    }
    // "load:<row>", "show:<row>", "hide:<row>", "refresh:<row>" in call order (main thread).
    static std::vector<std::string>& journal() {
        static std::vector<std::string> s_Journal;
        return s_Journal;
    }
    static std::vector<AdHandler*>& handlers() {
        static std::vector<AdHandler*> s_Handlers;
        return s_Handlers;
    }
    static void Reset() {
        script() = Script{};
        journal().clear();
        handlers().clear();
    }
    static void Note(const char* what, const AdHandler& handler) {
        journal().push_back(std::string(what) + ":" + std::string(handler.adConfig() ? handler.adConfig()->id() : ""));
    }
};

// The network side of one unit: whether it holds an ad.
template <class Base>
class ScriptedHandler : public Base {
public:
    [[nodiscard]] bool isAdReady() const override { return m_IsNetworkReady; }
    // The network's answers, as it would send them (any thread).
    void Loaded() {
        m_IsNetworkReady = true;
        this->HandleOnAdLoaded();
    }
    void Fail(std::optional<std::string> message) {
        m_IsNetworkReady = false;
        this->HandleOnAdFailedToLoad(std::move(message));
    }
    void SetNetworkReady(bool isReady) { m_IsNetworkReady = isReady; }

protected:
    bool DoPreLoadAd() override {
        ScriptedAdNetwork::Note("load", *this);
        return ScriptedAdNetwork::script().isAcceptingLoads;
    }
    bool DoShowAd() override {
        ScriptedAdNetwork::Note("show", *this);
        if (!ScriptedAdNetwork::script().isAcceptingShows) return false;
        m_IsNetworkReady = false;
        return true;
    }

private:
    std::atomic<bool> m_IsNetworkReady{false};
};

class ScriptedFullScreenHandler : public ScriptedHandler<AdFullScreenHandler> {};

class ScriptedBannerHandler : public ScriptedHandler<AdBannerHandler> {
protected:
    // A refresh loads a new banner in place, as the network does.
    bool DoRefreshAd() override {
        ScriptedAdNetwork::Note("refresh", *this);
        SetAdState(AdState::Loading);
        return true;
    }
    void DoHideAd() override { ScriptedAdNetwork::Note("hide", *this); }
};

class ScriptedMixHandler : public ScriptedHandler<AdMixHandler> {
protected:
    bool DoShowAd() override {
        if (!ScriptedHandler<AdMixHandler>::DoShowAd()) return false;
        m_IsShowing = true;
        return true;
    }
    void DoHideAd() override {
        ScriptedAdNetwork::Note("hide", *this);
        m_IsShowing = false;
    }
};

// The adapter: platform "orvkit", handlers of every served kind (no native ones).
class ScriptedAdAdapter : public IAdAdapter, public AbstractSDKAdapter {
public:
    static constexpr const char* kClassName = "Halvern.TaurusXAdsAdapter";

    static void Register() {
        AdsMgr::RegisterAdapterCreator(kClassName, [] { return std::unique_ptr<ISDKAdapter>(new ScriptedAdAdapter()); });
    }
    static void Unregister() { AdsMgr::UnregisterAdapterCreator(kClassName); }

    [[nodiscard]] std::string adPlatform() const override { return "orvkit"; }
    [[nodiscard]] int adPlatformScore() const override { return ScriptedAdNetwork::script().platformScore; }
    [[nodiscard]] int platformIndex() const override { return m_PlatformIndex; }
    void SetPlatformIndex(int index) override { m_PlatformIndex = index; }
    std::unique_ptr<AdHandler> CreateBannerHandler() override { return Make<ScriptedBannerHandler>(); }
    std::unique_ptr<AdHandler> CreateInterstitialHandler() override { return Make<ScriptedFullScreenHandler>(); }
    std::unique_ptr<AdHandler> CreateRewardVideoHandler() override { return Make<ScriptedFullScreenHandler>(); }
    std::unique_ptr<AdHandler> CreateNativeAdHandler() override { return nullptr; }
    std::unique_ptr<AdHandler> CreateAppWallHandler() override { return Make<ScriptedFullScreenHandler>(); }
    std::unique_ptr<AdHandler> CreateSplashAdHandler() override { return Make<ScriptedFullScreenHandler>(); }
    std::unique_ptr<AdHandler> CreateMixViewHandler() override { return Make<ScriptedMixHandler>(); }
    std::unique_ptr<AdHandler> CreateMixFullScreenHandler() override { return Make<ScriptedMixHandler>(); }
    void InitWithData() override { ++m_DataInitCount; }
    [[nodiscard]] int dataInitCount() const { return m_DataInitCount; }

protected:
    bool DoAdapterInit(const SDKConfig&, const SDKAdapterConfig&) override { return ScriptedAdNetwork::script().isAcceptingInit; }

private:
    template <class H>
    static std::unique_ptr<AdHandler> Make() {
        auto handler = std::make_unique<H>();
        ScriptedAdNetwork::handlers().push_back(handler.get());
        return handler;
    }
    int m_PlatformIndex = 0;
    int m_DataInitCount = 0;
};

}  // namespace Halvern::Testing
