#pragma once

#include "cash/rewards/H5ShareCallback.h"
#include "cash/rewards/RichOXCallback.h"
#include "cash/rewards/RichOXSaveData.h"
#include "cash/standins/RichOXRecords.h"
#include "framework/core/TSingleton.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Halvern {
struct RichOXConfig;
}

namespace Fenmark::Game {

class FloatSceneHandler;
class DialogSceneHandler;
class NativeSceneHandler;

// The cash-reward service as the game sees it: starts it once, signs the player in (a new
// visitor, or the stored user), learns the user record and with it the country, fetches
// the country's withdrawal strategy and the player's assets, and announces each step on
// the event bus (OXEventID). Offers one operation per service request; every answer runs
// on the main thread through a RichOXCallback. Lives for the process. Main thread.
class RichOXMgr : public Halvern::TSingleton<RichOXMgr> {
public:
    template <class T>
    using Callback = typename RichOXCallback<T>::Handler;

    // The asset names the game uses.
    static constexpr const char* kCoinAsset = "金币";
    static constexpr const char* kNetworkMessage = "Please check your network!";
    // The product's share-link domain, handed to the share module with every page's link request.
    static constexpr const char* kShareLinkDomain = "https://fenmark.page.link";

    // --- start-up
    // Starts the service when the SDK configuration enables it; a second call does nothing.
    void Init();
    // Init ran (whether or not the service is enabled).
    [[nodiscard]] bool isInit() const { return m_IsInitCalled; }
    // The service answered its start with success.
    [[nodiscard]] bool inited() const { return m_Inited; }
    [[nodiscard]] bool ready() const { return m_Ready; }
    [[nodiscard]] bool roxH5Inited() const { return m_RoxH5Inited; }
    [[nodiscard]] bool roxShareInited() const { return m_RoxShareInited; }
    // Real seconds since start when Init started the service: the base of the start-up timings.
    [[nodiscard]] float starInitTime() const { return m_StarInitTime; }

    void RegisterVisitorWithNoFission(Callback<ROXUserBean> callback = {});
    void GetUserInfoWithoutFission(Callback<ROXUserBean> callback);
    void RefreshUserInfo(const ROXUserBean& record);
    void InitModule();
    void FetchAppNormalStrategy(int strategyId, Callback<NormalStrategyConfig> callback);
    void QueryAssetInfo(Callback<NormalAssetsInfo> callback);
    // The start chain's answer handlers (main thread; the debug screen reuses them).
    void OnStart(const RichOXCallback<bool>::Respond& respond);
    void OnUserInfoFetchedWithoutFission(const RichOXCallback<ROXUserBean>::Respond& respond);
    void OnNormalStrategyFetched(const RichOXCallback<NormalStrategyConfig>::Respond& respond);
    void OnNormalAssetInfoFetched(const RichOXCallback<NormalAssetsInfo>::Respond& respond);
    // Fetches what is missing (the user, else the strategy) when signed in before.
    void CheckRoxState();
    void SetUserId(const std::string& userId);

    // --- held data and accessors
    // The user record; without one, a fresh empty record after CheckRoxState.
    [[nodiscard]] ROXUserBean userBeanInfo();
    [[nodiscard]] bool HasUserBean() const { return m_UserBean.has_value(); }
    [[nodiscard]] double GetAssetCount(const std::string& assetType) const;
    [[nodiscard]] double GetExchageRate(const std::string& assetType);
    [[nodiscard]] double GetCoinCount() const { return GetAssetCount(kCoinAsset); }
    [[nodiscard]] double GetMoney();
    [[nodiscard]] int GetSignCount() const { return static_cast<int>(GetAssetCount("sign")); }
    [[nodiscard]] double GetCashCount() const { return GetAssetCount("cash"); }
    [[nodiscard]] int GetStarCount() const { return static_cast<int>(GetAssetCount("starcash")); }
    [[nodiscard]] std::optional<std::string> GetUID() const;
    [[nodiscard]] std::vector<StrategyMissionTask> GetRewardMissionTasks();
    [[nodiscard]] const StrategyMissionTask* GetMissionTask(const std::string& id) const;
    [[nodiscard]] std::vector<NormalWithdrawTask> GetWithdrawTasks();
    [[nodiscard]] const NormalWithdrawTask* GetWithdrawTask(const std::string& taskId) const;
    [[nodiscard]] std::vector<WithdrawRecord> GetWithdrawRecords() const;
    void RefreshAssetStockInfo(const std::vector<AssetStock>& list);
    [[nodiscard]] const std::optional<NormalStrategyConfig>& normalStrategy() const { return m_NormalStrategy; }
    [[nodiscard]] const std::optional<NormalAssetsInfo>& normalAssetsInfo() const { return m_NormalAssetsInfo; }
    [[nodiscard]] int roxStrategyId() const { return m_RoxNormalStrategy ? m_RoxNormalStrategy->strategyId() : -1; }

    // --- H5
    void InitROXH5();
    [[nodiscard]] const std::shared_ptr<H5ShareCallback>& h5ShareCallback() const { return m_H5ShareCallBack; }
    // One handler per scene key; an empty key or id, a key already held or an unknown type adds none.
    void AddSceneHandler(const std::string& key, const std::string& id, const std::string& oxSceneType, int width,
                         int height);
    [[nodiscard]] std::shared_ptr<FloatSceneHandler> GetFloatSceneHandler(const std::string& sceneId) const;
    [[nodiscard]] std::shared_ptr<DialogSceneHandler> GetDialogSceneHandler(const std::string& sceneId) const;
    [[nodiscard]] std::shared_ptr<NativeSceneHandler> GetNativeSceneHandler(const std::string& sceneId) const;
    [[nodiscard]] std::vector<std::shared_ptr<FloatSceneHandler>> GetAllFloatSceneHandler() const;
    [[nodiscard]] std::vector<std::shared_ptr<DialogSceneHandler>> GetAllDialogSceneHandlers() const;
    [[nodiscard]] std::vector<std::shared_ptr<NativeSceneHandler>> GetAllNativeSceneHandlers() const;

    // --- withdrawals
    // The withdrawal's number for analytics: task id, "_", 1 + the held records of that task.
    [[nodiscard]] std::string WithdrawalId(const std::string& taskId) const;
    void OverseaWithdraw(const std::string& taskId, const std::string& channel, const std::string& userName,
                         const std::string& cardId, Callback<bool> callback, const std::string& remark = {});
    void GlobalWithdraw(const std::string& taskId, const std::string& payeeAccount, const std::string& walletChannel,
                        const std::string& payeeName, Callback<bool> callback);
    void ExtremeWithdraw(const std::string& taskId, Callback<bool> callback);
    void Withdraw(const std::string& taskId, const std::string& realName, const std::string& cardId,
                  const std::string& phoneNumber, Callback<bool> callback);

    // --- missions and transforms
    void DoVariableMission(const std::string& taskId, double amount, Callback<MissionResult> callback);
    void DoMission(const std::string& taskId, Callback<MissionResult> callback);
    void DoCustomRulesMission(const std::string& taskId, Callback<MissionResult> callback);
    // The eCPM-ruled mission of one ad impression `tid`; sends the prize with its own event.
    void DoCustomRulesMission(const std::string& taskId, const std::string& tid, Callback<MissionResult> callback);
    void VariableTransform(const std::string& exchangeId, double amounts, Callback<TransformResult> callback);
    void Transform(const std::string& exchangeId, Callback<TransformResult> callback);
    void QueryMissionRecord(const std::string& missionId, Callback<std::vector<MissionProgress>> callback);
    void QueryAllMissionRecord(Callback<std::vector<MissionProgress>> callback);

    // --- piggy banks
    void QueryPiggyBankList(Callback<std::vector<PiggyBank>> callback = {});
    void PiggyBankWithdraw(int piggyId, Callback<bool> callback);
    [[nodiscard]] const PiggyBank* GetPiggyBankById(int id) const;
    [[nodiscard]] bool CheckPiggyBankCanDraw(int id) const;
    [[nodiscard]] const std::vector<PiggyBank>& piggyBanks() const { return m_PiggyBanks; }

    // --- share
    void InitROXShare();
    void GetInstallParams(Callback<ROXParams> callback);
    [[nodiscard]] std::optional<std::string> GetRestoreParamValue(const std::string& key) const;
    void GenShareUrl(const std::string& shareUrl, const ROXParams& urlParams, Callback<std::string> callback);
    [[nodiscard]] std::optional<std::vector<std::uint8_t>> GetQRCodeBytes(const std::string& shareUrl, int width,
                                                                          int height);
    void ReportBindEvent();
    void ReportShowShare();
    void ReportOpenShare();
    void ReportStartShare();
    void ReportShareSuccess();

    // --- invite
    void InitROXSect();
    void GetSectSettings(Callback<SectSettings> callback);
    void GetSectInfo(Callback<SectInfo> callback);
    void BindInviter(const std::string& inviterUid, Callback<bool> callback);
    void GetInviteAward(int count, Callback<SectInviteAward> callback);
    void GetAllContribution(Callback<SectContribution> callback);
    void SectTransform(Callback<SectContribution> callback);
    void GetUserSectStatus(Callback<int> callback);
    // All apprentices of one level; replaces the held list of that level when one is held.
    void GetApprenticeList(int level, Callback<std::vector<SectApprentice>> callback);
    void GetApprenticeList(int level, int pageSize, int currentPage, Callback<std::vector<SectApprentice>> callback);
    void GetApprenticeInfo(const std::string& apprenticeId, Callback<SectApprenticeInfo> callback);
    void GenContribution(int action, Callback<SectContribution> callback);
    void GetContribution(const std::string& studentUid, Callback<SectContribution> callback);
    void GetInviteAwardList(Callback<std::vector<SectInviteAwardRecord>> callback);
    void GetContributionRecordByDay(int year, int month, Callback<std::vector<SectDayContribution>> callback);
    void GetSectRedPacketRecord(Callback<std::vector<SectRedPacketRecord>> callback);
    void GetSectRedPacketRecord(int pageSize, int currentPage, Callback<std::vector<SectRedPacketRecord>> callback);
    void RefreshSectInfoReward(int contribution);
    [[nodiscard]] SectChief chiefInfo() const { return m_SectInfo ? m_SectInfo->Chief : SectChief{}; }
    [[nodiscard]] SectSettings sectSettings() const { return m_SectSetting.value_or(SectSettings{}); }
    [[nodiscard]] std::vector<SectAwardSetting> GetInviteValidAwardsSetting() const {
        return m_SectSetting ? m_SectSetting->AwardSettingsList : std::vector<SectAwardSetting>{};
    }
    [[nodiscard]] std::vector<SectApprentice> GetSectApprenticeList(int level) const;

    // --- chat and account
    void InitROXChat();
    void GetGroupInfo(Callback<ChatGroupInfo> callback);
    void GetMessageList(const std::string& groupId, int size, Callback<std::vector<ChatMessage>> callback);
    void PostChatMessage(const std::string& groupId, const std::string& nickName, const std::string& avatar,
                         const std::string& type, const std::string& content, Callback<bool> callback);
    // Binds an outside account; on success the answered user becomes the player's record.
    void StartBindAccountWithoutFission(const std::string& type, const std::string& appId, const std::string& token,
                                        Callback<ROXUserBean> callback);
    // `source` stays on our side: the service's request has no place for it.
    void RegisterWithWechatWithoutFission(const std::string& wxAppId, const std::string& wxCode,
                                          const std::string& source, Callback<ROXUserBean> callback);
    void GetUserRanking(int count, int accountType, const std::string& rankingType,
                        Callback<std::vector<ROXUserRank>> callback);
    void GetSpecificUsersInfo(const std::vector<std::string>& userIds, Callback<std::vector<ROXUserBean>> callback);
    void GetUserToken(Callback<std::string> callback);
    void LogoutWithoutFission(Callback<bool> callback);
    void ReportAppEvent(const std::string& eventName);
    void ReportAppEvent(const std::string& eventName, const std::string& eventValue);

    // --- tests: a new run (the service, the record and the flags forgotten)
    void ResetForTest();

private:
    friend class Halvern::TSingleton<RichOXMgr>;
    RichOXMgr() = default;

    [[nodiscard]] static Halvern::RichOXConfig* Config();
    [[nodiscard]] static RichOXSaveData* SaveData() { return Halvern::DataClassHandler<RichOXSaveData>::data(); }
    void OnServerEvent(const std::string& name, const std::string& value, const std::optional<ROXParams>& map);
    void ReportStartFailure(const std::string& step, int code, const std::string& message);
    static void ShowNetworkTrouble();
    [[nodiscard]] bool HasStrategyAndAssets(const char* operation) const;
    [[nodiscard]] bool IsShareReady(const char* operation) const;
    void TryToBindMaster();

    bool m_IsInitCalled = false;
    bool m_Inited = false;          // the service answered its start with success
    bool m_RoxH5Inited = false;
    bool m_Ready = false;           // the first asset answer arrived
    bool m_RoxShareInited = false;
    std::unique_ptr<RichOXSaveDataHandler> m_DataHandler;
    float m_StarInitTime = 0.f;  // real seconds since start when Init started the service
    std::optional<ROXUserBean> m_UserBean;
    std::shared_ptr<ROXNormalStrategy> m_RoxNormalStrategy;
    std::optional<NormalStrategyConfig> m_NormalStrategy;
    std::optional<NormalAssetsInfo> m_NormalAssetsInfo;
    std::vector<PiggyBank> m_PiggyBanks;
    std::shared_ptr<H5ShareCallback> m_H5ShareCallBack;
    std::optional<ROXParams> m_RestoreParam;
    std::optional<SectSettings> m_SectSetting;
    std::optional<SectInfo> m_SectInfo;
    bool m_IsWaitingForRestoreParam = false;  // the invite start waits for the install parameters
    std::map<std::string, std::shared_ptr<FloatSceneHandler>> m_FloatSceneHandlers;
    std::map<std::string, std::shared_ptr<DialogSceneHandler>> m_DialogSceneHandlers;
    std::map<std::string, std::shared_ptr<NativeSceneHandler>> m_NativeSceneHandlers;
};

}  // namespace Fenmark::Game
