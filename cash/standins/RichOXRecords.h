#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Fenmark::Game {

// The records the cash-reward service answers with, as its SDK publishes them. Plain data;
// copied freely between the service's threads and the main thread.

struct ROXUserBean {
    std::string m_Id;
    std::string m_CountryCode;
    int IpType = 0;
    std::vector<std::string> WalletList;  // bound payout wallets: never written to a log
    // Id, country and address type only; the wallets stay out of every text form.
    [[nodiscard]] std::string ToString() const;
};

struct StrategyAsset {
    std::string AssetName;
    double ExchangeRate = 1.0;
};
struct StrategyMissionTask {
    std::string Id;
};
struct ROXMissionTaskInfo {
    std::vector<StrategyAsset> StrategyAssetList;
    std::vector<StrategyMissionTask> StrategyMissionTaskList;
};
struct NormalWithdrawTask {
    std::string Id;
    double RewardAmount = 0.0;
};
struct NormalStrategyConfig {
    int StrategyId = 0;
    ROXMissionTaskInfo MissionTaskInfo;
    std::vector<NormalWithdrawTask> NormalWithdrawTaskList;
    [[nodiscard]] std::string ToString() const;
};

struct AssetStock {
    std::string AssetName;
    double AssetAmount = 0.0;
};
struct WithdrawRecord {
    std::string WithdrawTaskId;
};
struct NormalAssetsInfo {
    std::string Uid;
    std::vector<AssetStock> AssetStockList;
    std::vector<WithdrawRecord> Records;
    [[nodiscard]] std::string ToString() const;
};

// A payout request: the account and name of the payee never reach a log.
struct GlobalWithdrawInfo {
    std::string PayeeAccount;
    std::string WalletChannel;
    std::string PayeeName;
    std::string PayRemark;
};

struct MissionResult {
    std::vector<AssetStock> AssetList;
    double PrizeDelta = 0.0;
    [[nodiscard]] std::string ToString() const;
};
struct TransformResult {
    std::vector<AssetStock> AssetList;
    [[nodiscard]] std::string ToString() const;
};
struct MissionProgress {
    std::string MissionId;
    int Count = 0;
};

struct PiggyBank {
    int PiggyBankId = 0;
    std::int64_t UpdateTimeMS = 0;  // milliseconds since 1970-01-01
    double PrizeAmount = 0.0;
};

// Invite module ("sect"): the chief is this player as a master.
struct SectChief {
    int CurrentReward = 0;
    std::map<int, int> InviteAwardMap;
};
struct SectApprentice {
    std::string Uid;
};
struct SectInfo {
    SectChief Chief;
    std::map<int, std::vector<SectApprentice>> StudentsMap;
};
struct SectAwardSetting {
    int Count = 0;
    int Award = 0;
};
struct SectSettings {
    std::vector<SectAwardSetting> AwardSettingsList;
};
struct SectContribution {
    int TotalContribution = 0;
    int CurrentContribution = 0;
};
struct SectInviteAward {
    int AwardType = 0;
    int TotalContribution = 0;
};
// One apprentice as the invite module describes it on request.
struct SectApprenticeInfo {
    std::string Uid;
    int Level = 0;
    int Contribution = 0;
};
// One invite award paid out earlier.
struct SectInviteAwardRecord {
    int Count = 0;
    int Award = 0;
};
// One day's contribution of the apprentices, "yyyy-mm-dd".
struct SectDayContribution {
    std::string Day;
    int Contribution = 0;
};
struct SectRedPacketRecord {
    std::string Id;
    double Amount = 0.0;
};

struct ChatGroupInfo {
    std::string GroupId;
};
struct ChatMessage {
    std::string NickName;
    std::string Content;
};

// One line of a ranking of users.
struct ROXUserRank {
    std::string Uid;
    std::string NickName;
    double Amount = 0.0;
};

using ROXParams = std::map<std::string, std::string>;  // the service's hash tables of texts

}  // namespace Fenmark::Game
