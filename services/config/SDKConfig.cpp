/*
 * Turns the configuration asset into nested records and keeps the result as one shared object. S()
 * hands that object out or goes to LoadInstance, which builds it by walking the asset block by
 * block. ReadBlock descends into a nested object, and SDKAdapterConfig::Read fills an adapter's
 * common fields before the ones its own type adds. Callers only borrow the pointer: it dies when a
 * later load, SetForTest or ResetForTest replaces or drops the object.
 */
#include "services/config/SDKConfig.h"

#include "framework/core/Log.h"
#include "framework/data/ConfigAsset.h"

#include <optional>

namespace Halvern {

// Sole owner of the shared copy; null until a load succeeds, which is what S() tests.
std::unique_ptr<SDKConfig> SDKConfig::s_Instance;

namespace {

// A nested block read into a record when the asset has it; the record's defaults otherwise.
template <class F>
void ReadBlock(const ConfigAsset& asset, std::string_view field, F&& read) {
    // The callback runs before ReadBlock returns, so the lambdas below can capture locals and the
    // block by reference.
    if (std::optional<ConfigAsset> block = asset.Object(field)) read(*block);
}

}  // namespace

// --- blocks

void SDKAdapterConfig::Read(const ConfigAsset& block) {
    block.Read("isEnable", isEnable);
    block.Read("isDebugMode", isDebugMode);
    block.Read("priority", priority);
    // If this stays empty, adapterClassName() falls back to the block's default, such as
    // "Halvern.TenjinDataAdapter" for TenjinConfig.
    block.Read("adapterClassName", m_AdapterClassName);
    // Virtual, so a caller holding only a base reference still fills the derived fields. A new
    // block type with fields must override ReadOwn, or they are not read.
    ReadOwn(block);
}

void AppsflyerConfig::ReadOwn(const ConfigAsset& block) { block.Read("appKey", appKey); }

void TalkingDataConfig::ReadOwn(const ConfigAsset& block) { block.Read("appId", appId); }

void TenjinConfig::ReadOwn(const ConfigAsset& block) {
    block.Read("isCustomEvent", isCustomEvent);
    block.Read("apiKey", apiKey);
    block.Read("deeplink", deeplink);
}

void RangersConfig::ReadOwn(const ConfigAsset& block) {
    block.Read("appId", appId);
    block.Read("channel", channel);
}

void EmbedSDKConfig::ReadOwn(const ConfigAsset& block) {
    block.Read("enableAF", enableAF);
    block.Read("afAppKey", afAppKey);
}

void GameAnalysisConfig::ReadOwn(const ConfigAsset& block) {
    // The keys sit one level deeper than in the other blocks: gameKey is read from
    // gaConfig.setting, while isEnable and priority stay directly in gaConfig.
    ReadBlock(block, "setting", [this](const ConfigAsset& s) {
        s.Read("gameKey", setting.gameKey);
        s.Read("secretKey", setting.secretKey);
        s.Read("build", setting.build);
    });
}

void TaurusXAdsConfig::ReadOwn(const ConfigAsset& block) {
    block.Read("appIDAndroid", appIDAndroid);
    block.Read("appIDIos", appIDIos);
}

// --- the configuration

SDKConfig::SDKConfig(const ConfigAsset& asset) {
    asset.Read("bundleIDIos", bundleIDIos);
    asset.Read("bundleIDAndroid", bundleIDAndroid);
    asset.Read("iosAppID", iosAppID);
    asset.Read("channelID", channelID);
    // Without this block the analytics switch and each service's isEnable stay true, with priority
    // 1 and empty keys.
    ReadBlock(asset, "dataAnalysisConfig", [this](const ConfigAsset& a) {
        DataAnalysisConfig& d = dataAnalysisConfig;
        a.Read("isEnable", d.isEnable);
        // Takes the record by base reference, so one lambda serves all the service blocks; Read
        // reaches the right ReadOwn through the virtual call.
        const auto adapter = [&a](std::string_view field, SDKAdapterConfig& record) {
            ReadBlock(a, field, [&record](const ConfigAsset& block) { record.Read(block); });
        };
        adapter("appsflyerConfig", d.appsflyerConfig);
        adapter("facebookConfig", d.facebookConfig);
        adapter("firebaseConfig", d.firebaseConfig);
        adapter("talkingDataConfig", d.talkingDataConfig);
        adapter("tenjinConfig", d.tenjinConfig);
        adapter("ttEvtConfig", d.ttEvtConfig);
        adapter("rangersConfig", d.rangersConfig);
        adapter("embedsdkConfig", d.embedsdkConfig);
        adapter("gaConfig", d.gaConfig);
    });
    // A missing block leaves ads enabled, with both cooling times at 30.
    ReadBlock(asset, "adsConfig", [this](const ConfigAsset& a) {
        a.Read("isEnable", adsConfig.isEnable);
        a.Read("interstitialAdCoolingTime", adsConfig.interstitialAdCoolingTime);
        a.Read("rewardedVideoAdCoolingTime", adsConfig.rewardedVideoAdCoolingTime);
        ReadBlock(a, "taurusXAdAdsConfig", [this](const ConfigAsset& b) { adsConfig.taurusXAdAdsConfig.Read(b); });
    });
    ReadBlock(asset, "socialConfig", [this](const ConfigAsset& a) {
        a.Read("isEnable", socialConfig.isEnable);
        ReadBlock(a, "fbConfig", [this](const ConfigAsset& b) {
            FBConfig& fb = socialConfig.fbConfig;
            b.Read("appLinkAndroid", fb.appLinkAndroid);
            b.Read("appLinkiOS", fb.appLinkiOS);
            b.Read("previewImageAndroid", fb.previewImageAndroid);
            b.Read("previewImageiOS", fb.previewImageiOS);
            b.Read("shareLink", fb.shareLink);
        });
    });
    // Unlike the blocks above, this one starts with isEnable false, so the asset has to switch it
    // on.
    ReadBlock(asset, "richOXConfig", [this](const ConfigAsset& a) {
        RichOXConfig& ox = richOXConfig;
        a.Read("isEnable", ox.isEnable);
        a.Read("debug", ox.debug);
        a.Read("strategyId", ox.strategyId);
        a.Read("platformId", ox.platformId);
        a.Read("wechatAppId", ox.wechatAppId);
        a.Read("customDeviceID", ox.customDeviceID);
        ReadBlock(a, "roxH5Config", [&ox](const ConfigAsset& b) { b.Read("enable", ox.roxH5Config.enable); });
        ReadBlock(a, "roxShareConfig", [&ox](const ConfigAsset& b) {
            b.Read("enable", ox.roxShareConfig.enable);
            b.Read("shareUrl", ox.roxShareConfig.shareUrl);
        });
        ReadBlock(a, "roxSectConfig", [&ox](const ConfigAsset& b) { b.Read("enable", ox.roxSectConfig.enable); });
        // If richOXConfig is there but roxChatConfig is not, chat stays off and interval stays 10.
        ReadBlock(a, "roxChatConfig", [&ox](const ConfigAsset& b) {
            b.Read("enable", ox.roxChatConfig.enable);
            b.Read("interval", ox.roxChatConfig.interval);
        });
    });
}

SDKConfig* SDKConfig::S() {
    // A failed load stores nothing, so callers must check for null on each call; a later call can
    // still succeed.
    if (!s_Instance) return LoadInstance();
    return s_Instance.get();
}

SDKConfig* SDKConfig::LoadInstance() {
    std::optional<ConfigAsset> asset = ConfigAsset::Load(kResourcePath);
    if (!asset) {
        // Each access tries again, so the line repeats while the asset is missing.
        Log::e("Not Find SDK Config, Will Use Default App Config.");
        // Returns before s_Instance is touched, so a copy loaded earlier survives a failed reload
        // although this call gives null.
        return nullptr;
    }
    // The new object is complete before the old one is released. Calling this directly while a
    // copy exists invalidates pointers taken from S() and drops changes made in memory.
    s_Instance = std::make_unique<SDKConfig>(*asset);
    return s_Instance.get();
}

void SDKConfig::InitSDKConfig() { Log::i("Init[SDKConfig]"); }

SDKConfig* SDKConfig::SetForTest(const std::string& jsonText) {
    std::optional<ConfigAsset> asset = ConfigAsset::FromText(jsonText, "SDKConfig (test)");
    if (!asset) return nullptr;
    // Replaces the shared copy, so pointers obtained before this call must not be used afterwards.
    s_Instance = std::make_unique<SDKConfig>(*asset);
    return s_Instance.get();
}

void SDKConfig::ResetForTest() { s_Instance.reset(); }

}  // namespace Halvern
