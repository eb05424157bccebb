#pragma once

#include "engine/base/DateTime.h"
#include "framework/core/OnEvent.h"
#include "framework/core/TComponentSingleton.h"
#include "framework/core/TComponentSingletonAttribute.h"
#include "framework/ui/IPanelEventLogger.h"
#include "services/analytics/IDataAnalysisAdapter.h"
#include "services/analytics/WendleEvtDefine.h"
#include "services/config/ISDKAdapter.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Halvern {

class SDKConfig;
class TDPurchase;

// The analytics hub on "[SDK]/DataAnalysisMgr": every analytics call of the game goes
// through it to the adapters of the outside services, in registration order ("all but
// attribution" skips the "appsflyer" platform). It keeps the once-per-run, once-per-install
// and once-per-install-day variants in the preferences, sends the launch and retention
// events, turns the UI manager's panel reports into panel events and sends the publisher's
// scheme events. Each adapter's call runs under its own guard: one that throws is logged
// and the next still gets the call. Calls are fire and forget: before the adapters exist
// they reach nobody. Main thread.
class DataAnalysisMgr : public TComponentSingleton<DataAnalysisMgr>,
                        public IDataAnalysisAdapter,
                        public ISDKAdapter,
                        public IPanelEventLogger {
public:
    static constexpr std::string_view kAbsolutePath = SingletonPath::kDataAnalysisMgr;
    static constexpr const char* KEY_APP_INSTALL_TIME = "key_install1027";
    static constexpr const char* kAttributionPlatform = "appsflyer";
    static constexpr float kLaunchEventsDelaySeconds = 15.f;
    static constexpr float kAnalysisTickSeconds = 30.f;
    static constexpr float kRetentionCheckDelaySeconds = 5.f;

    // Makes an adapter of one class name.
    using AdapterCreator = std::function<std::unique_ptr<ISDKAdapter>()>;

    // --- adapter registry (class name -> creator), process-wide
    // The services' adapters are there from the start; a layer or a test adds its own.
    static void RegisterAdapterCreator(const std::string& className, AdapterCreator creator);
    static void UnregisterAdapterCreator(const std::string& className);
    [[nodiscard]] static bool HasAdapterCreator(const std::string& className);

    // --- start-up
    // Before the permission request: panel-event logger, install day, launch events in 15 s,
    // focus listener; logs "Init[DataAnalysisMgr]".
    void Init();
    // After the permission answer: the adapters, the 30 s tick, the retention check in 5 s.
    void InitSupplement();
    // Clears and rebuilds the adapter list from the configuration.
    void InitSupportedAdapter(const SDKConfig& config);
    [[nodiscard]] bool isAdapterInited() const { return m_IsAdapterInited; }
    // The platform names of the registered adapters, in order.
    [[nodiscard]] std::vector<std::string> AdapterPlatforms() const;
    [[nodiscard]] int installDays() const { return m_InstallDays; }
    [[nodiscard]] const std::string& installDaysString() const { return m_InstallDaysString; }
    [[nodiscard]] const std::string& installDaysStringMax() const { return m_InstallDaysStringMax; }

    // --- fan-out (IDataAnalysisAdapter): every adapter unless said otherwise
    [[nodiscard]] std::string Platform() const override { return {}; }
    void OnApplicationQuit() override;
    void OnApplicationFocus() override;
    void LevelBegin(const std::string& levelID) override;
    void LevelComplate(const std::string& levelID) override;
    void LevelFailed(const std::string& levelID, const std::string& reason) override;
    // All but attribution.
    void CustomEvent(const std::string& eventID, const Engine::Value& label) override;
    void CustomEventWithAppsflyer(const std::string& eventID, const Engine::Value& label);
    void CustomValueEvent(const std::string& eventID, float value, const std::string& label,
                          const TextDic* dic) override;
    void CustomValueEvent(const std::string& eventID, float value, const std::string& label, ValueDic* dic) override;
    void CustomEventDuration(const std::string& eventID, std::int64_t duration) override;
    void CustomEventMapValue(const std::string& key, const std::string& value) override;
    void CustomEventMapSend(const std::string& eventID) override;
    void Pay(double cash, double coin) override;
    // Pay(price, itemNum) of the row.
    void Pay(const TDPurchase& purchase);
    void SetUserLevel(int level) override;
    void CustomEventDic(const std::string& eventID, const TextDic& dic) override;
    void CustomEventDic(const std::string& eventID, const ValueDic* dic) override;
    // All but attribution.
    void CustomEventDicWithoutAppsflyer(const std::string& eventID, const TextDic& dic);
    void CheckRemoteConfig() override;
    void AddIgnoreEvent(const std::string& adapterClassName, const std::vector<std::string>& eventIDs) override;
    void AddWhiteListEvent(const std::string& adapterClassName, const std::vector<std::string>& eventIDs) override;

    // --- once and dated variants
    void CustomEventSingleton(const std::string& eventID, const std::string& label);
    void CustomEventLifeCircleSingle(const std::string& eventID, const Engine::Value& label);
    void CustomEventWithDate(const std::string& eventID, const std::string& label, bool max);
    void CustomEventDailySingle(const std::string& eventID, const std::string& label, bool max);
    void CustomEventDailySingleDic(const std::string& eventID, const TextDic& dic);
    void CustomEvent_KeyBehavior(int keyIndex, const std::string& label);
    // The play-time mark event (nothing starts its clock).
    void OnAnalysisTimeTickForEvent(int minutes);
    void CheckRetention(bool isPauseCheck);

    // --- panel events (IPanelEventLogger)
    void LogPanelOpen(std::string_view panelName, PanelEventLogType eventType) override;
    void LogPanelClose(std::string_view panelName, PanelEventLogType eventType) override;

    // --- the publisher's scheme
    void WendleEvt_PageView(const std::string& pageId);
    void WendleEvt_Guide(int guideId, const std::string& type);
    void WendleEvt_CheckIn(int day, const std::string& scene);
    void WendleEvt_SignUp(const std::string& type, int result,
                          const std::string& description);
    void WendleEvt_CoinAquired(const std::string& type, double value, const std::string& source);
    void WendleEvt_CoinUsed(const std::string& type, double value);
    void WendleEvt_LevelUp(int value, const std::string& source);
    void WendleEvt_ToolAcquire(const std::string& type, int value, const std::string& source);
    void WendleEvt_ToolUpdate(const std::string& type, int value);
    void WendleEvt_ToolUse(const std::string& type, int value);
    void WendleEvt_ToolSold(const std::string& type, int value);
    void WendleEvt_FinishGameMatch();
    void WendleEvt_StartPlay(const std::string& stageId);
    void WendleEvt_EndPlay(const std::string& stageId, WendleEvtDefine::GameResultType result, int time);
    void WendleEvt_Task(int taskId, WendleEvtDefine::GameResultType result, const std::string& des);
    void WendleEvt_ADRewardSceneShow(const std::string& scene);
    void WendleEvt_ADRewardRequest(const std::string& clickDesc);
    void WendleEvt_PageItemClick(const std::string& pageId, const std::string& description,
                                 WendleEvtDefine::PageClickType clickType, const std::string& target,
                                 const std::string& source);
    void WendleEvt_UserLogin(const std::string& userId, const std::string& type,
                             int resultType, const std::string& des);
    void WendleEvt_UserLogout(const std::string& userId);
    void WendleEvt_OpenShare();
    void WendleEvt_StartShare();
    void WendleEvt_WithdrawSuccess(const std::string& withdrawId, double value);
    void WendleEvt_WithdrawFail(const std::string& withdrawId, const std::string& type, double cash,
                                const std::string& msg);
    void WendleEvt_PurchaseRequest(const std::string& itemId, const std::string& orderId, double usdPrice);
    void WendleEvt_PurchaseSuccess(const std::string& itemId, const std::string& orderId, double usdPrice);
    void WendleEvt_PurchaseCancel(const std::string& itemId, const std::string& orderId, double usdPrice);
    void WendleEvt_PurchaseFailed(const std::string& itemId, const std::string& orderId, double usdPrice,
                                  const std::string& desc);
    void WendleEvt_FirstGetCoin();
    // The log-in's user id goes to the attribution SDK and the embedded SDK through these,
    // filled by their adapters (empty: nothing to tell).
    static void SetUserIdSinks(std::function<void(const std::string&)> attributionCustomerUserId,
                               std::function<void(const std::string&)> embedUserAppId);
    // The attribution sink alone, the embedded SDK's left as it is.
    static void SetAttributionUserIdSink(std::function<void(const std::string&)> attributionCustomerUserId);
    // The embedded SDK's sink alone, the attribution one left as it is.
    static void SetEmbedUserIdSink(std::function<void(const std::string&)> embedUserAppId);
    [[nodiscard]] const ValueDic& evtParamDict() const { return m_EvtParamDict; }

    // --- ISDKAdapter: the hub is not an adapter of its own; both throw NotSupportedException
    [[nodiscard]] int GetPriorityScore() const override;
    bool InitWithConfig(const SDKConfig& config, const SDKAdapterConfig& adapterConfig) override;

    // --- behaviour
    void OnApplicationFocus(bool hasFocus) override;  // nothing: focus comes through the bus

    // --- day-1 form: the date text as stored (locale-independent "yyyy-MM-dd")
    [[nodiscard]] static std::string LongDateText(Engine::DateTime date);

protected:
    void OnDestroy() override;

private:
    struct AdapterEntry {
        std::unique_ptr<ISDKAdapter> owner;
        IDataAnalysisAdapter* analysis = nullptr;  // the owner's analytics side
        std::string className;
    };

    void RegisterAdapter(const SDKConfig& config, const SDKAdapterConfig& adapterConfig);
    // Runs the call on each adapter (all, or all but attribution), each in its own guard.
    void FanOut(bool isWithAttribution, const char* operation, const std::function<void(IDataAnalysisAdapter&)>& call);
    void ReadInstallDay();
    void OnLaunchEvents(int tick);
    void OnAnalysisTick(int tick);
    void OnRetentionTimer(int tick);
    void OnFocusChanged(int key, const EventParam& args);
    void CustomEventExtension();
    void SendScheme(const char* eventName);
    static std::map<std::string, AdapterCreator>& Creators();

    std::vector<AdapterEntry> m_Adapters;           // registration order = fan-out order
    std::map<std::string, bool> m_SingleEventMap;   // once-per-run keys sent by this process
    ValueDic m_EvtParamDict;                        // refilled by every scheme event
    int m_AnalysisTimer = -1;                       // the 30 s real-time tick
    int m_LaunchTimer = -1;
    int m_RetentionTimer = -1;
    std::vector<int> m_AnalysisLifeFocusMinsList{1, 2, 3, 5, 10, 20, 30, 60, 120};
    int m_InstallDays = 0;
    std::string m_InstallDaysString = "0";
    std::string m_InstallDaysStringMax = "0";  // "30" from install day 30 on
    bool m_IsAdapterInited = false;
    bool m_IsInit = false;
    bool m_IsFocusRegistered = false;
    static std::function<void(const std::string&)> s_AttributionUserIdSink;
    static std::function<void(const std::string&)> s_EmbedUserIdSink;
};

}  // namespace Halvern
