#pragma once

#include <memory>
#include <string>

namespace Halvern {

class ConfigAsset;

// Base of every block of the SDK configuration that becomes an adapter: the analytics
// services, the ad SDK, Firebase. A block names the class the hub or the ads manager creates
// for it ("adapterClassName" in the asset, else the class the block is made for). Plain
// data, copied with the configuration.
class SDKAdapterConfig {
public:
    SDKAdapterConfig() = default;
    SDKAdapterConfig(const SDKAdapterConfig&) = default;
    SDKAdapterConfig& operator=(const SDKAdapterConfig&) = default;
    virtual ~SDKAdapterConfig() = default;

    // The adapter's class name: the asset's, or the block's own default.
    [[nodiscard]] std::string adapterClassName() const {
        return m_AdapterClassName.empty() ? DefaultAdapterClassName() : m_AdapterClassName;
    }
    void SetAdapterClassName(std::string name) { m_AdapterClassName = std::move(name); }
    // The base fields and the block's own from one object of the asset.
    void Read(const ConfigAsset& block);
    [[nodiscard]] virtual std::unique_ptr<SDKAdapterConfig> Clone() const {
        return std::make_unique<SDKAdapterConfig>(*this);
    }

    bool isEnable = true;
    bool isDebugMode = false;
    int priority = 1;

protected:
    [[nodiscard]] virtual std::string DefaultAdapterClassName() const { return {}; }
    virtual void ReadOwn(const ConfigAsset& /*block*/) {}

private:
    std::string m_AdapterClassName;  // empty: the default
};

// Declares a block with its default class name; the fields follow in the class body.
#define HALVERN_ADAPTER_CONFIG_(Name, ClassName)                                                          \
public:                                                                                                   \
    [[nodiscard]] std::unique_ptr<SDKAdapterConfig> Clone() const override {                              \
        return std::make_unique<Name>(*this);                                                             \
    }                                                                                                     \
    static constexpr const char* kAdapterClassName = ClassName;                                           \
                                                                                                          \
protected:                                                                                                \
    [[nodiscard]] std::string DefaultAdapterClassName() const override { return kAdapterClassName; } \
                                                                                                          \
public:

// --- analytics blocks

class AppsflyerConfig : public SDKAdapterConfig {
    HALVERN_ADAPTER_CONFIG_(AppsflyerConfig, "Halvern.AppsflyerDataAdapter")
    std::string appKey;  // the attribution SDK's developer key (never logged)
protected:
    void ReadOwn(const ConfigAsset& block) override;
};

class FacebookDataConfig : public SDKAdapterConfig {
    HALVERN_ADAPTER_CONFIG_(FacebookDataConfig, "Halvern.FacebookDataAdapter")
};

// Names a class that does not exist: the hub never creates a Firebase analytics adapter.
class FirebaseDataConfig : public SDKAdapterConfig {
    HALVERN_ADAPTER_CONFIG_(FirebaseDataConfig, "Halvern.FirebaseDataAdapter")
};

class TalkingDataConfig : public SDKAdapterConfig {
    HALVERN_ADAPTER_CONFIG_(TalkingDataConfig, "Halvern.TalkingDataAdapter")
    std::string appId;
protected:
    void ReadOwn(const ConfigAsset& block) override;
};

class TenjinConfig : public SDKAdapterConfig {
    HALVERN_ADAPTER_CONFIG_(TenjinConfig, "Halvern.TenjinDataAdapter")
    bool isCustomEvent = false;  // custom events go to Tenjin
    std::string apiKey;          // 32 upper-case letters and digits (never logged)
    std::string deeplink;        // deferred deep link for the connect; may be empty
protected:
    void ReadOwn(const ConfigAsset& block) override;
};

// The hub never registers it.
class TTEvtConfig : public SDKAdapterConfig {
    HALVERN_ADAPTER_CONFIG_(TTEvtConfig, "Halvern.TTEvtAdapter")
};

class RangersConfig : public SDKAdapterConfig {
    HALVERN_ADAPTER_CONFIG_(RangersConfig, "Halvern.RangersAdapter")
    std::string appId;
    std::string channel;  // empty: the ad SDK's channel
protected:
    void ReadOwn(const ConfigAsset& block) override;
};

class EmbedSDKConfig : public SDKAdapterConfig {
    HALVERN_ADAPTER_CONFIG_(EmbedSDKConfig, "Halvern.EmbedSDKAdapter")
    bool enableAF = true;  // the embedded SDK starts the attribution SDK (the hub then does not)
    std::string afAppKey;  // the attribution key used then (never logged)
protected:
    void ReadOwn(const ConfigAsset& block) override;
};

// The settings object handed to GameAnalytics at its start.
struct GameAnalyticsSettings {
    std::string gameKey;
    std::string secretKey;  // never logged
    std::string build;
    bool operator==(const GameAnalyticsSettings&) const = default;
};

class GameAnalysisConfig : public SDKAdapterConfig {
    HALVERN_ADAPTER_CONFIG_(GameAnalysisConfig, "Halvern.GameAnalysisAdapter")
    GameAnalyticsSettings setting;
protected:
    void ReadOwn(const ConfigAsset& block) override;
};

// The analytics hub's block: the whole system's switch and one block per service.
struct DataAnalysisConfig {
    bool isEnable = true;
    AppsflyerConfig appsflyerConfig;
    FacebookDataConfig facebookConfig;
    FirebaseDataConfig firebaseConfig;
    TalkingDataConfig talkingDataConfig;
    TenjinConfig tenjinConfig;
    TTEvtConfig ttEvtConfig;
    RangersConfig rangersConfig;
    EmbedSDKConfig embedsdkConfig;
    GameAnalysisConfig gaConfig;
};

// --- ads, social, cash reward

class TaurusXAdsConfig : public SDKAdapterConfig {
    HALVERN_ADAPTER_CONFIG_(TaurusXAdsConfig, "Halvern.TaurusXAdsAdapter")
    std::string appIDAndroid;
    std::string appIDIos;
protected:
    void ReadOwn(const ConfigAsset& block) override;
};

struct AdsConfig {
    bool isEnable = true;  // false: no ad system
    int interstitialAdCoolingTime = 30;
    int rewardedVideoAdCoolingTime = 30;
    TaurusXAdsConfig taurusXAdAdsConfig;
};

struct FBConfig {
    std::string appLinkAndroid;
    std::string appLinkiOS;
    std::string previewImageAndroid;
    std::string previewImageiOS;
    std::string shareLink;
};

struct SocialConfig {
    bool isEnable = true;
    FBConfig fbConfig;
};

struct ROXH5Config {
    bool enable = false;
};
struct ROXShareConfig {
    bool enable = false;
    std::string shareUrl;
};
struct ROXSectConfig {
    bool enable = false;
};
struct ROXChatConfig {
    bool enable = false;
    int interval = 10;  // the chat module's polling interval
};

struct RichOXConfig {
    bool isEnable = false;  // the cash-reward service is used at all
    bool debug = false;
    int strategyId = 0;  // the asset's value; the country look-up replaces it in memory
    std::string platformId;
    std::string wechatAppId;
    bool customDeviceID = false;  // the framework's device id instead of the service's own
    ROXH5Config roxH5Config;
    ROXShareConfig roxShareConfig;
    ROXSectConfig roxSectConfig;
    ROXChatConfig roxChatConfig;
};

// The SDK configuration every outside service reads: the built-in asset
// "Resources/Config/SDKConfig", loaded on first use into one private copy that every later
// reader shares (a change one reader makes is seen by the others). A missing asset is
// logged at each access and yields no configuration; the services then stay off. Main thread.
class SDKConfig {
public:
    static constexpr const char* kResourcePath = "Resources/Config/SDKConfig";

    // --- instance
    // The shared copy, loaded on first use; null (and an error line) while the asset is missing.
    [[nodiscard]] static SDKConfig* S();
    // Loads the asset into the shared copy; null, with the error line, when it is missing.
    static SDKConfig* LoadInstance();
    // Only logs "Init[SDKConfig]".
    static void InitSDKConfig();
    // A configuration read from JSON text becomes the shared copy (tests); nothing when the
    // text is not an object.
    static SDKConfig* SetForTest(const std::string& jsonText);
    // Forgets the shared copy (tests); the next S() loads again.
    static void ResetForTest();

    SDKConfig() = default;
    explicit SDKConfig(const ConfigAsset& asset);

    [[nodiscard]] const std::string& bundleID() const { return bundleIDAndroid; }

    std::string bundleIDIos;
    std::string bundleIDAndroid;
    std::string iosAppID;
    std::string channelID;
    DataAnalysisConfig dataAnalysisConfig;
    AdsConfig adsConfig;
    SocialConfig socialConfig;
    RichOXConfig richOXConfig;

private:
    static std::unique_ptr<SDKConfig> s_Instance;
};

}  // namespace Halvern
