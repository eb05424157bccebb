#pragma once

#include "cash/standins/RichOXRecords.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace Fenmark::Game {

// The service's result listener: one answer per request, called on one of the service's threads.
template <class T>
class IROXListener {
public:
    virtual ~IROXListener() = default;
    virtual void OnSuccess(T result) = 0;
    virtual void OnFailed(int code, std::string msg) = 0;
};
template <class T>
using ROXListenerPtr = std::shared_ptr<IROXListener<T>>;

// The H5 module's share hook, which the game registers; called on the service's threads.
class IROXH5ShareHook {
public:
    virtual ~IROXH5ShareHook() = default;
    virtual void GenShareUrl(const std::string& host, ROXParams& paramsMap) = 0;
    virtual void ShareContent(const std::string& title, const std::string& content,
                              const std::vector<std::uint8_t>& bitmap) = 0;
};

// How the service answers one kind of request.
enum class ROXAnswerTiming {
    kServiceThread,  // from one of its threads, after delayMs
    kFail,           // from one of its threads, after delayMs, with code and msg
    kNever,          // no answer at all
};
struct ROXAnswer {
    ROXAnswerTiming timing = ROXAnswerTiming::kServiceThread;
    int delayMs = 0;
    int code = 0;
    std::string msg;
};

// A server event: name, value and its key-value map (absent for events without one).
using ROXServerEventListener =
    std::function<void(const std::string& name, const std::string& value, const std::optional<ROXParams>& map)>;

class RichOXStandin;

// The service's strategy object for one strategy id: missions, assets and withdrawals.
class ROXNormalStrategy {
public:
    ROXNormalStrategy(RichOXStandin* service, int strategyId) : m_Service(service), m_StrategyId(strategyId) {}
    [[nodiscard]] int strategyId() const { return m_StrategyId; }

    void GetStrategyConfig(ROXListenerPtr<NormalStrategyConfig> listener);
    void QueryAssetInfo(ROXListenerPtr<NormalAssetsInfo> listener);
    void GlobalWithdraw(const std::string& taskId, const GlobalWithdrawInfo& info, ROXListenerPtr<bool> listener);
    void ExtremeWithdraw(const std::string& taskId, ROXListenerPtr<bool> listener);
    void Withdraw(const std::string& taskId, const std::string& realName, const std::string& cardId,
                  const std::string& phoneNumber, ROXListenerPtr<bool> listener);
    void DoMission(const std::string& taskId, ROXListenerPtr<MissionResult> listener);
    void DoMission(const std::string& taskId, double amount, ROXListenerPtr<MissionResult> listener);
    void DoCustomRulesMission(const std::string& taskId, ROXListenerPtr<MissionResult> listener);
    // The eCPM-ruled form: `tid` names the ad impression the prize is measured on.
    void DoCustomRulesMission(const std::string& taskId, const std::string& tid, ROXListenerPtr<MissionResult> listener);
    void Transform(const std::string& exchangeId, ROXListenerPtr<TransformResult> listener);
    void Transform(const std::string& exchangeId, double amounts, ROXListenerPtr<TransformResult> listener);
    void QueryProgress(const std::vector<std::string>& missionIds, ROXListenerPtr<std::vector<MissionProgress>> listener);
    void QueryAllProgress(ROXListenerPtr<std::vector<MissionProgress>> listener);

private:
    RichOXStandin* m_Service;  // process-wide; outlives every strategy object
    int m_StrategyId;
};

// The cash-reward service as an in-process stand-in: users, countries, strategies, assets,
// withdrawal records, piggy banks, share links, invites and chat. Requests return at once;
// answers come later from the service's own threads, late, failing or never as scripted
// per operation. Every request is recorded in StandinRecorder under "richox" (texts of
// payees are recorded as sent: the recorder is the test's view of the wire, not a log).
// Process-wide; any thread.
class RichOXStandin {
public:

    [[nodiscard]] static RichOXStandin& S();
    // Stops the service's threads (answers still queued are dropped) and forgets all state.
    static void ResetForTest();

    // --- scripting (tests)
    // How many threads answer (1 unless set, so answers keep their order); counts before the
    // first answer only.
    void SetThreadCount(int count);
    void Script(const std::string& operation, ROXAnswer answer);
    // The country and address type new visitors get.
    void SetVisitorCountry(const std::string& countryCode, int ipType = 1);
    // A user the service knows, signed in on this device.
    void AddUser(const ROXUserBean& user);
    // The configuration any strategy id answers with (its StrategyId is set to the id asked for).
    void SetStrategyConfig(const NormalStrategyConfig& config);
    void SetAssets(const std::string& uid, const NormalAssetsInfo& assets);
    void SetPiggyBanks(const std::vector<PiggyBank>& banks);
    void SetInstallParams(const ROXParams& params);
    // The apprentices the invite module lists at one level.
    void SetApprentices(int level, const std::vector<SectApprentice>& apprentices);
    // A server event, raised from one of the service's threads.
    void RaiseServerEvent(const std::string& name, const std::string& value, const std::optional<ROXParams>& map);
    // A web page asks the registered H5 share hook for a link, from one of the service's threads.
    void RequestH5ShareUrl(const std::string& host, const ROXParams& params);
    // The H5 module's answers to link requests, as "url|code|result".
    [[nodiscard]] std::vector<std::string> h5Results() const;
    // Blocks until no answer is queued or running (tests), up to timeoutMs.
    bool WaitIdle(int timeoutMs = 2000);

    // --- base
    void SetTestMode(bool isTest);
    [[nodiscard]] std::string GenDefaultDeviceId();
    void SetDeviceId(const std::string& deviceId);
    void Init(const std::string& appId, ROXListenerPtr<bool> listener);
    void SetEventListener(ROXServerEventListener listener);
    void SetUserId(const std::string& userId);
    void ReportAppEvent(const std::string& eventName);
    void ReportAppEvent(const std::string& eventName, const std::string& eventValue);

    // --- user manager
    void RegisterVisitor(ROXListenerPtr<ROXUserBean> listener);
    void GetUserInfo(ROXListenerPtr<ROXUserBean> listener);
    void Logout(ROXListenerPtr<bool> listener);
    void GetUserToken(ROXListenerPtr<std::string> listener);
    // Binds an outside account to the current user (the token is never recorded).
    void StartBindAccount(const std::string& type, const std::string& appId, const std::string& token,
                          ROXListenerPtr<ROXUserBean> listener);
    void RegisterWithWechat(const std::string& wxAppId, const std::string& wxCode, ROXListenerPtr<ROXUserBean> listener);
    void GetUserRanking(int count, int accountType, const std::string& rankingType,
                        ROXListenerPtr<std::vector<ROXUserRank>> listener);
    void GetSpecificUsersInfo(const std::vector<std::string>& userIds, ROXListenerPtr<std::vector<ROXUserBean>> listener);

    // --- strategy
    [[nodiscard]] std::shared_ptr<ROXNormalStrategy> NormalStrategyInstance(int strategyId);

    // --- toolbox: piggy banks and chat
    void QueryPiggyBankList(ROXListenerPtr<std::vector<PiggyBank>> listener);
    void PiggyBankWithdraw(int piggyId, ROXListenerPtr<bool> listener);
    void SetChatInterval(int interval);
    // The player's private key-value data kept by the service (tests read it back).
    void SavePrivacyData(const std::string& key, const std::string& value, ROXListenerPtr<bool> listener);
    [[nodiscard]] std::string PrivacyData(const std::string& key) const;
    void GetGroupInfo(ROXListenerPtr<ChatGroupInfo> listener);
    void GetMessageList(const std::string& groupId, int size, ROXListenerPtr<std::vector<ChatMessage>> listener);
    void PostChatMessage(const std::string& groupId, const std::string& nickName, const std::string& avatar,
                         const std::string& type, const std::string& content, ROXListenerPtr<bool> listener);

    // --- share
    void ShareInit();
    void GetInstallParams(ROXListenerPtr<ROXParams> listener);
    void GenShareUrl(const std::string& url, const ROXParams& params, ROXListenerPtr<std::string> listener);
    [[nodiscard]] std::vector<std::uint8_t> GetQRCodeBytes(const std::string& url, int width, int height);
    void ReportShare(const std::string& report);

    // --- invite ("sect")
    void GetSectSettings(ROXListenerPtr<SectSettings> listener);
    void GetSectInfo(ROXListenerPtr<SectInfo> listener);
    void BindInviter(const std::string& inviterUid, ROXListenerPtr<bool> listener);
    void GetInviteAward(int count, ROXListenerPtr<SectInviteAward> listener);
    void GetAllContribution(ROXListenerPtr<SectContribution> listener);
    void SectTransform(ROXListenerPtr<SectContribution> listener);
    void GetUserSectStatus(ROXListenerPtr<int> listener);
    void GetApprenticeList(int level, ROXListenerPtr<std::vector<SectApprentice>> listener);
    void GetApprenticeList(int level, int pageSize, int currentPage, ROXListenerPtr<std::vector<SectApprentice>> listener);
    void GetApprenticeInfo(const std::string& apprenticeId, ROXListenerPtr<SectApprenticeInfo> listener);
    void GenContribution(int action, ROXListenerPtr<SectContribution> listener);
    void GetContribution(const std::string& studentUid, ROXListenerPtr<SectContribution> listener);
    void GetInviteAwardList(ROXListenerPtr<std::vector<SectInviteAwardRecord>> listener);
    void GetContributionRecordByDay(int year, int month, ROXListenerPtr<std::vector<SectDayContribution>> listener);
    void GetRedPacketRecord(ROXListenerPtr<std::vector<SectRedPacketRecord>> listener);
    void GetRedPacketRecord(int pageSize, int currentPage, ROXListenerPtr<std::vector<SectRedPacketRecord>> listener);

    // --- H5
    void H5Init();
    void H5RegisterShareCallback(std::shared_ptr<IROXH5ShareHook> hook);
    void H5OnResultForGen(const std::string& url, int code, const std::string& result);

    template <class T>
    void Answer(const std::string& operation, const ROXListenerPtr<T>& listener, std::function<T()> make);
    // Runs `run` on one of the service's threads after delayMs (the scenes report through it).
    void Post(int delayMs, std::function<void()> run);

    ~RichOXStandin();

private:
    struct Job {
        std::int64_t dueMs = 0;
        std::function<void()> run;
    };
    RichOXStandin() = default;
    void WorkerLoop();
    void Stop();
    [[nodiscard]] ROXAnswer AnswerOf(const std::string& operation) const;
    // The current user's id (empty before a sign-in), read under the lock.
    [[nodiscard]] std::string CurrentUid() const;

    friend class ROXNormalStrategy;

    mutable std::mutex m_Mutex;
    std::condition_variable m_Wake;
    std::multimap<std::int64_t, std::function<void()>> m_Queue;  // by due time, then arrival
    int m_Running = 0;                                             // answers being delivered now
    bool m_IsStopping = false;
    std::vector<std::thread> m_Threads;  // started with the first answer
    int m_ThreadCount = 1;

    std::map<std::string, ROXAnswer> m_Answers;
    std::string m_VisitorCountry = "us";
    int m_VisitorIpType = 1;
    int m_NextVisitor = 1;
    std::map<std::string, ROXUserBean> m_Users;
    std::string m_UserId;  // signed in now
    std::optional<NormalStrategyConfig> m_StrategyConfig;
    std::map<std::string, NormalAssetsInfo> m_Assets;
    std::vector<PiggyBank> m_PiggyBanks;
    ROXParams m_InstallParams;
    std::map<std::string, std::string> m_PrivacyData;
    std::map<std::string, std::string> m_MissionAssets{{"6940005", "sign"}};  // mission -> the asset it pays
    std::map<int, std::vector<SectApprentice>> m_Apprentices{{1, {{"apprentice-1"}, {"apprentice-2"}}}};
    ROXServerEventListener m_EventListener;
    std::shared_ptr<IROXH5ShareHook> m_H5Hook;
    std::vector<std::string> m_H5Results;
};

template <class T>
void RichOXStandin::Answer(const std::string& operation, const ROXListenerPtr<T>& listener, std::function<T()> make) {
    const ROXAnswer answer = AnswerOf(operation);
    if (answer.timing == ROXAnswerTiming::kNever || !listener) return;
    Post(answer.delayMs, [listener, answer, make = std::move(make)] {
        if (answer.timing == ROXAnswerTiming::kFail) {
            listener->OnFailed(answer.code, answer.msg);
        } else {
            listener->OnSuccess(make ? make() : T{});
        }
    });
}

}  // namespace Fenmark::Game
