#pragma once

#include "framework/core/LifeToken.h"
#include "framework/core/OnEvent.h"
#include "framework/core/TSingleton.h"
#include "framework/data/DataRefreshTimeRecorder.h"
#include "services/facebook/FacebookUserInfo.h"
#include "services/standins/FacebookSDK.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Halvern {

// Where the social layer stands with the SDK. Compared by size: above 15 is signed in,
// below 64 is without publish permission. Logining and AskPublishPermissioning are never set.
enum class SocialState : int {
    UnInit = 0,
    Error = 1,
    Init = 4,
    Logining = 8,
    Logined = 16,
    AskPublishPermissioning = 32,
    PublishPermission = 64,
};

// The social layer over the Facebook SDK: sign-in with read or publish permission, the
// player's and friends' names and the application's score board through the Graph API,
// posting the best score, link and feed shares, app requests and profile photos (the
// "FBPhoto:" resources). Keeps the users seen in its store and reports each outcome as an
// SDKEventID event. One request of each kind at a time; the rank and friend lists are
// refreshed at most every 300 and 1200 seconds. Nothing in the game starts it. Main thread.
class FacebookSocialAdapter : public TSingleton<FacebookSocialAdapter> {
public:
    using ShareCallback = std::function<void(bool success)>;

    static const std::vector<std::string>& readPermissions();
    static const std::vector<std::string>& publishPermissions();
    static constexpr float kRankRefreshSeconds = 300.f;
    static constexpr float kFriendsRefreshSeconds = 1200.f;

    // One request kind: executable while the SDK is initialised and none is in flight.
    class FBCommand {
    public:
        explicit FBCommand(FacebookSocialAdapter& owner) : m_Owner(owner) {}
        virtual ~FBCommand() = default;
        [[nodiscard]] bool IsExecutable() const;
        [[nodiscard]] int executeTime() const { return m_ExecuteTime; }
        [[nodiscard]] int state() const { return m_State; }

    protected:
        void OnExecuteBegin();
        void OnExecuteEnd() { m_State = 0; }
        FacebookSocialAdapter& m_Owner;

    private:
        int m_ExecuteTime = 0;  // how many times it started
        int m_State = 0;        // 0 idle, 1 running
    };
    class FBLoginCommand : public FBCommand {
    public:
        using FBCommand::FBCommand;
        void Execute(bool publishPermissions);
    };
    class FBRefreshFriendsCommand : public FBCommand {
    public:
        using FBCommand::FBCommand;
        void Execute();
    };
    class FBRefreshRankScoreCommand : public FBCommand {
    public:
        using FBCommand::FBCommand;
        void Execute(int limit);
    };
    class FBRefreshSelfScoreCommand : public FBCommand {
    public:
        using FBCommand::FBCommand;
        void Execute();
    };

    ~FacebookSocialAdapter() override;

    // Starts the SDK (again at every resume) and registers the "FBPhoto:" resources.
    void Init();

    // --- state
    [[nodiscard]] SocialState socialState() const { return m_SocialState; }
    [[nodiscard]] bool isLoggedIn() const { return static_cast<int>(m_SocialState) > 15; }
    [[nodiscard]] bool isPublishLoggedIn() const { return m_SocialState == SocialState::PublishPermission; }
    [[nodiscard]] bool havePublishActions() const;
    [[nodiscard]] std::string selfUserID() const { return FacebookUserInfoMgr::userID(); }
    [[nodiscard]] FacebookUserInfoMgr::UserPtr selfUserInfo() const { return m_Mgr.GetSelfUserBase(); }
    [[nodiscard]] const std::vector<FacebookUserInfoMgr::UserPtr>& allUserInfoList() const { return m_Mgr.allUserInfoList(); }
    [[nodiscard]] const std::vector<FacebookUserInfoMgr::UserPtr>& allGamerUserInfoList() const {
        return m_Mgr.allGamerUserInfoList();
    }
    [[nodiscard]] FacebookUserInfoMgr& fbUserInfoMgr() { return m_Mgr; }
    [[nodiscard]] bool isRankDataNeedRefresh() const { return isLoggedIn() && m_RankDataTimeRecorder.needRefresh(); }
    [[nodiscard]] bool isFriendsDataNeedRefresh() const { return isLoggedIn() && m_FriendsDataTimeRecorder.needRefresh(); }
    [[nodiscard]] const FBLoginCommand& loginCommand() const { return m_LoginCommand; }
    [[nodiscard]] const FBRefreshFriendsCommand& refreshFriendsCommand() const { return m_RefreshFriendsCommand; }
    [[nodiscard]] const FBRefreshRankScoreCommand& refreshRankScoreCommand() const { return m_RefreshRankScoreCommand; }

    // --- operations (outcomes as events; see SDKEventID::OnFB...)
    void PromptForLogin();
    void PromptForPublishLogin();
    void LogOutSocialPlatform();
    void RefreshPlayerInfo(const std::string& userID);
    void RefreshSelfPlayerInfo() { RefreshPlayerInfo(selfUserID()); }
    void RefreshFriends();
    void RefreshRankScore(int limit);
    void RefreshSelfScore();
    void RetrieveProfilePhoto();
    void PostScore(int score);
    void ShareLink(const std::string& contentURL, const std::string& contentTitle, const std::string& contentDescription,
                   const std::string& photoURL, ShareCallback callback);
    void FeedShare(const std::string& toId, const std::string& link, const std::string& linkName,
                   const std::string& linkCaption, const std::string& linkDescription, const std::string& picture,
                   const std::string& mediaSource, ShareCallback callback);
    void RequestFriends(const std::string& message, const std::string& title, const std::string& data,
                        ShareCallback callBack);
    void RequestFriends(const std::string& message, ShareCallback callBack);

    // A Graph path with one user id in it: the id stands as one escaped path segment, so an
    // id can never reach another node or add a query ("/{0}?fields=..." with "../me" stays one node).
    [[nodiscard]] static std::string GraphPathOf(const std::string& format, const std::string& userID);

private:
    friend class TSingleton<FacebookSocialAdapter>;
    FacebookSocialAdapter() = default;

    void InitSDK();
    void OnInitComplete();
    void OnPauseChange(int key, const EventParam& args);
    void OnLoginAnswer(bool publish, const FacebookSDK::LoginResult& result);
    void OnPlayerInfoAnswer(const std::string& userID, const FacebookSDK::GraphResult& result);
    void OnFriendsAnswer(const FacebookSDK::GraphResult& result);
    void OnScoresAnswer(bool isSelf, const FacebookSDK::GraphResult& result);
    // Runs the answer only while this adapter lives (the SDK may answer after a reset).
    template <class Result>
    std::function<void(const Result&)> Guarded(std::function<void(FacebookSocialAdapter&, const Result&)> handler);
    static void Share(const char* errorLog, ShareCallback callback,
                      const std::function<void(FacebookSDK::ShareCallback)>& start);

    FBRefreshSelfScoreCommand m_RefreshSelfScoreCommand{*this};
    FBRefreshRankScoreCommand m_RefreshRankScoreCommand{*this};
    FBRefreshFriendsCommand m_RefreshFriendsCommand{*this};
    FBLoginCommand m_LoginCommand{*this};
    DataRefreshTimeRecorder m_RankDataTimeRecorder{kRankRefreshSeconds};
    DataRefreshTimeRecorder m_FriendsDataTimeRecorder{kFriendsRefreshSeconds};
    FacebookUserInfoMgr m_Mgr;
    SocialState m_SocialState = SocialState::UnInit;
    bool m_IsPauseHeard = false;
    LifeToken m_Life;
};

}  // namespace Halvern
