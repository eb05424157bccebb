/*
 * Drives the player's cash account through the reward service and holds copies of what the service
 * last answered. Init starts a chain in which each answer sends the next request: service start,
 * user record, strategy, then assets, after which the ready event goes out. Requests leave through
 * RichOXCallback, whose handlers come back on the main thread, find the manager again through S(),
 * update the held copies and then announce the change through EventSystem. The getters read those
 * copies, and several call CheckRoxState to resume the chain when a piece is missing. Withdrawals,
 * missions and exchanges need the strategy object first, and share calls need InitROXShare first.
 */
#include "cash/rewards/RichOXMgr.h"

#include "cash/scenes/OXSceneHandlers.h"
#include "cash/tables/TDOxSceneTable.h"

#include "engine/base/DateTime.h"
#include "engine/base/WallClock.h"
#include "engine/scene/Time.h"
#include "framework/core/CustomExtensions.h"
#include "framework/core/DeviceID.h"
#include "framework/core/EventSystem.h"
#include "framework/core/Log.h"
#include "framework/core/OXEventID.h"
#include "framework/core/SDKEventID.h"
#include "framework/ui/FloatMessage.h"
#include "framework/ui/UIMgr.h"
#include "game/core/SDKUI.h"
#include "services/analytics/DataAnalysisMgr.h"
#include "services/analytics/WendleEvtDefine.h"
#include "services/config/SDKConfig.h"

#include <algorithm>
#include <cmath>

namespace Fenmark::Game {

namespace {

RichOXStandin& Service() { return RichOXStandin::S(); }

// May return null, so callers here test the result before they report anything.
Halvern::DataAnalysisMgr* Analytics() { return Halvern::DataAnalysisMgr::S(); }

// A sign-in of the player's cash account, of the given kind ("visitor", "wechat").
void ReportLogin(const std::string& userId, const char* type) {
    if (Halvern::DataAnalysisMgr* hub = Analytics()) {
        hub->WendleEvt_UserLogin(userId, type, static_cast<int>(Halvern::WendleEvtDefine::CommonResultType::Success), "");
    }
}

// Handler is a type nested in RichOXCallback<T>, from which the compiler cannot deduce T, so
// callers have to write T out. The operation name is what appears in the log lines of the answer.
template <class T>
std::shared_ptr<RichOXCallback<T>> MakeCallback(const char* operation, typename RichOXCallback<T>::Handler handler) {
    return RichOXCallback<T>::Make(operation, std::move(handler));
}

// Own handling before the caller's callback, or after it.
template <class T>
typename RichOXCallback<T>::Handler OwnFirst(typename RichOXCallback<T>::Handler own,
                                             typename RichOXCallback<T>::Handler caller) {
    // With this order the caller's callback already sees the refreshed copies and runs after the
    // events were sent. An empty caller callback is fine: Combine then returns the own handler
    // alone.
    return RichOXCallback<T>::Combine(std::move(own), std::move(caller));
}
// With this order the caller's callback runs while the held copies are still the old ones, so it
// must take new values from the answer it is given and not from the manager's getters. If it
// throws, the own handling is skipped.
template <class T>
typename RichOXCallback<T>::Handler CallerFirst(typename RichOXCallback<T>::Handler own,
                                                typename RichOXCallback<T>::Handler caller) {
    return RichOXCallback<T>::Combine(std::move(caller), std::move(own));
}

// Shorthand for the OXEventID family. Events of the SDKEventID family go to EventSystem directly.
void SendEvent(Halvern::OXEventID id) { Halvern::EventSystem::S().Send(id); }
void SendEvent(Halvern::OXEventID id, const Halvern::EventParam& args) { Halvern::EventSystem::S().Send(id, args); }

}  // namespace

// Null when there is no SDKConfig instance. The result points into that instance and is not owned
// here, so callers test it and do not keep it.
Halvern::RichOXConfig* RichOXMgr::Config() {
    Halvern::SDKConfig* config = Halvern::SDKConfig::S();
    return config ? &config->richOXConfig : nullptr;
}

// --- start-up

void RichOXMgr::Init() {
    // Set before any check, so it records that Init was called even when the configuration is
    // missing or disabled.
    m_IsInitCalled = true;
    Halvern::RichOXConfig* config = Config();
    // m_Inited turns true only when the service has answered. m_DataHandler is made further down
    // before the request goes out, so it also stops a second Init while the first start is still
    // pending.
    if (config == nullptr || !config->isEnable || m_Inited || m_DataHandler) return;
    if (config->debug) Service().SetTestMode(true);
    // Start of the measured start-up time; OnNormalAssetInfoFetched subtracts it when the chain
    // completes.
    m_StarInitTime = Engine::Time::GetRealtimeSinceStartup();
    m_DataHandler = std::make_unique<RichOXSaveDataHandler>();
    // Server events come on the service's threads; the game sees them on the main thread.
    Service().SetEventListener([](const std::string& name, const std::string& value,
                                  const std::optional<ROXParams>& map) {
        Halvern::IThreadHandler* mainThread =
            Halvern::ThreadMgr::HasInstance() ? Halvern::ThreadMgr::S().mainThread() : nullptr;
        // Without a main-thread handler there is nowhere to deliver the event, so it is dropped,
        // just as RichOXCallback drops an answer in that case.
        if (!mainThread) return;
        // Name, value and map are captured by value because the action may run after the service's
        // call has returned and its references are gone.
        mainThread->PostAction(Halvern::Run<>([name, value, map] { RichOXMgr::S().OnServerEvent(name, value, map); }));
    });
    // The instance needs no null test here: config was taken from it above and is not null.
    const std::string appId = Halvern::SDKConfig::S()->adsConfig.taurusXAdAdsConfig.appIDAndroid;
    const std::string deviceId = config->customDeviceID ? Halvern::DeviceID::Get() : Service().GenDefaultDeviceId();
    if (deviceId.empty()) Halvern::Log::e("ox_deviceId is null");
    Service().SetDeviceId(deviceId);
    Halvern::Log::i("ox start: asking the service to start");
    // The callback has to live in a shared_ptr, which Make provides, because delivering the answer
    // calls shared_from_this.
    auto callback = RichOXCallback<bool>::Make("Init", [](const RichOXCallback<bool>::Respond& r) {
        RichOXMgr::S().OnStart(r);
    });
    Service().Init(appId, callback);
}

// Second link of the start chain. A failure ends the chain with the network message; a success
// goes on to the user record, by registration or by fetch, and both ways lead to RefreshUserInfo
// and then InitModule.
void RichOXMgr::OnStart(const RichOXCallback<bool>::Respond& respond) {
    if (!respond.success) {
        Halvern::Log::e("ox start: failed, code {0}", respond.code);
        ShowNetworkTrouble();
        return;
    }
    // Must be set before the user request is sent: RefreshUserInfo saves the user id only when
    // this flag is true, and CheckRoxState does nothing without it.
    m_Inited = true;
    const RichOXSaveData* save = SaveData();
    // No saved id means no account is known yet, so a visitor is registered. Otherwise the record
    // of the existing account is fetched.
    if (save == nullptr || save->userId.empty()) {
        RegisterVisitorWithNoFission();
    } else {
        GetUserInfoWithoutFission(
            [](const RichOXCallback<ROXUserBean>::Respond& r) { RichOXMgr::S().OnUserInfoFetchedWithoutFission(r); });
    }
}

void RichOXMgr::ShowNetworkTrouble() {
    Halvern::FloatMessage::S().ShowMsg(kNetworkMessage);
    // The short message above is shown in either case; the disconnect panel needs a UI manager and
    // is left out when there is none.
    if (Halvern::UIMgr* ui = Halvern::UIMgr::Find()) {
        ui->OpenPanel(SDKUI::DisconnectPanel);
    } else {
        Halvern::Log::w("ox: no UI to open the disconnect panel in");
    }
}

// Reports a failed user step and then tells the player. Any step other than "RegisterVisitor" is
// reported as a user fetch: step "UserInfoFetch" with code 5 and message "timeout" gives Type
// "UserInfoFetch 5", Code "5" and Msg "UserInfoFetch:timeout". The player is told even when there
// is no analytics hub.
void RichOXMgr::ReportStartFailure(const std::string& step, int code, const std::string& message) {
    const bool isRegister = step == "RegisterVisitor";
    if (Halvern::DataAnalysisMgr* hub = Analytics()) {
        Halvern::TextDic dic;
        dic.Set("Type", (isRegister ? "RegisterVisitor " : "UserInfoFetch ") + std::to_string(code));
        dic.Set("Code", std::to_string(code));
        dic.Set("Msg", (isRegister ? "RegisterVisitor" : "UserInfoFetch:") + message);
        hub->CustomEventDic("c_ox_start_fail", dic);
    }
    ShowNetworkTrouble();
}

void RichOXMgr::RegisterVisitorWithNoFission(Callback<ROXUserBean> /*callback*/) {
    Halvern::Log::i("richox_RegisterVisitorWithNoFission");
    Service().RegisterVisitor(MakeCallback<ROXUserBean>("RegisterVisitor", [](const RichOXCallback<ROXUserBean>::Respond& r) {
        RichOXMgr& mgr = RichOXMgr::S();
        // A failed registration ends the chain here: no record is held and InitModule is not run,
        // so no strategy is asked for.
        if (!r.success) {
            mgr.ReportStartFailure("RegisterVisitor", r.code, r.msg);
            return;
        }
        mgr.RefreshUserInfo(r.result);
        mgr.InitModule();
        ReportLogin(r.result.m_Id, "visitor");
    }));
}

// Only sends the request and leaves the held record alone. Callers that want the start chain to go
// on pass a handler that calls OnUserInfoFetchedWithoutFission.
void RichOXMgr::GetUserInfoWithoutFission(Callback<ROXUserBean> callback) {
    Halvern::Log::i("richox_GetUserInfoWithoutFission");
    Service().GetUserInfo(MakeCallback<ROXUserBean>("GetUserInfo", std::move(callback)));
}

void RichOXMgr::OnUserInfoFetchedWithoutFission(const RichOXCallback<ROXUserBean>::Respond& respond) {
    if (!respond.success) {
        Halvern::Log::e("ox user fetch: failed, code {0}", respond.code);
        ReportStartFailure("UserInfoFetch", respond.code, respond.msg);
        return;
    }
    RefreshUserInfo(respond.result);
    InitModule();
}

void RichOXMgr::RefreshUserInfo(const ROXUserBean& record) {
    // The record is stored before the event at the end is sent, so listeners that ask for the user
    // get the new one.
    m_UserBean = record;
    if (m_Inited) {
        // OnStart and CheckRoxState test this saved id: the first to choose between registering
        // and fetching, the second to decide whether there is an account to resume.
        if (RichOXSaveData* save = SaveData()) save->SetUserId(record.m_Id);
    }
    const Halvern::RichOXConfig* config = Config();
    if (config && config->debug) Halvern::Log::i("ox user: {0}", record.ToString());
    // The country look-up listens here and sets the strategy id before InitModule reads it.
    SendEvent(Halvern::OXEventID::OnUserInfoRefresh);
}

// Can run more than once, for example after a WeChat registration. The strategy is then fetched
// again, while InitROXH5 returns early through its own flag. H5 start-up does not wait for the
// strategy and does not depend on its success.
void RichOXMgr::InitModule() {
    const Halvern::RichOXConfig* config = Config();
    FetchAppNormalStrategy(config ? config->strategyId : 0, [](const RichOXCallback<NormalStrategyConfig>::Respond& r) {
        RichOXMgr::S().OnNormalStrategyFetched(r);
    });
    InitROXH5();
}

void RichOXMgr::FetchAppNormalStrategy(int strategyId, Callback<NormalStrategyConfig> callback) {
    // The strategy object is held from the moment of the request, while m_NormalStrategy, its
    // contents, is filled only by a successful answer. A guard on m_RoxNormalStrategy therefore
    // means that requests can be sent, not that task lists or exchange rates are known.
    m_RoxNormalStrategy = Service().NormalStrategyInstance(strategyId);
    m_RoxNormalStrategy->GetStrategyConfig(MakeCallback<NormalStrategyConfig>("FetchAppNormalStrategy", std::move(callback)));
}

void RichOXMgr::OnNormalStrategyFetched(const RichOXCallback<NormalStrategyConfig>::Respond& respond) {
    Halvern::Log::e("ox_strategy_fetch: {0}", respond.success ? "True" : "False");
    if (!respond.success) {
        ShowNetworkTrouble();
        return;
    }
    // Stored before the event so that listeners can read tasks and rates at once. Assets are asked
    // for only after this point, and a failed answer above leaves an earlier strategy in place.
    m_NormalStrategy = respond.result;
    SendEvent(Halvern::OXEventID::OnNormalStrategyFetched);
    QueryAssetInfo([](const RichOXCallback<NormalAssetsInfo>::Respond& r) { RichOXMgr::S().OnNormalAssetInfoFetched(r); });
}

void RichOXMgr::QueryAssetInfo(Callback<NormalAssetsInfo> callback) {
    // When a request is not sent, as here, the caller's callback is not run at all. Code that
    // waits for an answer must allow for that.
    if (!m_RoxNormalStrategy) {
        Halvern::Log::w("ox QueryAssetInfo: not sent, no strategy yet");
        return;
    }
    m_RoxNormalStrategy->QueryAssetInfo(MakeCallback<NormalAssetsInfo>("QueryAssetInfo", std::move(callback)));
}

void RichOXMgr::OnNormalAssetInfoFetched(const RichOXCallback<NormalAssetsInfo>::Respond& respond) {
    Halvern::Log::e("ox_assetInfo_fetch: {0}", respond.success ? "True" : "False");
    // A failed refresh keeps the previous assets and sends no event.
    if (!respond.success) return;
    m_NormalAssetsInfo = respond.result;
    // The asset query is repeated after withdrawals, but ready is announced once, on the first
    // success. The flag is raised before the event so that a listener already finds the manager
    // ready.
    if (!m_Ready) {
        m_Ready = true;
        SendEvent(Halvern::OXEventID::OnRichOXReady);
        if (Halvern::DataAnalysisMgr* hub = Analytics()) {
            hub->CustomEvent("c_ox_start_sucess", Engine::Value());
            Halvern::TextDic dic;
            // Whole seconds since Init, with the fraction cut off: started at 3.2 and ready at
            // 12.9 gives 9.7, reported as "9".
            const int seconds = static_cast<int>(Engine::Time::GetRealtimeSinceStartup() - m_StarInitTime);
            dic.Set("item_ID", std::to_string(seconds));
            hub->CustomEventDic("c_ox_start_time", dic);
        }
    }
    // Sent for each successful answer. On the first one it follows the ready event, so listeners
    // see ready before the update.
    SendEvent(Halvern::OXEventID::OnUserAssetInfoUpdate);
}

// Resumes a start chain that stopped part-way by asking for the first missing piece. The getters
// call it when they have nothing to return. It needs a started service and a saved user id, and
// does nothing once both the user record and the strategy are held.
void RichOXMgr::CheckRoxState() {
    const RichOXSaveData* save = SaveData();
    if (!m_Inited || save == nullptr || save->userId.empty()) return;
    // The user comes first because the handler of its answer runs InitModule, which asks for the
    // strategy itself. Asking for the strategy alone is enough only when the record is already
    // held.
    if (!m_UserBean) {
        GetUserInfoWithoutFission(
            [](const RichOXCallback<ROXUserBean>::Respond& r) { RichOXMgr::S().OnUserInfoFetchedWithoutFission(r); });
    } else if (!m_NormalStrategy) {
        const Halvern::RichOXConfig* config = Config();
        FetchAppNormalStrategy(config ? config->strategyId : 0, [](const RichOXCallback<NormalStrategyConfig>::Respond& r) {
            RichOXMgr::S().OnNormalStrategyFetched(r);
        });
    }
}

// Tells the service which account to use; an empty id is ignored. If an id is already saved
// nothing more happens here. Otherwise the record is fetched, and its handler saves the id and
// carries on with InitModule.
void RichOXMgr::SetUserId(const std::string& userId) {
    if (userId.empty()) return;
    Service().SetUserId(userId);
    const RichOXSaveData* save = SaveData();
    if (save == nullptr || save->userId.empty()) {
        GetUserInfoWithoutFission(
            [](const RichOXCallback<ROXUserBean>::Respond& r) { RichOXMgr::S().OnUserInfoFetchedWithoutFission(r); });
    }
}

// Runs on the main thread, posted there by the listener set in Init. The event name goes to
// analytics even when no map came with it; the pairs of the map follow as one combined event.
void RichOXMgr::OnServerEvent(const std::string& name, const std::string& value, const std::optional<ROXParams>& map) {
    Halvern::DataAnalysisMgr* hub = Analytics();
    if (hub) hub->CustomEventWithAppsflyer(name, Engine::Value());
    if (!map) return;
    Halvern::TextDic dic;
    for (const auto& [key, pairValue] : *map) {
        dic.Set(key, pairValue);
        // This one key is also passed on to the game as an event of its own, and that does not
        // depend on the analytics hub being there.
        if (key == "uid_fission") Halvern::EventSystem::S().Send(Halvern::SDKEventID::OnGetRichoxUid, {Engine::Value(pairValue)});
    }
    if (hub) hub->CustomEventDic("ox_sdk_event", dic);
    (void)value;
}

// --- held data

ROXUserBean RichOXMgr::userBeanInfo() {
    // Returns a copy. Before the record is known the caller gets a blank one, and a request is
    // started where possible so that a later call can succeed.
    if (m_UserBean) return *m_UserBean;
    CheckRoxState();
    return ROXUserBean{};
}

// Zero stands both for assets not loaded yet and for a type that is not in the list, so a caller
// cannot tell the two apart. If a name is listed twice, the first entry counts.
double RichOXMgr::GetAssetCount(const std::string& assetType) const {
    if (!m_NormalAssetsInfo) return 0.0;
    for (const AssetStock& stock : m_NormalAssetsInfo->AssetStockList) {
        if (stock.AssetName == assetType) return stock.AssetAmount;
    }
    return 0.0;
}

double RichOXMgr::GetExchageRate(const std::string& assetType) {
    if (!m_NormalStrategy) {
        CheckRoxState();
        // One is the neutral value, because GetMoney divides by this result. It is returned both
        // without a strategy and for a type the strategy does not list.
        return 1.0;
    }
    for (const StrategyAsset& asset : m_NormalStrategy->MissionTaskInfo.StrategyAssetList) {
        if (asset.AssetName == assetType) return asset.ExchangeRate;
    }
    return 1.0;
}

// With 2500 coins and a rate of 100 this gives 25.0. Before the strategy is known the rate is 1.0,
// so the same coins would read as 2500.0.
double RichOXMgr::GetMoney() { return GetCoinCount() / GetExchageRate(kCoinAsset); }

// Comes from the asset answer and not from the user record, so it stays empty until the first
// asset query has succeeded.
std::optional<std::string> RichOXMgr::GetUID() const {
    if (!m_NormalAssetsInfo) return std::nullopt;
    return m_NormalAssetsInfo->Uid;
}

std::vector<StrategyMissionTask> RichOXMgr::GetRewardMissionTasks() {
    if (!m_NormalStrategy) {
        // An empty list can mean that the strategy has not arrived yet; the missing piece is then
        // requested. Once it is held, the caller gets a copy that later refreshes do not touch.
        CheckRoxState();
        return {};
    }
    return m_NormalStrategy->MissionTaskInfo.StrategyMissionTaskList;
}

// The pointer leads into the held strategy and is good only until the next strategy answer
// replaces it. Use it at once and keep the id, not the pointer. Null covers both an unknown id and
// a missing strategy.
const StrategyMissionTask* RichOXMgr::GetMissionTask(const std::string& id) const {
    if (!m_NormalStrategy) return nullptr;
    for (const StrategyMissionTask& task : m_NormalStrategy->MissionTaskInfo.StrategyMissionTaskList) {
        if (task.Id == id) return &task;
    }
    return nullptr;
}

std::vector<NormalWithdrawTask> RichOXMgr::GetWithdrawTasks() {
    if (!m_NormalStrategy) {
        CheckRoxState();
        return {};
    }
    return m_NormalStrategy->NormalWithdrawTaskList;
}

// The same pointer rule as in GetMissionTask applies. The withdrawal handlers look the task up
// when the answer arrives, not when the request is sent, for this reason.
const NormalWithdrawTask* RichOXMgr::GetWithdrawTask(const std::string& taskId) const {
    if (!m_NormalStrategy) return nullptr;
    for (const NormalWithdrawTask& task : m_NormalStrategy->NormalWithdrawTaskList) {
        if (task.Id == taskId) return &task;
    }
    return nullptr;
}

std::vector<WithdrawRecord> RichOXMgr::GetWithdrawRecords() const {
    return m_NormalAssetsInfo ? m_NormalAssetsInfo->Records : std::vector<WithdrawRecord>{};
}

// Mission and exchange answers carry the new stock, so this saves a full asset query. The list is
// replaced and not merged: an asset absent from the new list then counts as 0. Records and Uid
// stay as they were, and without held assets the list is dropped and no event is sent.
void RichOXMgr::RefreshAssetStockInfo(const std::vector<AssetStock>& list) {
    if (!m_NormalAssetsInfo) return;
    m_NormalAssetsInfo->AssetStockList = list;
    SendEvent(Halvern::OXEventID::OnUserAssetInfoUpdate);
}

// --- H5

void RichOXMgr::InitROXH5() {
    const Halvern::RichOXConfig* config = Config();
    if (config == nullptr || !config->roxH5Config.enable || m_RoxH5Inited) return;
    // InitModule can call this again, so the flag keeps the module, the scene handlers and the
    // hook from being set up twice.
    m_RoxH5Inited = true;
    Service().H5Init();
    // The scene table is not among the game's tables, so in the game no handler is made here.
    for (const TDOxScene& row : TDOxSceneTable::dataList()) {
        AddSceneHandler(std::string(row.key()), std::string(row.idAndroid()), std::string(row.oxSceneType()), row.width(),
                        row.height());
    }
    auto hook = std::make_shared<H5ShareCallback>();
    // This runs on the service's threads, so it works only with its parameters, the service and
    // the log, and not with the manager's members.
    hook->RegisterGenShareUrlCallback([](const std::string& url, ROXParams& params) {
        Halvern::Log::e("ox_h5_gen_url:{0}", url);
        // These entries are written straight into the table that was handed in, replacing equal
        // keys, and the same table goes along with the link request.
        params["firebase_domain_host"] = kShareLinkDomain;
        params["fission_activity_name"] = "default";
        params["fission_share_channel_id"] = "default";
        auto answer = std::make_shared<ROXH5ShareCallback>();
        // The url is captured by value because the answer can come after the hook has returned and
        // its reference is gone.
        answer->callback = [url](int code, const std::string& text) {
            Halvern::Log::e("ox_h5_gen_callback:{0}", text);
            // The page gets a reply either way. Code 0 returns the generated link; any other code
            // returns the url the page asked with, marked -1.
            if (code == 0) {
                RichOXStandin::S().H5OnResultForGen(text, 0, "success");
            } else {
                RichOXStandin::S().H5OnResultForGen(url, -1, "failed");
            }
        };
        RichOXStandin::S().GenShareUrl(url, params, answer);
    });
    hook->RegisterShareContentAction(
        [](const std::string& title, const std::string& content, const std::vector<std::uint8_t>& bitmap) {
            Halvern::Log::e("ox_h5_share:{0}--{1}--{2} bytes", title, content, bitmap.size());
        });
    m_H5ShareCallBack = hook;
    Service().H5RegisterShareCallback(hook);
    // Sent last, when the scene handlers and the share hook are in place for listeners to use.
    SendEvent(Halvern::OXEventID::OnRichOXH5Inited);
}

// --- H5 scenes

void RichOXMgr::AddSceneHandler(const std::string& key, const std::string& id, const std::string& oxSceneType, int width,
                                int height) {
    Halvern::Log::i("ox_scene add: key {0}, id {1}, type {2}", key, id, oxSceneType);
    if (id.empty() || key.empty()) return;
    // A key is unique across all three maps and the first registration wins: "shop" added as a
    // DialogScene is refused when it comes again as a FloatScene.
    if (m_NativeSceneHandlers.contains(key) || m_DialogSceneHandlers.contains(key) || m_FloatSceneHandlers.contains(key)) {
        Halvern::Log::w("ox_scene already contains key {0}", key);
        return;
    }
    // The type text must match exactly. Width and height matter only to a float scene, and an
    // unknown type is logged and leaves no handler behind.
    if (oxSceneType == "NativeScene") {
        m_NativeSceneHandlers.emplace(key, std::make_shared<NativeSceneHandler>(key, id));
    } else if (oxSceneType == "DialogScene") {
        m_DialogSceneHandlers.emplace(key, std::make_shared<DialogSceneHandler>(key, id));
    } else if (oxSceneType == "FloatScene") {
        m_FloatSceneHandlers.emplace(key, std::make_shared<FloatSceneHandler>(key, id, width, height));
    } else {
        Halvern::Log::e("ox_scene {0}: unknown scene type {1}; no handler", key, oxSceneType);
    }
}

namespace {
// Gives null for an unknown key, so callers of the three getters below have to test the result.
template <class Handler>
std::shared_ptr<Handler> FindHandler(const std::map<std::string, std::shared_ptr<Handler>>& handlers, const std::string& key) {
    const auto found = handlers.find(key);
    return found == handlers.end() ? nullptr : found->second;
}
// The result is ordered by key, as the map is. Its pointers share ownership with the map, so a
// handler stays alive while a caller holds it.
template <class Handler>
std::vector<std::shared_ptr<Handler>> AllHandlers(const std::map<std::string, std::shared_ptr<Handler>>& handlers) {
    std::vector<std::shared_ptr<Handler>> all;
    for (const auto& [key, handler] : handlers) all.push_back(handler);
    return all;
}
}  // namespace

// The argument is compared with the key given to AddSceneHandler, not with the id given there. The
// dialog and native getters below work the same way.
std::shared_ptr<FloatSceneHandler> RichOXMgr::GetFloatSceneHandler(const std::string& sceneId) const {
    return FindHandler(m_FloatSceneHandlers, sceneId);
}
std::shared_ptr<DialogSceneHandler> RichOXMgr::GetDialogSceneHandler(const std::string& sceneId) const {
    return FindHandler(m_DialogSceneHandlers, sceneId);
}
std::shared_ptr<NativeSceneHandler> RichOXMgr::GetNativeSceneHandler(const std::string& sceneId) const {
    Halvern::Log::i("m_NativeSceneHandlers {0}", m_NativeSceneHandlers.contains(sceneId) ? "True" : "False");
    return FindHandler(m_NativeSceneHandlers, sceneId);
}
std::vector<std::shared_ptr<FloatSceneHandler>> RichOXMgr::GetAllFloatSceneHandler() const {
    return AllHandlers(m_FloatSceneHandlers);
}
std::vector<std::shared_ptr<DialogSceneHandler>> RichOXMgr::GetAllDialogSceneHandlers() const {
    return AllHandlers(m_DialogSceneHandlers);
}
std::vector<std::shared_ptr<NativeSceneHandler>> RichOXMgr::GetAllNativeSceneHandlers() const {
    return AllHandlers(m_NativeSceneHandlers);
}

// --- withdrawals

std::string RichOXMgr::WithdrawalId(const std::string& taskId) const {
    // Numbers the withdrawals of one task, starting at 1 and adding the records already held for
    // it. Two held records of task "t5" give "t5_3"; with no records, or no assets loaded, the
    // result is "t5_1". The success handlers call this before they ask for new assets, so the
    // present withdrawal is the one added by the starting 1.
    int count = 1;
    if (m_NormalAssetsInfo) {
        count += static_cast<int>(std::count_if(m_NormalAssetsInfo->Records.begin(), m_NormalAssetsInfo->Records.end(),
                                                [&](const WithdrawRecord& r) { return r.WithdrawTaskId == taskId; }));
    }
    return taskId + "_" + std::to_string(count);
}

// Tests the strategy object, not the fetched strategy contents. On false the caller returns
// without sending, and its callback is not run.
bool RichOXMgr::HasStrategyAndAssets(const char* operation) const {
    if (m_RoxNormalStrategy && m_NormalAssetsInfo) return true;
    Halvern::Log::w("ox {0}: not sent, the strategy or the assets are not known yet", operation);
    return false;
}

void RichOXMgr::OverseaWithdraw(const std::string& taskId, const std::string& channel, const std::string& userName,
                                const std::string& cardId, Callback<bool> callback, const std::string& remark) {
    // Asks for the strategy contents as well as the object, since the answer's handler looks the
    // task up there. Held assets are not required.
    if (!m_RoxNormalStrategy || !m_NormalStrategy) {
        Halvern::Log::w("ox OverseaWithdraw: not sent, the strategy is not known yet");
        return;
    }
    // Positional fields: cardId takes the place that GlobalWithdraw below fills with the payee
    // account.
    GlobalWithdrawInfo info{cardId, channel, userName, remark};
    // Payee account and name stay out of the log: only the task and the channel are named.
    Halvern::Log::i("ox OverseaWithdraw: task {0} through {1}", taskId, channel);
    // The task id is captured by value because the handler outlives this call.
    auto own = [taskId](const RichOXCallback<bool>::Respond& r) {
        RichOXMgr& mgr = RichOXMgr::S();
        const NormalWithdrawTask* task = mgr.GetWithdrawTask(taskId);
        Halvern::DataAnalysisMgr* hub = Analytics();
        if (r.success) {
            // Reported before the asset query below, while the held records do not yet include
            // this withdrawal. A task missing from the strategy skips only the analytics; the
            // event and the query still follow.
            if (task && hub) hub->WendleEvt_WithdrawSuccess(mgr.WithdrawalId(taskId), task->RewardAmount);
            SendEvent(Halvern::OXEventID::OnWithdrawSuccess, {Engine::Value(taskId)});
            mgr.QueryAssetInfo([](const RichOXCallback<NormalAssetsInfo>::Respond& a) { RichOXMgr::S().OnNormalAssetInfoFetched(a); });
        } else if (task && hub) {
            hub->WendleEvt_WithdrawFail(taskId, "阶梯", task->RewardAmount, r.msg);
        }
    };
    m_RoxNormalStrategy->GlobalWithdraw(taskId, info, MakeCallback<bool>("OverseaWithdraw", OwnFirst<bool>(own, std::move(callback))));
}

void RichOXMgr::GlobalWithdraw(const std::string& taskId, const std::string& payeeAccount,
                               const std::string& walletChannel, const std::string& payeeName, Callback<bool> callback) {
    if (!HasStrategyAndAssets("GlobalWithdraw")) return;
    GlobalWithdrawInfo info{payeeAccount, walletChannel, payeeName, {}};
    Halvern::Log::i("ox GlobalWithdraw: task {0} through {1}", taskId, walletChannel);
    // Unlike OverseaWithdraw this sends no withdrawal analytics. It tells the game through an
    // SDKEventID event on success and on failure alike, and the caller's callback runs after those
    // events.
    auto own = [taskId](const RichOXCallback<bool>::Respond& r) {
        if (r.success) {
            SendEvent(Halvern::OXEventID::OnWithdrawSuccess, {Engine::Value(taskId)});
            Halvern::EventSystem::S().Send(Halvern::SDKEventID::OnWithDrawTaskSuccess, {Engine::Value(taskId)});
            RichOXMgr::S().QueryAssetInfo(
                [](const RichOXCallback<NormalAssetsInfo>::Respond& a) { RichOXMgr::S().OnNormalAssetInfoFetched(a); });
        } else {
            Halvern::EventSystem::S().Send(Halvern::SDKEventID::OnWithDrawTaskfail, {Engine::Value(taskId)});
        }
    };
    m_RoxNormalStrategy->GlobalWithdraw(taskId, info, MakeCallback<bool>("GlobalWithdraw", OwnFirst<bool>(own, std::move(callback))));
}

namespace {
// The answer of a withdrawal of the debug screen: analytics, the event and the asset refresh.
RichOXCallback<bool>::Handler WithdrawHandler(const std::string& taskId, const char* failType, bool isQueryFirst) {
    // failType is captured as a bare pointer, so it must outlive the request; string literals, as
    // both callers pass, do. isQueryFirst decides only whether the asset request goes out before
    // or after the success event. On failure nothing but the analytics report is made.
    return [taskId, failType, isQueryFirst](const RichOXCallback<bool>::Respond& r) {
        RichOXMgr& mgr = RichOXMgr::S();
        const NormalWithdrawTask* task = mgr.GetWithdrawTask(taskId);
        Halvern::DataAnalysisMgr* hub = Analytics();
        if (!r.success) {
            if (task && hub) hub->WendleEvt_WithdrawFail(taskId, failType, task->RewardAmount, r.msg);
            return;
        }
        if (task && hub) hub->WendleEvt_WithdrawSuccess(mgr.WithdrawalId(taskId), task->RewardAmount);
        auto query = [] {
            RichOXMgr::S().QueryAssetInfo(
                [](const RichOXCallback<NormalAssetsInfo>::Respond& a) { RichOXMgr::S().OnNormalAssetInfoFetched(a); });
        };
        if (isQueryFirst) query();
        SendEvent(Halvern::OXEventID::OnWithdrawSuccess, {Engine::Value(taskId)});
        if (!isQueryFirst) query();
    };
}
}  // namespace

void RichOXMgr::ExtremeWithdraw(const std::string& taskId, Callback<bool> callback) {
    if (!HasStrategyAndAssets("ExtremeWithdraw")) return;
    m_RoxNormalStrategy->ExtremeWithdraw(
        taskId, MakeCallback<bool>("ExtremeWithdraw", OwnFirst<bool>(WithdrawHandler(taskId, "小额", true), std::move(callback))));
}

void RichOXMgr::Withdraw(const std::string& taskId, const std::string& realName, const std::string& cardId,
                         const std::string& phoneNumber, Callback<bool> callback) {
    if (!HasStrategyAndAssets("Withdraw")) return;
    m_RoxNormalStrategy->Withdraw(taskId, realName, cardId, phoneNumber,
                                  MakeCallback<bool>("Withdraw", OwnFirst<bool>(WithdrawHandler(taskId, "大额", false),
                                                                                std::move(callback))));
}

// --- missions

namespace {
// Used by three of the mission calls. The stock is refreshed first so that listeners of the
// mission events read the new amounts. For a custom rule the prize event precedes the general one.
// On failure nothing is sent, and the caller's callback is the only one to learn of it.
RichOXCallback<MissionResult>::Handler MissionHandler(bool isCustomRule) {
    return [isCustomRule](const RichOXCallback<MissionResult>::Respond& r) {
        if (!r.success) return;
        RichOXMgr::S().RefreshAssetStockInfo(r.result.AssetList);
        if (isCustomRule) SendEvent(Halvern::OXEventID::OnCustomRuleMissionComplete, {Engine::Value(r.result.PrizeDelta)});
        // The answer is copied into a shared pointer, so a listener can keep it after this handler
        // has ended.
        SendEvent(Halvern::OXEventID::OnMissionComplete,
                  {Engine::Value(std::make_shared<RichOXCallback<MissionResult>::Respond>(r))});
    };
}
}  // namespace

void RichOXMgr::DoVariableMission(const std::string& taskId, double amount, Callback<MissionResult> callback) {
    // The own handling runs first here and last in DoMission. With 100 coins held and 150 in the
    // answer, a callback passed here reads 150 from GetAssetCount, while one passed to DoMission
    // still reads 100.
    if (!m_RoxNormalStrategy) return;
    m_RoxNormalStrategy->DoMission(taskId, amount,
                                   MakeCallback<MissionResult>("DoVariableMission",
                                                               OwnFirst<MissionResult>(MissionHandler(false), std::move(callback))));
}

void RichOXMgr::DoMission(const std::string& taskId, Callback<MissionResult> callback) {
    if (!m_RoxNormalStrategy) return;
    m_RoxNormalStrategy->DoMission(
        taskId, MakeCallback<MissionResult>("DoMission", CallerFirst<MissionResult>(MissionHandler(false), std::move(callback))));
}

void RichOXMgr::DoCustomRulesMission(const std::string& taskId, Callback<MissionResult> callback) {
    if (!m_RoxNormalStrategy) return;
    // This form only refreshes the stock. The form with a tid below uses MissionHandler(true) and
    // so also sends the prize event and the mission-complete event.
    auto own = [](const RichOXCallback<MissionResult>::Respond& r) {
        if (r.success) RichOXMgr::S().RefreshAssetStockInfo(r.result.AssetList);
    };
    m_RoxNormalStrategy->DoCustomRulesMission(
        taskId, MakeCallback<MissionResult>("DoCustomRulesMission", CallerFirst<MissionResult>(own, std::move(callback))));
}

void RichOXMgr::DoCustomRulesMission(const std::string& taskId, const std::string& tid, Callback<MissionResult> callback) {
    if (!m_RoxNormalStrategy) return;
    m_RoxNormalStrategy->DoCustomRulesMission(
        taskId, tid,
        MakeCallback<MissionResult>("DoCustomRulesMissionEcpm", CallerFirst<MissionResult>(MissionHandler(true), std::move(callback))));
}

void RichOXMgr::VariableTransform(const std::string& exchangeId, double amounts, Callback<TransformResult> callback) {
    // Assets must be held already, because RefreshAssetStockInfo ignores the new stock without
    // them. The log lines use the name "Transform", as the form without an amount does.
    if (!HasStrategyAndAssets("Transform")) return;
    auto own = [](const RichOXCallback<TransformResult>::Respond& r) {
        if (r.success) RichOXMgr::S().RefreshAssetStockInfo(r.result.AssetList);
    };
    m_RoxNormalStrategy->Transform(exchangeId, amounts,
                                   MakeCallback<TransformResult>("Transform", OwnFirst<TransformResult>(own, std::move(callback))));
}

void RichOXMgr::Transform(const std::string& exchangeId, Callback<TransformResult> callback) {
    if (!HasStrategyAndAssets("Transform")) return;
    auto own = [](const RichOXCallback<TransformResult>::Respond& r) {
        if (r.success) RichOXMgr::S().RefreshAssetStockInfo(r.result.AssetList);
    };
    m_RoxNormalStrategy->Transform(exchangeId,
                                   MakeCallback<TransformResult>("Transform", OwnFirst<TransformResult>(own, std::move(callback))));
}

void RichOXMgr::QueryMissionRecord(const std::string& missionId, Callback<std::vector<MissionProgress>> callback) {
    if (!m_RoxNormalStrategy) return;
    // The service takes a list of ids, so the single id is wrapped in one and the answer is a list
    // too. The progress goes to the callback and is not held.
    m_RoxNormalStrategy->QueryProgress({missionId}, MakeCallback<std::vector<MissionProgress>>("QueryMissionRecord", std::move(callback)));
}

void RichOXMgr::QueryAllMissionRecord(Callback<std::vector<MissionProgress>> callback) {
    if (!m_RoxNormalStrategy) return;
    m_RoxNormalStrategy->QueryAllProgress(MakeCallback<std::vector<MissionProgress>>("QueryAllMissionRecord", std::move(callback)));
}

// --- piggy banks

void RichOXMgr::QueryPiggyBankList(Callback<std::vector<PiggyBank>> callback) {
    // The caller's callback runs before the held list is replaced, so it should read the banks
    // from its answer, not through GetPiggyBankById.
    auto own = [](const RichOXCallback<std::vector<PiggyBank>>::Respond& r) {
        if (!r.success) return;
        RichOXMgr::S().m_PiggyBanks = r.result;
        SendEvent(Halvern::OXEventID::OnPiggyBankRefresh);
    };
    Service().QueryPiggyBankList(MakeCallback<std::vector<PiggyBank>>(
        "QueryPiggyBankList", CallerFirst<std::vector<PiggyBank>>(own, std::move(callback))));
}

void RichOXMgr::PiggyBankWithdraw(int piggyId, Callback<bool> callback) {
    auto own = [](const RichOXCallback<bool>::Respond& r) {
        if (!r.success) return;
        RichOXMgr& mgr = RichOXMgr::S();
        // Both refreshes are only requested here, and the draw event does not wait for them.
        // Listeners that need the new amounts should act on OnPiggyBankRefresh and
        // OnUserAssetInfoUpdate.
        mgr.QueryPiggyBankList();
        mgr.QueryAssetInfo([](const RichOXCallback<NormalAssetsInfo>::Respond& a) { RichOXMgr::S().OnNormalAssetInfoFetched(a); });
        SendEvent(Halvern::OXEventID::OnPiggyBankDraw);
    };
    Service().PiggyBankWithdraw(piggyId, MakeCallback<bool>("PiggyBankWithdraw", CallerFirst<bool>(own, std::move(callback))));
}

// The pointer leads into the held list and is good until the next successful list answer replaces
// it.
const PiggyBank* RichOXMgr::GetPiggyBankById(int id) const {
    for (const PiggyBank& bank : m_PiggyBanks) {
        if (bank.PiggyBankId == id) return &bank;
    }
    return nullptr;
}

bool RichOXMgr::CheckPiggyBankCanDraw(int id) const {
    const PiggyBank* bank = GetPiggyBankById(id);
    if (bank == nullptr) {
        Halvern::Log::e("piggy info is null");
        return false;
    }
    // A bank with no update time cannot be drawn, whatever its prize amount.
    if (bank->UpdateTimeMS == 0) return false;
    const Engine::DateTime updated = Halvern::CustomExtensions::GetTimeFromTimestamp(std::to_string(bank->UpdateTimeMS));
    const Engine::DateTime today = Engine::WallClock::Now();
    return updated.Day() != today.Day() && bank->PrizeAmount > 0;
}

// --- share

bool RichOXMgr::IsShareReady(const char* operation) const {
    // InitROXShare sets the flag. When it is not set, a request is logged under its own name and
    // dropped, and its callback is not run.
    if (m_RoxShareInited) return true;
    Halvern::Log::e("ROXShare has Not initialized before using Function {0}", operation);
    return false;
}

void RichOXMgr::InitROXShare() {
    const Halvern::RichOXConfig* config = Config();
    if (config == nullptr || !config->roxShareConfig.enable || m_RoxShareInited) return;
    // Must be set before GetInstallParams below, which passes through IsShareReady and would
    // otherwise be refused.
    m_RoxShareInited = true;
    Service().ShareInit();
    GetInstallParams([](const RichOXCallback<ROXParams>::Respond& r) {
        if (!r.success) return;
        // Stored before the event because TryToBindMaster, which InitROXSect registers for it,
        // reads the parameters from here.
        RichOXMgr::S().m_RestoreParam = r.result;
        SendEvent(Halvern::OXEventID::OnROXShareRestoreParam);
    });
}

void RichOXMgr::GetInstallParams(Callback<ROXParams> callback) {
    if (!IsShareReady("GetInstallParams")) return;
    Service().GetInstallParams(MakeCallback<ROXParams>("GetInstallParams", std::move(callback)));
}

// Empty both while the parameters have not arrived and when the key is missing. A key with an
// empty value returns an empty string instead, so callers that need text must test for that too.
std::optional<std::string> RichOXMgr::GetRestoreParamValue(const std::string& key) const {
    if (!m_RestoreParam) return std::nullopt;
    const auto found = m_RestoreParam->find(key);
    if (found == m_RestoreParam->end()) return std::nullopt;
    return found->second;
}

void RichOXMgr::GenShareUrl(const std::string& shareUrl, const ROXParams& urlParams, Callback<std::string> callback) {
    if (!IsShareReady("GenShareUrl")) return;
    Service().GenShareUrl(shareUrl, urlParams, MakeCallback<std::string>("GenShareUrl", std::move(callback)));
}

// The one share request that answers by its return value and not through a callback.
std::optional<std::vector<std::uint8_t>> RichOXMgr::GetQRCodeBytes(const std::string& shareUrl, int width, int height) {
    if (!IsShareReady("GetQRCodeBytes")) return std::nullopt;
    return Service().GetQRCodeBytes(shareUrl, width, height);
}

void RichOXMgr::ReportBindEvent() {
    if (!IsShareReady("ReportBindEvent")) return;
    Service().ReportShare("ReportBindEvent");
}
void RichOXMgr::ReportShowShare() {
    if (IsShareReady("ReportShowShare")) Service().ReportShare("ReportShowShare");
}
void RichOXMgr::ReportOpenShare() {
    if (IsShareReady("ReportOpenShare")) Service().ReportShare("ReportOpenShare");
}
void RichOXMgr::ReportStartShare() {
    if (IsShareReady("ReportStartShare")) Service().ReportShare("ReportStartShare");
}
void RichOXMgr::ReportShareSuccess() {
    if (IsShareReady("ReportShareSuccess")) Service().ReportShare("ReportShareSuccess");
}

// --- invite

void RichOXMgr::InitROXSect() {
    const Halvern::RichOXConfig* config = Config();
    if (config == nullptr || !config->roxSectConfig.enable) return;
    // Binding needs the install parameters. If they are here it is tried at once; otherwise it
    // waits for the event that InitROXShare sends when they arrive.
    if (m_RestoreParam) {
        TryToBindMaster();
    } else if (!m_IsWaitingForRestoreParam) {
        // Keeps a repeated call from registering a second listener, which would try the binding
        // twice for one event.
        m_IsWaitingForRestoreParam = true;
        Halvern::EventSystem::S().Register(Halvern::OXEventID::OnROXShareRestoreParam,
                                           Halvern::OnEvent([](int, const Halvern::EventParam&) { RichOXMgr::S().TryToBindMaster(); }));
    }
    // GetSectSettings does not keep its answer, so it is stored here. GetSectInfo stores its own,
    // which is why the handler passed to it only logs.
    GetSectSettings([](const RichOXCallback<SectSettings>::Respond& r) {
        if (!r.success) return;
        RichOXMgr::S().m_SectSetting = r.result;
        Halvern::Log::i("ox_sect_setting_fetched");
    });
    GetSectInfo([](const RichOXCallback<SectInfo>::Respond& r) {
        if (r.success) Halvern::Log::i("ox_sect_info_fetched");
    });
}

void RichOXMgr::TryToBindMaster() {
    const std::optional<std::string> uid = GetRestoreParamValue("uid");
    // No inviter uid, or an empty one, means there is nobody to bind to, and nothing is sent.
    if (!uid || uid->empty()) return;
    BindInviter(*uid, [](const RichOXCallback<bool>::Respond& r) {
        if (!r.success) return;
        RichOXMgr::S().ReportBindEvent();
        Halvern::Log::i("ox_sect: bound to the inviter");
    });
}

void RichOXMgr::GetSectSettings(Callback<SectSettings> callback) {
    Service().GetSectSettings(MakeCallback<SectSettings>("GetSettings", std::move(callback)));
}

void RichOXMgr::GetSectInfo(Callback<SectInfo> callback) {
    auto own = [](const RichOXCallback<SectInfo>::Respond& r) {
        if (!r.success) return;
        RichOXMgr::S().m_SectInfo = r.result;
        SendEvent(Halvern::OXEventID::OnROXSectInfoRefresh);
    };
    Service().GetSectInfo(MakeCallback<SectInfo>("GetSectInfo", OwnFirst<SectInfo>(own, std::move(callback))));
}

void RichOXMgr::BindInviter(const std::string& inviterUid, Callback<bool> callback) {
    Service().BindInviter(inviterUid, MakeCallback<bool>("BindInviter", std::move(callback)));
}

void RichOXMgr::GetInviteAward(int count, Callback<SectInviteAward> callback) {
    auto own = [](const RichOXCallback<SectInviteAward>::Respond& r) {
        if (!r.success) return;
        // AwardType 1 only announces an asset update, without changing the held assets here.
        // AwardType 0 writes the new total into the held sect info. Other values change nothing,
        // and the caller's callback still gets the answer.
        if (r.result.AwardType == 1) {
            SendEvent(Halvern::OXEventID::OnUserAssetInfoUpdate);
        } else if (r.result.AwardType == 0) {
            RichOXMgr::S().RefreshSectInfoReward(r.result.TotalContribution);
        }
    };
    Service().GetInviteAward(count, MakeCallback<SectInviteAward>("GetInviteAward", OwnFirst<SectInviteAward>(own, std::move(callback))));
}

void RichOXMgr::GetAllContribution(Callback<SectContribution> callback) {
    auto own = [](const RichOXCallback<SectContribution>::Respond& r) {
        if (r.success) RichOXMgr::S().RefreshSectInfoReward(r.result.TotalContribution);
    };
    Service().GetAllContribution(
        MakeCallback<SectContribution>("GetAllContribution", OwnFirst<SectContribution>(own, std::move(callback))));
}

void RichOXMgr::SectTransform(Callback<SectContribution> callback) {
    auto own = [](const RichOXCallback<SectContribution>::Respond& r) {
        // Takes CurrentContribution, where GetAllContribution above takes TotalContribution.
        if (r.success) RichOXMgr::S().RefreshSectInfoReward(r.result.CurrentContribution);
    };
    Service().SectTransform(MakeCallback<SectContribution>("Transform", OwnFirst<SectContribution>(own, std::move(callback))));
}

void RichOXMgr::GetUserSectStatus(Callback<int> callback) {
    Service().GetUserSectStatus(MakeCallback<int>("GetUserSectStatus", std::move(callback)));
}

void RichOXMgr::GetApprenticeList(int level, Callback<std::vector<SectApprentice>> callback) {
    auto own = [level](const RichOXCallback<std::vector<SectApprentice>>::Respond& r) {
        if (!r.success) return;
        std::optional<SectInfo>& info = RichOXMgr::S().m_SectInfo;
        if (!info) return;
        // Only a level that is already in the held map is replaced. An unknown level is not added,
        // and no event is sent; the caller's callback still gets the list.
        const auto found = info->StudentsMap.find(level);
        if (found != info->StudentsMap.end()) found->second = r.result;
    };
    Service().GetApprenticeList(level, MakeCallback<std::vector<SectApprentice>>(
                                           "GetApprenticeListAll", OwnFirst<std::vector<SectApprentice>>(own, std::move(callback))));
}

void RichOXMgr::GetApprenticeList(int level, int pageSize, int currentPage, Callback<std::vector<SectApprentice>> callback) {
    // A page is only a part of a level's list, so it goes to the caller alone and does not replace
    // the held list.
    Service().GetApprenticeList(level, pageSize, currentPage,
                                MakeCallback<std::vector<SectApprentice>>("GetApprenticeListPage", std::move(callback)));
}

void RichOXMgr::GetApprenticeInfo(const std::string& apprenticeId, Callback<SectApprenticeInfo> callback) {
    Service().GetApprenticeInfo(apprenticeId, MakeCallback<SectApprenticeInfo>("GetApprenticeInfo", std::move(callback)));
}

void RichOXMgr::GenContribution(int action, Callback<SectContribution> callback) {
    Service().GenContribution(action, MakeCallback<SectContribution>("GenContribution", std::move(callback)));
}

void RichOXMgr::GetContribution(const std::string& studentUid, Callback<SectContribution> callback) {
    auto own = [](const RichOXCallback<SectContribution>::Respond& r) {
        if (r.success) RichOXMgr::S().RefreshSectInfoReward(r.result.TotalContribution);
    };
    Service().GetContribution(studentUid,
                              MakeCallback<SectContribution>("GetContribution", OwnFirst<SectContribution>(own, std::move(callback))));
}

void RichOXMgr::GetInviteAwardList(Callback<std::vector<SectInviteAwardRecord>> callback) {
    Service().GetInviteAwardList(MakeCallback<std::vector<SectInviteAwardRecord>>("GetInviteAwardList", std::move(callback)));
}

void RichOXMgr::GetContributionRecordByDay(int year, int month, Callback<std::vector<SectDayContribution>> callback) {
    Service().GetContributionRecordByDay(
        year, month, MakeCallback<std::vector<SectDayContribution>>("GetContributionRecordByDay", std::move(callback)));
}

void RichOXMgr::GetSectRedPacketRecord(Callback<std::vector<SectRedPacketRecord>> callback) {
    Service().GetRedPacketRecord(MakeCallback<std::vector<SectRedPacketRecord>>("GetRedPacketRecord", std::move(callback)));
}

void RichOXMgr::GetSectRedPacketRecord(int pageSize, int currentPage, Callback<std::vector<SectRedPacketRecord>> callback) {
    Service().GetRedPacketRecord(pageSize, currentPage,
                                 MakeCallback<std::vector<SectRedPacketRecord>>("GetRedPacketRecordPage", std::move(callback)));
}

// Overwrites the reward and does not add to it: 30 held and 45 given leaves 45. Without held sect
// info the value is dropped and no event is sent.
void RichOXMgr::RefreshSectInfoReward(int contribution) {
    if (!m_SectInfo) return;
    m_SectInfo->Chief.CurrentReward = contribution;
    SendEvent(Halvern::OXEventID::OnROXSectInfoRefresh);
}

std::vector<SectApprentice> RichOXMgr::GetSectApprenticeList(int level) const {
    // An empty list can mean that the sect info is not loaded, that the level is unknown, or that
    // the level has nobody. Only the unknown level is logged.
    if (!m_SectInfo) return {};
    const auto found = m_SectInfo->StudentsMap.find(level);
    if (found == m_SectInfo->StudentsMap.end()) {
        Halvern::Log::e("ox_sect_apprentice level out of range");
        return {};
    }
    return found->second;
}

// --- chat and account

void RichOXMgr::InitROXChat() {
    const Halvern::RichOXConfig* config = Config();
    if (config == nullptr || !config->roxChatConfig.enable) return;
    // The configured interval is all that is set up here. The chat requests below do not check
    // whether this ran.
    Service().SetChatInterval(config->roxChatConfig.interval);
    Halvern::Log::i("richox ~ InitROXChat");
}

void RichOXMgr::GetGroupInfo(Callback<ChatGroupInfo> callback) {
    Service().GetGroupInfo(MakeCallback<ChatGroupInfo>("GetGroupInfo", std::move(callback)));
}

void RichOXMgr::GetMessageList(const std::string& groupId, int size, Callback<std::vector<ChatMessage>> callback) {
    Service().GetMessageList(groupId, size, MakeCallback<std::vector<ChatMessage>>("GetMessageList", std::move(callback)));
}

void RichOXMgr::PostChatMessage(const std::string& groupId, const std::string& nickName, const std::string& avatar,
                                const std::string& type, const std::string& content, Callback<bool> callback) {
    Service().PostChatMessage(groupId, nickName, avatar, type, content,
                              MakeCallback<bool>("PostChatMessage", std::move(callback)));
}

void RichOXMgr::StartBindAccountWithoutFission(const std::string& type, const std::string& appId, const std::string& token,
                                               Callback<ROXUserBean> callback) {
    auto own = [](const RichOXCallback<ROXUserBean>::Respond& r) {
        if (!r.success) return;
        // Only the user record is refreshed. InitModule is not run, so the held strategy and
        // assets stay as they are, unlike after a WeChat registration.
        RichOXMgr::S().RefreshUserInfo(r.result);
        ReportLogin(r.result.m_Id, "wehcat");
    };
    Service().StartBindAccount(type, appId, token,
                               MakeCallback<ROXUserBean>("StartBindAccount", OwnFirst<ROXUserBean>(own, std::move(callback))));
}

void RichOXMgr::RegisterWithWechatWithoutFission(const std::string& wxAppId, const std::string& wxCode,
                                                 const std::string& /*source*/, Callback<ROXUserBean> callback) {
    auto own = [](const RichOXCallback<ROXUserBean>::Respond& r) {
        if (!r.success) return;
        RichOXMgr& mgr = RichOXMgr::S();
        mgr.RefreshUserInfo(r.result);
        // Loads the strategy and then the assets for the newly registered account. The record must
        // be refreshed first, since its listeners can set the strategy id that InitModule reads.
        mgr.InitModule();
        ReportLogin(r.result.m_Id, "wechat");
    };
    Service().RegisterWithWechat(wxAppId, wxCode,
                                 MakeCallback<ROXUserBean>("RegisterWithWechat", OwnFirst<ROXUserBean>(own, std::move(callback))));
}

void RichOXMgr::GetUserRanking(int count, int accountType, const std::string& rankingType,
                               Callback<std::vector<ROXUserRank>> callback) {
    Service().GetUserRanking(count, accountType, rankingType,
                             MakeCallback<std::vector<ROXUserRank>>("GetUserRanking", std::move(callback)));
}

void RichOXMgr::GetSpecificUsersInfo(const std::vector<std::string>& userIds, Callback<std::vector<ROXUserBean>> callback) {
    Service().GetSpecificUsersInfo(userIds, MakeCallback<std::vector<ROXUserBean>>("GetSpecificUsersInfo", std::move(callback)));
}

void RichOXMgr::GetUserToken(Callback<std::string> callback) {
    auto made = MakeCallback<std::string>("GetUserToken", std::move(callback));
    // Set before the request is handed over, because the answer can arrive on another thread as
    // soon as the service has the callback.
    made->respond.isSecret = true;  // a credential: never in a log line
    Service().GetUserToken(made);
}

void RichOXMgr::LogoutWithoutFission(Callback<bool> callback) {
    Service().Logout(MakeCallback<bool>("Logout", std::move(callback)));
}

void RichOXMgr::ReportAppEvent(const std::string& eventName) { Service().ReportAppEvent(eventName); }
void RichOXMgr::ReportAppEvent(const std::string& eventName, const std::string& eventValue) {
    Service().ReportAppEvent(eventName, eventValue);
}

// --- tests

void RichOXMgr::ResetForTest() {
    // Init returns early while this handler exists, so it has to go before a test can run the
    // start chain again. The listeners already handed to the service and to EventSystem are not
    // removed here.
    m_DataHandler.reset();
    Halvern::DataClassHandler<RichOXSaveData>::ResetForTest();
    m_IsInitCalled = m_Inited = m_RoxH5Inited = m_Ready = m_RoxShareInited = false;
    m_IsWaitingForRestoreParam = false;
    m_StarInitTime = 0.f;
    m_UserBean.reset();
    m_RoxNormalStrategy.reset();
    m_NormalStrategy.reset();
    m_NormalAssetsInfo.reset();
    m_PiggyBanks.clear();
    m_H5ShareCallBack.reset();
    m_RestoreParam.reset();
    m_SectSetting.reset();
    m_SectInfo.reset();
    m_FloatSceneHandlers.clear();
    m_DialogSceneHandlers.clear();
    m_NativeSceneHandlers.clear();
}

}  // namespace Fenmark::Game
