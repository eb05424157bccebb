/*
 * Plays a remote reward service inside the process. A request method records its arguments on the
 * caller's thread, then hands Answer a function that builds the result. Answer looks up the
 * scripted behaviour at that moment and queues a job; a worker thread later runs the builder,
 * which locks m_Mutex to read or change the state, and calls the listener with the lock released.
 * State changes made by answers therefore appear at delivery, not at the request, so a test calls
 * WaitIdle before reading them. Strategy objects hold no data of their own and work on this same
 * state.
 */
#include "cash/standins/RichOXStandin.h"

#include "engine/base/Format.h"
#include "services/standins/StandinRecorder.h"

#include <algorithm>
#include <chrono>

namespace Fenmark::Game {

namespace {

constexpr std::string_view kService = "richox";

// Reads the steady clock, so due times in the queue don't move when the system's wall clock is
// changed. The value is only good for comparing with other NowMs results.
std::int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Request methods call this before taking m_Mutex or queueing anything, so a request scripted to
// fail or never answer still shows up in the recorder.
void Record(std::string_view method, std::string args = {}) {
    Halvern::StandinRecorder::Record(kService, method, std::move(args));
}

// Joins the stocks as name=amount pairs. The comma goes in front of each pair but the first, so
// there is no trailing one, and an empty list gives an empty text.
std::string AssetsText(const std::vector<AssetStock>& stocks) {
    std::string text;
    for (const AssetStock& stock : stocks) {
        if (!text.empty()) text += ",";
        text += Engine::Format("{0}={1}", stock.AssetName, stock.AssetAmount);
    }
    return text;
}

// The holder is a function-local static, built on first use. The caller must hold InstanceMutex
// while touching the pointer, since S() and ResetForTest() both replace it.
std::unique_ptr<RichOXStandin>& Instance() {
    static std::unique_ptr<RichOXStandin> s_Instance;
    return s_Instance;
}
// Guards only the instance pointer. The state inside the instance has its own m_Mutex.
std::mutex& InstanceMutex() {
    static std::mutex s_Mutex;
    return s_Mutex;
}

}  // namespace

// --- text forms

std::string ROXUserBean::ToString() const {
    return "{id:" + m_Id + ", country:" + m_CountryCode + ", ipType:" + std::to_string(IpType) + "}";
}
// Prints sizes instead of contents for the lists, which keeps the text short however large the
// configuration is.
std::string NormalStrategyConfig::ToString() const {
    return "{strategy:" + std::to_string(StrategyId) +
           ", assets:" + std::to_string(MissionTaskInfo.StrategyAssetList.size()) +
           ", missions:" + std::to_string(MissionTaskInfo.StrategyMissionTaskList.size()) +
           ", withdrawTasks:" + std::to_string(NormalWithdrawTaskList.size()) + "}";
}
std::string NormalAssetsInfo::ToString() const {
    return "{uid:" + Uid + ", assets:[" + AssetsText(AssetStockList) + "], records:" + std::to_string(Records.size()) +
           "}";
}
std::string MissionResult::ToString() const {
    return "{assets:[" + AssetsText(AssetList) + "], prizeDelta:" + Engine::Format("{0}", PrizeDelta) + "}";
}
std::string TransformResult::ToString() const { return "{assets:[" + AssetsText(AssetList) + "]}"; }

// --- instance and threads

RichOXStandin& RichOXStandin::S() {
    std::lock_guard lock(InstanceMutex());
    std::unique_ptr<RichOXStandin>& instance = Instance();
    if (!instance) instance.reset(new RichOXStandin());
    return *instance;
}

// Moves the instance out under the lock and destroys it afterwards. Must not be called from inside
// an answer: the destructor joins the worker threads, and a thread can't join itself.
void RichOXStandin::ResetForTest() {
    std::unique_ptr<RichOXStandin> old;
    {
        std::lock_guard lock(InstanceMutex());
        old = std::move(Instance());
    }
    // Joined outside the lock: an answer being delivered may itself reach S().
    old.reset();
}

RichOXStandin::~RichOXStandin() { Stop(); }

// Ends the workers in a fixed order: raise the flag and drop queued jobs under the lock, wake the
// sleepers, then join. An answer already running is allowed to finish; the listeners of dropped
// jobs hear nothing.
void RichOXStandin::Stop() {
    {
        std::lock_guard lock(m_Mutex);
        m_IsStopping = true;
        m_Queue.clear();
    }
    m_Wake.notify_all();
    // Joined without m_Mutex, because a worker needs that lock to leave its loop. Walking
    // m_Threads unlocked works since Post adds no thread once m_IsStopping is set.
    for (std::thread& thread : m_Threads) {
        if (thread.joinable()) thread.join();
    }
    m_Threads.clear();
}

// Queues a job by absolute due time and starts the workers on first use. Jobs with the same due
// time keep their arrival order, because a multimap inserts equal keys after the existing ones.
void RichOXStandin::Post(int delayMs, std::function<void()> run) {
    {
        std::lock_guard lock(m_Mutex);
        // Without this check a job posted during shutdown could start new threads while Stop is
        // joining the old ones.
        if (m_IsStopping) return;
        // A negative delay counts as zero. A job posted at 1000 with delay 50 is keyed 1050 and
        // runs after one posted later at 1010 with delay 0.
        m_Queue.emplace(NowMs() + std::max(0, delayMs), std::move(run));
        // The pool is created once, so m_ThreadCount is read only here. The new threads block on
        // m_Mutex until this scope ends.
        if (m_Threads.empty()) {
            for (int i = 0; i < m_ThreadCount; ++i) m_Threads.emplace_back([this] { WorkerLoop(); });
        }
    }
    m_Wake.notify_one();
}

// Takes the earliest due job, runs it unlocked and repeats until stopped. After any wait it goes
// back to the top and looks at the queue afresh, since the front may have changed, the queue may
// have been cleared or the wake may have been spurious.
void RichOXStandin::WorkerLoop() {
    std::unique_lock lock(m_Mutex);
    while (!m_IsStopping) {
        if (m_Queue.empty()) {
            m_Wake.wait(lock);
            continue;
        }
        const auto first = m_Queue.begin();
        if (first->first > NowMs()) {
            // Sleeps no longer than until the front job is due. A notification ends the wait
            // sooner, so a job posted meanwhile with an earlier due time can be picked up first.
            m_Wake.wait_for(lock, std::chrono::milliseconds(first->first - NowMs()));
            continue;
        }
        std::function<void()> run = std::move(first->second);
        m_Queue.erase(first);
        // Counted under the same lock hold that removed the job from the queue. Otherwise WaitIdle
        // could see an empty queue and zero running while this answer is still to be delivered.
        ++m_Running;
        // The lock must be released here: result builders lock m_Mutex themselves, and a listener
        // may send a new request, which locks it too. The mutex is not recursive.
        lock.unlock();
        run();
        lock.lock();
        --m_Running;
        // Wakes WaitIdle callers to check their condition again now that this answer is done.
        m_Wake.notify_all();
    }
}

// Returns false on timeout and true when idle or stopping. Delayed jobs count as pending, so an
// answer scripted with a 3000 ms delay outlasts a 2000 ms timeout. Requests scripted as kNever are
// never queued and don't hold it up.
bool RichOXStandin::WaitIdle(int timeoutMs) {
    std::unique_lock lock(m_Mutex);
    return m_Wake.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                           [this] { return m_IsStopping || (m_Queue.empty() && m_Running == 0); });
}

// An operation without a script gets the default ROXAnswer: success with no delay. The answer is
// copied out, so a later Script call doesn't alter a request already made.
ROXAnswer RichOXStandin::AnswerOf(const std::string& operation) const {
    std::lock_guard lock(m_Mutex);
    const auto found = m_Answers.find(operation);
    return found == m_Answers.end() ? ROXAnswer{} : found->second;
}

// Takes m_Mutex itself, so it must not be called from code that already holds it.
std::string RichOXStandin::CurrentUid() const {
    std::lock_guard lock(m_Mutex);
    return m_UserId;
}

// --- scripting

void RichOXStandin::SetThreadCount(int count) {
    std::lock_guard lock(m_Mutex);
    m_ThreadCount = std::max(1, count);
}

// The key must equal the name the request passes to Answer, such as "DoMission" or
// "Sect.Transform". Overloads share one name and so one script. It stays in force for later
// requests until replaced, and with kFail the result builder isn't run, so the state stays
// unchanged.
void RichOXStandin::Script(const std::string& operation, ROXAnswer answer) {
    std::lock_guard lock(m_Mutex);
    m_Answers[operation] = std::move(answer);
}
void RichOXStandin::SetVisitorCountry(const std::string& countryCode, int ipType) {
    std::lock_guard lock(m_Mutex);
    m_VisitorCountry = countryCode;
    m_VisitorIpType = ipType;
}
// Replaces a stored user with the same id, and makes this one current: after adding two users, the
// second is signed in.
void RichOXStandin::AddUser(const ROXUserBean& user) {
    std::lock_guard lock(m_Mutex);
    m_Users[user.m_Id] = user;
    m_UserId = user.m_Id;  // the device's session with the service
}
void RichOXStandin::SetStrategyConfig(const NormalStrategyConfig& config) {
    std::lock_guard lock(m_Mutex);
    m_StrategyConfig = config;
}
// Replaces the user's whole entry, withdrawal records included. Uid inside it doesn't matter for
// later queries, which overwrite it with the current user's id.
void RichOXStandin::SetAssets(const std::string& uid, const NormalAssetsInfo& assets) {
    std::lock_guard lock(m_Mutex);
    m_Assets[uid] = assets;
}
void RichOXStandin::SetPiggyBanks(const std::vector<PiggyBank>& banks) {
    std::lock_guard lock(m_Mutex);
    m_PiggyBanks = banks;
}
void RichOXStandin::SetInstallParams(const ROXParams& params) {
    std::lock_guard lock(m_Mutex);
    m_InstallParams = params;
}
void RichOXStandin::SetApprentices(int level, const std::vector<SectApprentice>& apprentices) {
    std::lock_guard lock(m_Mutex);
    m_Apprentices[level] = apprentices;
}

// Goes straight to Post, so scripts set per operation don't affect it. The arguments are copied
// into the job because it runs after this call has returned.
void RichOXStandin::RaiseServerEvent(const std::string& name, const std::string& value,
                                     const std::optional<ROXParams>& map) {
    Post(0, [this, name, value, map] {
        // The listener is looked up at delivery, so one registered after the raise but before the
        // job runs still gets the event. It is copied out and called without the lock, which lets
        // it call back into this class; with no listener the event is dropped.
        ROXServerEventListener listener;
        {
            std::lock_guard lock(m_Mutex);
            listener = m_EventListener;
        }
        if (listener) listener(name, value, map);
    });
}

// Only starts the exchange: the hook gets the host and parameters on a worker thread, and its
// result shows in h5Results once H5OnResultForGen is called.
void RichOXStandin::RequestH5ShareUrl(const std::string& host, const ROXParams& params) {
    Post(0, [this, host, params] {
        std::shared_ptr<IROXH5ShareHook> hook;
        {
            std::lock_guard lock(m_Mutex);
            hook = m_H5Hook;
        }
        // The hook takes its map by mutable reference, while the captured one is const inside the
        // lambda. Changes the hook makes stay in this local copy.
        ROXParams pageParams = params;
        if (hook) hook->GenShareUrl(host, pageParams);
    });
}

std::vector<std::string> RichOXStandin::h5Results() const {
    std::lock_guard lock(m_Mutex);
    return m_H5Results;
}

// --- base

void RichOXStandin::SetTestMode(bool isTest) { Record("SetTestMode", isTest ? "True" : "False"); }

std::string RichOXStandin::GenDefaultDeviceId() {
    Record("GenDefaultDeviceId");
    return "rox-device-0001";
}

void RichOXStandin::SetDeviceId(const std::string& deviceId) { Record("SetDeviceId", deviceId); }

void RichOXStandin::Init(const std::string& appId, ROXListenerPtr<bool> listener) {
    Record("Init", appId);
    Answer<bool>("Init", listener, [] { return true; });
}

void RichOXStandin::SetEventListener(ROXServerEventListener listener) {
    Record("OnEvent");
    std::lock_guard lock(m_Mutex);
    m_EventListener = std::move(listener);
}

// Takes effect at once, unlike the sign-ins that go through an answer. It doesn't add the id to
// m_Users, so GetUserInfo builds a record for an id it doesn't know. Answers still queued will use
// the new user, because they read m_UserId at delivery.
void RichOXStandin::SetUserId(const std::string& userId) {
    Record("SetUserId", userId);
    std::lock_guard lock(m_Mutex);
    m_UserId = userId;
}

void RichOXStandin::ReportAppEvent(const std::string& eventName) { Record("ReportAppEvent", eventName); }
void RichOXStandin::ReportAppEvent(const std::string& eventName, const std::string& eventValue) {
    Record("ReportAppEvent", eventName + ", " + eventValue);
}

// --- user manager

void RichOXStandin::RegisterVisitor(ROXListenerPtr<ROXUserBean> listener) {
    Record("RegisterVisitor");
    Answer<ROXUserBean>("RegisterVisitor", listener, [this] {
        std::lock_guard lock(m_Mutex);
        ROXUserBean user;
        // The counter is shared with RegisterWithWechat and moves only when an answer succeeds: a
        // visitor followed by a WeChat sign-in gives visitor-1 and wechat-2.
        user.m_Id = Engine::Format("visitor-{0}", m_NextVisitor++);
        user.m_CountryCode = m_VisitorCountry;
        user.IpType = m_VisitorIpType;
        m_Users[user.m_Id] = user;
        m_UserId = user.m_Id;
        return user;
    });
}

// Returns the stored record of the current user, or one built from the current id and visitor
// settings. The built one isn't stored, so a later change of visitor country shows in the next
// answer.
void RichOXStandin::GetUserInfo(ROXListenerPtr<ROXUserBean> listener) {
    Record("GetUserInfo");
    Answer<ROXUserBean>("GetUserInfo", listener, [this] {
        std::lock_guard lock(m_Mutex);
        const auto found = m_Users.find(m_UserId);
        if (found != m_Users.end()) return found->second;
        // A user the service forgot signs in again as a visitor of the current country.
        ROXUserBean user;
        user.m_Id = m_UserId;
        user.m_CountryCode = m_VisitorCountry;
        user.IpType = m_VisitorIpType;
        return user;
    });
}

// Only reports success: m_UserId stays set, so later requests still act for the same user.
void RichOXStandin::Logout(ROXListenerPtr<bool> listener) {
    Record("Logout");
    Answer<bool>("Logout", listener, [] { return true; });
}

void RichOXStandin::GetUserToken(ROXListenerPtr<std::string> listener) {
    Record("GetUserToken");
    // The lambda takes no lock of its own because CurrentUid does; locking here as well would
    // deadlock.
    Answer<std::string>("GetUserToken", listener, [this] { return "tok-" + CurrentUid() + "-secret"; });
}

// The token parameter is left unnamed and a fixed placeholder is recorded in its place. The stored
// user isn't changed by the binding; the answer is the current record or, for an unknown id, one
// made from the visitor settings.
void RichOXStandin::StartBindAccount(const std::string& type, const std::string& appId, const std::string& /*token*/,
                                     ROXListenerPtr<ROXUserBean> listener) {
    Record("StartBindAccount", type + ", " + appId + ", <token>");
    Answer<ROXUserBean>("StartBindAccount", listener, [this] {
        std::lock_guard lock(m_Mutex);
        const auto found = m_Users.find(m_UserId);
        return found != m_Users.end() ? found->second : ROXUserBean{m_UserId, m_VisitorCountry, m_VisitorIpType, {}};
    });
}

// Creates a new user with each successful answer and switches the session to it; the same code
// sent twice gives two users. The code itself is kept out of the record.
void RichOXStandin::RegisterWithWechat(const std::string& wxAppId, const std::string& /*wxCode*/,
                                       ROXListenerPtr<ROXUserBean> listener) {
    Record("RegisterWithWechat", wxAppId + ", <code>");
    Answer<ROXUserBean>("RegisterWithWechat", listener, [this] {
        std::lock_guard lock(m_Mutex);
        ROXUserBean user{Engine::Format("wechat-{0}", m_NextVisitor++), m_VisitorCountry, m_VisitorIpType, {}};
        m_Users[user.m_Id] = user;
        m_UserId = user.m_Id;
        return user;
    });
}

void RichOXStandin::GetUserRanking(int count, int accountType, const std::string& rankingType,
                                   ROXListenerPtr<std::vector<ROXUserRank>> listener) {
    Record("GetUserRanking", Engine::Format("{0}, {1}, {2}", count, accountType, rankingType));
    Answer<std::vector<ROXUserRank>>("GetUserRanking", listener, [count] {
        std::vector<ROXUserRank> ranks;
        // At most three ranks with falling scores: count 5 gives rank-1 to rank-3 with 10, 9 and
        // 8, count 2 gives the first two, and zero or less gives an empty list.
        for (int i = 0; i < std::min(count, 3); ++i) ranks.push_back({Engine::Format("rank-{0}", i + 1), "", 10.0 - i});
        return ranks;
    });
}

// Keeps the order asked for and skips unknown ids, so the answer can be shorter than the request
// and must not be matched by position. An id asked for twice comes back twice.
void RichOXStandin::GetSpecificUsersInfo(const std::vector<std::string>& userIds,
                                         ROXListenerPtr<std::vector<ROXUserBean>> listener) {
    Record("GetSpecificUsersInfo", std::to_string(userIds.size()));
    Answer<std::vector<ROXUserBean>>("GetSpecificUsersInfo", listener, [this, userIds] {
        std::lock_guard lock(m_Mutex);
        std::vector<ROXUserBean> users;
        for (const std::string& id : userIds) {
            const auto found = m_Users.find(id);
            if (found != m_Users.end()) users.push_back(found->second);
        }
        return users;
    });
}

// --- strategy

std::shared_ptr<ROXNormalStrategy> RichOXStandin::NormalStrategyInstance(int strategyId) {
    Record("NormalStrategy.Instance", std::to_string(strategyId));
    return std::make_shared<ROXNormalStrategy>(this, strategyId);
}

void ROXNormalStrategy::GetStrategyConfig(ROXListenerPtr<NormalStrategyConfig> listener) {
    Record("GetStrategyConfig", std::to_string(m_StrategyId));
    const int id = m_StrategyId;
    // The job captures the service and the id instead of the strategy object, because the caller
    // may release that object before the answer is delivered.
    RichOXStandin* service = m_Service;
    service->Answer<NormalStrategyConfig>("GetStrategyConfig", listener, [service, id] {
        std::lock_guard lock(service->m_Mutex);
        NormalStrategyConfig config = service->m_StrategyConfig.value_or(NormalStrategyConfig{});
        // One stored configuration serves all ids; the id is set on the copy, so the stored one
        // stays as scripted. With nothing scripted the answer is a default configuration carrying
        // the id.
        config.StrategyId = id;
        return config;
    });
}

void ROXNormalStrategy::QueryAssetInfo(ROXListenerPtr<NormalAssetsInfo> listener) {
    Record("QueryAssetInfo", std::to_string(m_StrategyId));
    RichOXStandin* service = m_Service;
    service->Answer<NormalAssetsInfo>("QueryAssetInfo", listener, [service] {
        std::lock_guard lock(service->m_Mutex);
        // Indexing creates an empty entry for a user without assets, so the query succeeds with
        // empty lists instead of failing.
        NormalAssetsInfo info = service->m_Assets[service->m_UserId];
        info.Uid = service->m_UserId;
        return info;
    });
}

// Success adds a record holding the task id to the user signed in at delivery, which the next
// QueryAssetInfo returns. The asset amounts aren't reduced.
void ROXNormalStrategy::GlobalWithdraw(const std::string& taskId, const GlobalWithdrawInfo& info,
                                       ROXListenerPtr<bool> listener) {
    Record("GlobalWithdraw", taskId + ", " + info.PayeeAccount + ", " + info.WalletChannel + ", " + info.PayeeName +
                                 ", " + info.PayRemark);
    RichOXStandin* service = m_Service;
    service->Answer<bool>("GlobalWithdraw", listener, [service, taskId] {
        std::lock_guard lock(service->m_Mutex);
        service->m_Assets[service->m_UserId].Records.push_back({taskId});
        return true;
    });
}

void ROXNormalStrategy::ExtremeWithdraw(const std::string& taskId, ROXListenerPtr<bool> listener) {
    Record("ExtremeWithdraw", taskId);
    m_Service->Answer<bool>("ExtremeWithdraw", listener, [] { return true; });
}

void ROXNormalStrategy::Withdraw(const std::string& taskId, const std::string& realName, const std::string& cardId,
                                 const std::string& phoneNumber, ROXListenerPtr<bool> listener) {
    Record("Withdraw", taskId + ", " + realName + ", " + cardId + ", " + phoneNumber);
    m_Service->Answer<bool>("Withdraw", listener, [] { return true; });
}

namespace {
// Credits a mission's reward and returns the full updated stock list with the amount just paid.
// The caller must hold m_Mutex, as the maps are the service's own. With "6940005" mapped to
// "sign", two calls of 1.0 leave one "sign" stock at 1 and then 2; an unmapped task "x" adds to a
// stock named "x".
MissionResult MissionAnswer(const std::map<std::string, std::string>& missionAssets, const std::string& taskId, double amount,
                            std::map<std::string, NormalAssetsInfo>& assets, const std::string& uid) {
    // A mission pays the asset it is set up for: the sign mission its "sign" days, others an
    // asset of their own name.
    const auto paid = missionAssets.find(taskId);
    const std::string asset = paid == missionAssets.end() ? taskId : paid->second;
    std::vector<AssetStock>& stocks = assets[uid].AssetStockList;
    const auto found = std::find_if(stocks.begin(), stocks.end(), [&](const AssetStock& s) { return s.AssetName == asset; });
    if (found == stocks.end()) {
        stocks.push_back({asset, amount});
    } else {
        found->AssetAmount += amount;
    }
    return MissionResult{stocks, amount};
}
}  // namespace

// Forwards to the other overload with an amount of 1, so the request is recorded once and in the
// same form as an explicit amount.
void ROXNormalStrategy::DoMission(const std::string& taskId, ROXListenerPtr<MissionResult> listener) {
    DoMission(taskId, 1.0, std::move(listener));
}

void ROXNormalStrategy::DoMission(const std::string& taskId, double amount, ROXListenerPtr<MissionResult> listener) {
    Record("DoMission", Engine::Format("{0}, {1}", taskId, amount));
    RichOXStandin* service = m_Service;
    // The payment happens inside the job, so a request scripted to fail, or sent with a null
    // listener, pays nothing.
    service->Answer<MissionResult>("DoMission", listener, [service, taskId, amount] {
        std::lock_guard lock(service->m_Mutex);
        return MissionAnswer(service->m_MissionAssets, taskId, amount, service->m_Assets, service->m_UserId);
    });
}

void ROXNormalStrategy::DoCustomRulesMission(const std::string& taskId, ROXListenerPtr<MissionResult> listener) {
    Record("DoCustomRulesMission", taskId);
    RichOXStandin* service = m_Service;
    service->Answer<MissionResult>("DoCustomRulesMission", listener, [service, taskId] {
        std::lock_guard lock(service->m_Mutex);
        return MissionAnswer(service->m_MissionAssets, taskId, 1.0, service->m_Assets, service->m_UserId);
    });
}

void ROXNormalStrategy::DoCustomRulesMission(const std::string& taskId, const std::string& tid,
                                             ROXListenerPtr<MissionResult> listener) {
    Record("DoCustomRulesMission", taskId + ", " + tid);
    RichOXStandin* service = m_Service;
    service->Answer<MissionResult>("DoCustomRulesMission", listener, [service, taskId] {
        std::lock_guard lock(service->m_Mutex);
        // The stock still grows by 1.0. Only the reported PrizeDelta is replaced afterwards, so
        // the two numbers differ in this form.
        MissionResult result = MissionAnswer(service->m_MissionAssets, taskId, 1.0, service->m_Assets, service->m_UserId);
        result.PrizeDelta = 0.05;  // the prize measured on the impression's eCPM
        return result;
    });
}

void ROXNormalStrategy::Transform(const std::string& exchangeId, ROXListenerPtr<TransformResult> listener) {
    Transform(exchangeId, 0.0, std::move(listener));
}

void ROXNormalStrategy::Transform(const std::string& exchangeId, double amounts, ROXListenerPtr<TransformResult> listener) {
    Record("Transform", Engine::Format("{0}, {1}", exchangeId, amounts));
    RichOXStandin* service = m_Service;
    // Answers with the current user's stocks as they stand. The exchange id and amount appear only
    // in the record and don't change the balance.
    service->Answer<TransformResult>("Transform", listener, [service] {
        std::lock_guard lock(service->m_Mutex);
        return TransformResult{service->m_Assets[service->m_UserId].AssetStockList};
    });
}

void ROXNormalStrategy::QueryProgress(const std::vector<std::string>& missionIds,
                                      ROXListenerPtr<std::vector<MissionProgress>> listener) {
    // Only the first id is recorded, or an empty text for an empty list, while the answer holds an
    // entry with progress 0 for each id.
    Record("QueryProgress", missionIds.empty() ? std::string() : missionIds.front());
    m_Service->Answer<std::vector<MissionProgress>>("QueryProgress", listener, [missionIds] {
        std::vector<MissionProgress> out;
        for (const std::string& id : missionIds) out.push_back({id, 0});
        return out;
    });
}

void ROXNormalStrategy::QueryAllProgress(ROXListenerPtr<std::vector<MissionProgress>> listener) {
    Record("QueryAllProgress");
    // An empty builder makes Answer deliver a default-constructed result, here an empty list, and
    // it still counts as a success.
    m_Service->Answer<std::vector<MissionProgress>>("QueryAllProgress", listener, {});
}

// --- toolbox

void RichOXStandin::QueryPiggyBankList(ROXListenerPtr<std::vector<PiggyBank>> listener) {
    Record("QueryPiggyBankList");
    Answer<std::vector<PiggyBank>>("QueryPiggyBankList", listener, [this] {
        std::lock_guard lock(m_Mutex);
        return m_PiggyBanks;
    });
}

// Empties each bank with this id but keeps it in the list, so a later query shows it with amount
// 0. An unknown id changes nothing and still answers true.
void RichOXStandin::PiggyBankWithdraw(int piggyId, ROXListenerPtr<bool> listener) {
    Record("PiggyBankWithdraw", std::to_string(piggyId));
    Answer<bool>("PiggyBankWithdraw", listener, [this, piggyId] {
        std::lock_guard lock(m_Mutex);
        for (PiggyBank& bank : m_PiggyBanks) {
            if (bank.PiggyBankId == piggyId) bank.PrizeAmount = 0.0;
        }
        return true;
    });
}

void RichOXStandin::SavePrivacyData(const std::string& key, const std::string& value, ROXListenerPtr<bool> listener) {
    Record("SavePrivacyData", key + ", " + value);
    // The value is stored when the answer is delivered, so PrivacyData called right after the
    // request may still return the old one. A failing script leaves the old value in place.
    Answer<bool>("SavePrivacyData", listener, [this, key, value] {
        std::lock_guard lock(m_Mutex);
        m_PrivacyData[key] = value;
        return true;
    });
}

// Returns an empty text for an unknown key, which can't be told apart from a stored empty value.
std::string RichOXStandin::PrivacyData(const std::string& key) const {
    std::lock_guard lock(m_Mutex);
    const auto found = m_PrivacyData.find(key);
    return found == m_PrivacyData.end() ? std::string() : found->second;
}

void RichOXStandin::SetChatInterval(int interval) { Record("SetInterval", std::to_string(interval)); }

void RichOXStandin::GetGroupInfo(ROXListenerPtr<ChatGroupInfo> listener) {
    Record("GetGroupInfo");
    Answer<ChatGroupInfo>("GetGroupInfo", listener, [] { return ChatGroupInfo{"group-1"}; });
}

void RichOXStandin::GetMessageList(const std::string& groupId, int size, ROXListenerPtr<std::vector<ChatMessage>> listener) {
    Record("GetMessageList", Engine::Format("{0}, {1}", groupId, size));
    Answer<std::vector<ChatMessage>>("GetMessageList", listener, {});
}

// The message is recorded but not kept, so GetMessageList stays empty after a post.
void RichOXStandin::PostChatMessage(const std::string& groupId, const std::string& nickName, const std::string& avatar,
                                    const std::string& type, const std::string& content, ROXListenerPtr<bool> listener) {
    Record("PostChatMessage", groupId + ", " + nickName + ", " + avatar + ", " + type + ", " + content);
    Answer<bool>("PostChatMessage", listener, [] { return true; });
}

// --- share

void RichOXStandin::ShareInit() { Record("Share.Init"); }

void RichOXStandin::GetInstallParams(ROXListenerPtr<ROXParams> listener) {
    Record("GetInstallParams");
    Answer<ROXParams>("GetInstallParams", listener, [this] {
        std::lock_guard lock(m_Mutex);
        return m_InstallParams;
    });
}

// The parameters go into the record only. The link ends in the length of the url, so a
// 12-character url gives 12, and two urls of equal length get the same link.
void RichOXStandin::GenShareUrl(const std::string& url, const ROXParams& params, ROXListenerPtr<std::string> listener) {
    std::string args = url;
    for (const auto& [key, value] : params) args += ", " + key + "=" + value;
    Record("GenShareUrl", args);
    Answer<std::string>("GenShareUrl", listener, [url] { return "https://share.link/" + std::to_string(url.size()); });
}

// Returns directly, without a listener or a worker thread. The result is a filler of one 0xFF byte
// per unit of width, not an image: width 4 gives four bytes, a negative width none, and the height
// is only recorded.
std::vector<std::uint8_t> RichOXStandin::GetQRCodeBytes(const std::string& url, int width, int height) {
    Record("GetQRCodeBytes", Engine::Format("{0}, {1}, {2}", url, width, height));
    return std::vector<std::uint8_t>(static_cast<std::size_t>(std::max(0, width)), 0xFF);
}

// The report text itself is recorded as the method name, so tests look for it there and not among
// the arguments.
void RichOXStandin::ReportShare(const std::string& report) { Record(report); }

// --- invite

void RichOXStandin::GetSectSettings(ROXListenerPtr<SectSettings> listener) {
    Record("GetSettings");
    Answer<SectSettings>("GetSettings", listener, [] { return SectSettings{{{1, 100}, {5, 600}}}; });
}

void RichOXStandin::GetSectInfo(ROXListenerPtr<SectInfo> listener) {
    Record("GetSectInfo");
    Answer<SectInfo>("GetSectInfo", listener, [] {
        SectInfo info;
        // Creates the level 1 entry with an empty value, so a reader finds the level present but
        // without content.
        info.StudentsMap[1] = {};
        return info;
    });
}

void RichOXStandin::BindInviter(const std::string& inviterUid, ROXListenerPtr<bool> listener) {
    Record("BindInviter", inviterUid);
    Answer<bool>("BindInviter", listener, [] { return true; });
}

void RichOXStandin::GetInviteAward(int count, ROXListenerPtr<SectInviteAward> listener) {
    Record("GetInviteAward", std::to_string(count));
    // The first number becomes 1 only from a count of 2 up, and the second is ten times the count:
    // 1 gives 0 and 10, 3 gives 1 and 30.
    Answer<SectInviteAward>("GetInviteAward", listener, [count] { return SectInviteAward{count > 1 ? 1 : 0, 10 * count}; });
}

void RichOXStandin::GetAllContribution(ROXListenerPtr<SectContribution> listener) {
    Record("GetAllContribution");
    Answer<SectContribution>("GetAllContribution", listener, [] { return SectContribution{40, 15}; });
}

void RichOXStandin::SectTransform(ROXListenerPtr<SectContribution> listener) {
    Record("Sect.Transform");
    Answer<SectContribution>("Sect.Transform", listener, [] { return SectContribution{40, 0}; });
}

void RichOXStandin::GetUserSectStatus(ROXListenerPtr<int> listener) {
    Record("GetUserSectStatus");
    Answer<int>("GetUserSectStatus", listener, [] { return 1; });
}

void RichOXStandin::GetApprenticeList(int level, ROXListenerPtr<std::vector<SectApprentice>> listener) {
    Record("GetApprenticeList", std::to_string(level));
    Answer<std::vector<SectApprentice>>("GetApprenticeList", listener, [this, level] {
        std::lock_guard lock(m_Mutex);
        // A level that was never set answers with an empty list. Level 1 starts with two
        // apprentices until SetApprentices replaces them.
        return m_Apprentices[level];
    });
}

// The paged form shares its name with the unpaged one, so one script governs both; the recorded
// arguments tell them apart.
void RichOXStandin::GetApprenticeList(int level, int pageSize, int currentPage,
                                      ROXListenerPtr<std::vector<SectApprentice>> listener) {
    Record("GetApprenticeList", Engine::Format("{0}, {1}, {2}", level, pageSize, currentPage));
    Answer<std::vector<SectApprentice>>("GetApprenticeList", listener, [this, level, pageSize, currentPage] {
        std::lock_guard lock(m_Mutex);
        const std::vector<SectApprentice>& all = m_Apprentices[level];
        // Pages count from 0. With five apprentices and pages of two, page 1 covers indexes 2 and
        // 3, and page 2 starts at 4 and is cut to one entry by the min below. A negative page
        // counts as page 0, and a page size of zero or less gives an empty list.
        const std::size_t first = static_cast<std::size_t>(std::max(0, pageSize) * std::max(0, currentPage));
        // A page past the end is an empty success, not a failure. The check also keeps the begin
        // iterator below within the list.
        if (first >= all.size()) return std::vector<SectApprentice>{};
        const std::size_t last = std::min(all.size(), first + static_cast<std::size_t>(std::max(0, pageSize)));
        return std::vector<SectApprentice>(all.begin() + static_cast<std::ptrdiff_t>(first),
                                           all.begin() + static_cast<std::ptrdiff_t>(last));
    });
}

void RichOXStandin::GetApprenticeInfo(const std::string& apprenticeId, ROXListenerPtr<SectApprenticeInfo> listener) {
    Record("GetApprenticeInfo", apprenticeId);
    Answer<SectApprenticeInfo>("GetApprenticeInfo", listener, [apprenticeId] { return SectApprenticeInfo{apprenticeId, 1, 5}; });
}

void RichOXStandin::GenContribution(int action, ROXListenerPtr<SectContribution> listener) {
    Record("GenContribution", std::to_string(action));
    Answer<SectContribution>("GenContribution", listener, [] { return SectContribution{41, 16}; });
}

void RichOXStandin::GetContribution(const std::string& studentUid, ROXListenerPtr<SectContribution> listener) {
    Record("GetContribution", studentUid);
    Answer<SectContribution>("GetContribution", listener, [] { return SectContribution{25, 5}; });
}

void RichOXStandin::GetInviteAwardList(ROXListenerPtr<std::vector<SectInviteAwardRecord>> listener) {
    Record("GetInviteAwardList");
    Answer<std::vector<SectInviteAwardRecord>>("GetInviteAwardList", listener, [] {
        return std::vector<SectInviteAwardRecord>{{1, 100}};
    });
}

void RichOXStandin::GetContributionRecordByDay(int year, int month,
                                               ROXListenerPtr<std::vector<SectDayContribution>> listener) {
    Record("GetContributionRecordByDay", Engine::Format("{0}, {1}", year, month));
    Answer<std::vector<SectDayContribution>>("GetContributionRecordByDay", listener, [year, month] {
        // Always a single entry for the first day of the requested month; the D2 format pads the
        // month, so 3 becomes 03.
        return std::vector<SectDayContribution>{{Engine::Format("{0}-{1:D2}-01", year, month), 3}};
    });
}

void RichOXStandin::GetRedPacketRecord(ROXListenerPtr<std::vector<SectRedPacketRecord>> listener) {
    Record("GetRedPacketRecord");
    Answer<std::vector<SectRedPacketRecord>>("GetRedPacketRecord", listener, [] {
        return std::vector<SectRedPacketRecord>{{"packet-1", 0.1}, {"packet-2", 0.2}};
    });
}

// Answers with the same single record whatever page is asked for, so a caller that pages until an
// empty list would not stop.
void RichOXStandin::GetRedPacketRecord(int pageSize, int currentPage,
                                       ROXListenerPtr<std::vector<SectRedPacketRecord>> listener) {
    Record("GetRedPacketRecord", Engine::Format("{0}, {1}", pageSize, currentPage));
    Answer<std::vector<SectRedPacketRecord>>("GetRedPacketRecord", listener, [] {
        return std::vector<SectRedPacketRecord>{{"packet-1", 0.1}};
    });
}

// --- H5

void RichOXStandin::H5Init() { Record("H5.Init"); }

// Keeps a shared reference to the hook and replaces any earlier one. Link requests queued but not
// yet run will use the new hook.
void RichOXStandin::H5RegisterShareCallback(std::shared_ptr<IROXH5ShareHook> hook) {
    Record("H5.RegisterShareCallback");
    std::lock_guard lock(m_Mutex);
    m_H5Hook = std::move(hook);
}

// The hook's side reports its link here. The call may come from a worker thread inside
// GenShareUrl, which works because the hook is called with m_Mutex released.
void RichOXStandin::H5OnResultForGen(const std::string& url, int code, const std::string& result) {
    Record("H5.OnResultForGen", Engine::Format("{0}, {1}, {2}", url, code, result));
    std::lock_guard lock(m_Mutex);
    m_H5Results.push_back(Engine::Format("{0}|{1}|{2}", url, code, result));
}

}  // namespace Fenmark::Game
