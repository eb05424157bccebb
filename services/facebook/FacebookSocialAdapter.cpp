/*
 * Connects the game to the Facebook SDK: start-up, log-in, player, friend and score requests, the
 * profile photo and sharing. A Graph request goes out with a callback wrapped by Guarded; answers
 * about users and scores first update the users held by m_Mgr and are then announced through
 * EventSystem, so listeners find the data in place. Log-in and the friend and score refreshes run
 * as commands, which drop a call while an earlier one is pending. Init has to come first: it
 * starts the SDK, listens for pause changes and registers the maker of photo resources. Sharing
 * differs, reporting to the caller's own callback.
 */
#include "services/facebook/FacebookSocialAdapter.h"

#include "engine/base/Format.h"
#include "engine/net/Http.h"
#include "framework/core/EngineEventID.h"
#include "framework/core/EventSystem.h"
#include "framework/core/Log.h"
#include "framework/core/SDKEventID.h"
#include "framework/res/DownloadedTexture.h"
#include "framework/res/ResFactory.h"
#include "services/facebook/FBPhotoRes.h"

#include <algorithm>

namespace Halvern {

namespace {

void SendResult(SDKEventID id, const EventParam& args) { EventSystem::S().Send(id, args); }

// A JSON member as text: strings as they are, numbers written out, anything else empty.
std::string TextOf(const nlohmann::json& object, const char* key) {
    if (!object.is_object()) return {};
    const auto found = object.find(key);
    if (found == object.end()) return {};
    if (found->is_string()) return found->get<std::string>();
    if (found->is_number_integer()) return std::to_string(found->get<std::int64_t>());
    return {};
}

// A score as an integer: a number, or decimal text; anything else is none (-1).
int ScoreOf(const nlohmann::json& entry) {
    const auto found = entry.find("score");
    if (found == entry.end()) return -1;
    if (found->is_number_integer()) return static_cast<int>(found->get<std::int64_t>());
    if (found->is_string()) {
        try {
            // std::stoi throws on text without a leading number and on one too large for int; both
            // end in the log line and -1. It stops at the first non-digit, so "120 pts" gives 120.
            return std::stoi(found->get<std::string>());
        } catch (const std::exception&) {
        }
    }
    Log::w("FacebookSocialAdapter: a score entry holds no integer score: {0}", found->dump());
    return -1;
}

std::string NameOf(const nlohmann::json& object) { return TextOf(object, "first_name") + TextOf(object, "last_name"); }

}  // namespace

const std::vector<std::string>& FacebookSocialAdapter::readPermissions() {
    static const std::vector<std::string> s_Permissions{"public_profile"};
    return s_Permissions;
}

const std::vector<std::string>& FacebookSocialAdapter::publishPermissions() {
    static const std::vector<std::string> s_Permissions{"publish_actions"};
    return s_Permissions;
}

// --- commands

bool FacebookSocialAdapter::FBCommand::IsExecutable() const { return FacebookSDK::IsInitialized() && m_State == 0; }

void FacebookSocialAdapter::FBCommand::OnExecuteBegin() {
    ++m_ExecuteTime;
    // While m_State is not 0 IsExecutable answers false, so a repeated Execute is dropped without
    // being queued or announced.
    m_State = 1;
}

void FacebookSocialAdapter::FBLoginCommand::Execute(bool publish) {
    if (!IsExecutable()) return;
    OnExecuteBegin();
    // The callback reaches the command through the adapter it is handed rather than through its
    // own this, so the life check in Guarded covers both.
    auto answer = m_Owner.Guarded<FacebookSDK::LoginResult>(
        [publish](FacebookSocialAdapter& self, const FacebookSDK::LoginResult& result) {
            // Ended before the answer is handled, so listeners of the log-in event already find
            // this command finished.
            self.m_LoginCommand.OnExecuteEnd();
            self.OnLoginAnswer(publish, result);
        });
    if (publish) {
        FacebookSDK::LogInWithPublishPermissions(publishPermissions(), std::move(answer));
    } else {
        FacebookSDK::LogInWithReadPermissions(readPermissions(), std::move(answer));
    }
}

void FacebookSocialAdapter::FBRefreshFriendsCommand::Execute() {
    if (!IsExecutable()) return;
    OnExecuteBegin();
    FacebookSDK::API("/me/friends?fields=first_name,last_name", FacebookSDK::HttpMethod::GET,
                     m_Owner.Guarded<FacebookSDK::GraphResult>([](FacebookSocialAdapter& self, const FacebookSDK::GraphResult& r) {
                         self.m_RefreshFriendsCommand.OnExecuteEnd();
                         self.OnFriendsAnswer(r);
                     }));
}

void FacebookSocialAdapter::FBRefreshRankScoreCommand::Execute(int limit) {
    if (!IsExecutable()) return;
    OnExecuteBegin();
    FacebookSDK::API(Engine::Format("/app/scores?fields=score,user.limit({0})", limit), FacebookSDK::HttpMethod::GET,
                     m_Owner.Guarded<FacebookSDK::GraphResult>([](FacebookSocialAdapter& self, const FacebookSDK::GraphResult& r) {
                         self.m_RefreshRankScoreCommand.OnExecuteEnd();
                         self.OnScoresAnswer(false, r);
                     }));
}

void FacebookSocialAdapter::FBRefreshSelfScoreCommand::Execute() {
    if (!IsExecutable()) return;
    OnExecuteBegin();
    FacebookSDK::API("/me/scores", FacebookSDK::HttpMethod::GET,
                     m_Owner.Guarded<FacebookSDK::GraphResult>([](FacebookSocialAdapter& self, const FacebookSDK::GraphResult& r) {
                         self.m_RefreshSelfScoreCommand.OnExecuteEnd();
                         self.OnScoresAnswer(true, r);
                     }));
}

// --- start-up

FacebookSocialAdapter::~FacebookSocialAdapter() {
    // The event system may be gone first at shutdown, hence the instance check. The OnEvent built
    // here must name the same object and method as the one in Init for the two to match.
    if (m_IsPauseHeard && EventSystem::HasInstance()) {
        EventSystem::S().UnRegister(EngineEventID::OnApplicationPauseChange, OnEvent(this, &FacebookSocialAdapter::OnPauseChange));
    }
}

template <class Result>
std::function<void(const Result&)> FacebookSocialAdapter::Guarded(
    std::function<void(FacebookSocialAdapter&, const Result&)> handler) {
    // The SDK may answer after the adapter is destroyed. The lambda holds a bare this next to a
    // watch on m_Life and touches the adapter only when the watch says it still exists; a late
    // answer is dropped silently.
    return [this, life = m_Life.Watch(), handler = std::move(handler)](const Result& result) {
        if (life.IsAlive()) handler(*this, result);
    };
}

void FacebookSocialAdapter::Init() {
    InitSDK();
    // A second Init must not register the listener twice; the flag also tells the destructor
    // whether there is anything to remove.
    if (!m_IsPauseHeard) {
        m_IsPauseHeard = true;
        EventSystem::S().Register(EngineEventID::OnApplicationPauseChange, OnEvent(this, &FacebookSocialAdapter::OnPauseChange));
    }
    ResFactory::RegisterResCreate(std::string(FBPhotoRes::PREFIX_KEY),
                                  [](const std::string& name) -> std::unique_ptr<IRes> { return FBPhotoRes::Allocate(name); });
}

void FacebookSocialAdapter::InitSDK() {
    // A call with the SDK already up, such as on a return from pause, skips the start but still
    // runs OnInitComplete, which activates the app again and rereads the log-in.
    if (FacebookSDK::IsInitialized()) {
        OnInitComplete();
        return;
    }
    Log::i("Init[Facebook Socail adapter]");
    // This callback carries no result, so it cannot go through Guarded and does the life check
    // itself.
    FacebookSDK::Init([life = m_Life.Watch(), this] {
        if (life.IsAlive()) OnInitComplete();
    });
}

void FacebookSocialAdapter::OnInitComplete() {
    if (FacebookSDK::IsInitialized()) {
        m_SocialState = SocialState::Init;
        FacebookSDK::ActivateApp();
    } else {
        m_SocialState = SocialState::Error;
        Log::e("FaceBook SDK Init Failed");
    }
    // Has to follow the block above: a session kept by the SDK lifts Init to Logined, while
    // without one Init stays.
    if (FacebookSDK::IsLoggedIn()) m_SocialState = SocialState::Logined;
}

void FacebookSocialAdapter::OnPauseChange(int /*key*/, const EventParam& args) {
    const bool isPaused = !args.empty() && args[0].Get<bool>();
    if (!isPaused) InitSDK();
}

// --- log-in

bool FacebookSocialAdapter::havePublishActions() const {
    if (!FacebookSDK::IsLoggedIn()) return false;
    const auto token = FacebookSDK::CurrentAccessToken();
    // Asks the token itself rather than m_SocialState. The token may be null, hence the test
    // before the search, and the name must equal the entry in publishPermissions.
    return token && std::find(token->permissions.begin(), token->permissions.end(), "publish_actions") != token->permissions.end();
}

void FacebookSocialAdapter::PromptForLogin() {
    if (!isLoggedIn()) m_LoginCommand.Execute(false);
}

void FacebookSocialAdapter::PromptForPublishLogin() {
    if (static_cast<int>(m_SocialState) < static_cast<int>(SocialState::PublishPermission)) m_LoginCommand.Execute(true);
}

void FacebookSocialAdapter::OnLoginAnswer(bool publish, const FacebookSDK::LoginResult& result) {
    bool success = false;
    if (FacebookSDK::IsLoggedIn()) {
        m_SocialState = publish ? SocialState::PublishPermission : SocialState::Logined;
        // Starts a request of its own, whose outcome comes with OnFBRefreshPlayerInfoEvent, not
        // with the log-in event sent below.
        RefreshPlayerInfo(selfUserID());
        success = true;
    } else {
        if (!result.error.empty()) Log::e("{0}", result.error);
        Log::w(publish ? "#Facebook Not Logged In with public permission." : "#Facebook Not Logged In");
    }
    SendResult(SDKEventID::OnFBLoginEvent, {Engine::Value(success)});
}

void FacebookSocialAdapter::LogOutSocialPlatform() {
    if (!FacebookSDK::IsInitialized() || !isLoggedIn()) return;
    FacebookSDK::LogOut();
    m_SocialState = SocialState::Init;
    // Users and both refresh times go together, before the event is sent: otherwise the next
    // account would see the last one's friends, or times that belong to a list already cleared.
    m_Mgr.ClearAllData();
    m_RankDataTimeRecorder.Reset();
    m_FriendsDataTimeRecorder.Reset();
    SendResult(SDKEventID::OnFBLogoutEvent, {});
}

// --- Graph requests

std::string FacebookSocialAdapter::GraphPathOf(const std::string& format, const std::string& userID) {
    // Only the id is escaped, so the format keeps its own "/" and "?" while one inside the id
    // cannot alter the path. For "42" RefreshPlayerInfo asks for
    // "/42?fields=first_name,last_name".
    return Engine::Format(format, Engine::Http::EscapePathSegment(userID));
}

void FacebookSocialAdapter::RefreshPlayerInfo(const std::string& userID) {
    if (!isLoggedIn()) return;
    // userID is captured by copy, because the caller's string may be gone when the answer arrives.
    FacebookSDK::API(GraphPathOf("/{0}?fields=first_name,last_name", userID), FacebookSDK::HttpMethod::GET,
                     Guarded<FacebookSDK::GraphResult>([userID](FacebookSocialAdapter& self, const FacebookSDK::GraphResult& r) {
                         self.OnPlayerInfoAnswer(userID, r);
                     }));
}

void FacebookSocialAdapter::OnPlayerInfoAnswer(const std::string& userID, const FacebookSDK::GraphResult& result) {
    const bool success = result.error.empty();
    if (success) {
        m_Mgr.GetUserBase(userID, true)->userName = NameOf(result.resultDictionary);
    } else {
        Log::w("FacebookSocialAdapter: the player info of {0} failed: {1}", userID, result.error);
    }
    SendResult(SDKEventID::OnFBRefreshPlayerInfoEvent, {Engine::Value(userID), Engine::Value(success)});
}

void FacebookSocialAdapter::RefreshFriends() {
    if (isLoggedIn()) m_RefreshFriendsCommand.Execute();
}

void FacebookSocialAdapter::OnFriendsAnswer(const FacebookSDK::GraphResult& result) {
    bool success = result.error.empty();
    if (success) {
        // With exceptions switched off, broken text yields a discarded value that is no object, so
        // data stays null and the error branch below is taken.
        const nlohmann::json parsed = nlohmann::json::parse(result.rawResult, nullptr, false);
        const nlohmann::json* data = parsed.is_object() && parsed.contains("data") ? &parsed["data"] : nullptr;
        if (!data || !data->is_array()) {
            Log::e("FacebookSocialAdapter: the friend list is no JSON list: {0}", result.rawResult.substr(0, 200));
            success = false;
        } else {
            // A broken list records no refresh, so the next one is not held back 20 minutes.
            m_FriendsDataTimeRecorder.RecordRefreshTime();
            // Walked from the last entry to the first, so if an id occurs twice the name nearer
            // the front is written last.
            for (auto it = data->rbegin(); it != data->rend(); ++it) {
                const std::string id = TextOf(*it, "id");
                if (!id.empty()) m_Mgr.GetUserBase(id, true)->userName = NameOf(*it);
            }
        }
    } else {
        Log::w("FacebookSocialAdapter: the friend list failed: {0}", result.error);
    }
    SendResult(SDKEventID::OnFBRefreshFriendEvent, {Engine::Value(success)});
}

void FacebookSocialAdapter::RefreshRankScore(int limit) {
    if (isLoggedIn()) m_RefreshRankScoreCommand.Execute(limit);
}

void FacebookSocialAdapter::RefreshSelfScore() {
    if (isLoggedIn()) m_RefreshSelfScoreCommand.Execute();
}

void FacebookSocialAdapter::OnScoresAnswer(bool isSelf, const FacebookSDK::GraphResult& result) {
    const bool success = result.error.empty();
    // The two score requests share this parsing, and isSelf only selects the event.
    const SDKEventID outcome = isSelf ? SDKEventID::OnFBRefreshSelfScoreEvent : SDKEventID::OnFBRefreshRankScoreEvent;
    if (!success) Log::w("FacebookSocialAdapter: the scores failed: {0}", result.error);
    const nlohmann::json& answer = result.resultDictionary;
    if (success && answer.is_object() && answer.contains("data") && answer["data"].is_array()) {
        m_RankDataTimeRecorder.RecordRefreshTime();
        const nlohmann::json& data = answer["data"];
        for (auto it = data.rbegin(); it != data.rend(); ++it) {
            // value() throws on anything but an object, so other entries are skipped first. An
            // entry without a user gets an empty object, hence an empty id, and is skipped too.
            if (!it->is_object()) continue;
            const nlohmann::json user = it->value("user", nlohmann::json::object());
            const std::string id = TextOf(user, "id");
            if (id.empty()) continue;
            FacebookUserInfoMgr::UserPtr info = m_Mgr.GetUserBase(id, true);
            info->gameSocre = ScoreOf(*it);
            info->userName = TextOf(user, "name");
        }
        // Rebuilt once after all entries are in and before the event, because FBRankPanel reads
        // allGamerUserInfoList as soon as the event arrives.
        m_Mgr.RebuildGamerUserInfoList();
    }
    SendResult(outcome, {Engine::Value(success)});
}

void FacebookSocialAdapter::RetrieveProfilePhoto() {
    if (!isLoggedIn()) return;
    FacebookSDK::API("/me/picture", FacebookSDK::HttpMethod::GET,
                     Guarded<FacebookSDK::GraphResult>([](FacebookSocialAdapter&, const FacebookSDK::GraphResult& r) {
                         if (r.error.empty() && r.texture) {
                             // Success carries two values and failure just one, so a listener must
                             // check the first before it reads the texture.
                             SendResult(SDKEventID::OnFBRetrievePhoto, {Engine::Value(true), Engine::Value(r.texture)});
                             return;
                         }
                         if (r.error.empty()) {
                             Log::w("Retrieve Profile Photo Null");
                         } else {
                             Log::w("Retrieve Profile Photo Error{0}", r.error);
                         }
                         SendResult(SDKEventID::OnFBRetrievePhoto, {Engine::Value(false)});
                     }));
}

void FacebookSocialAdapter::PostScore(int score) {
    if (!isLoggedIn()) return;
    if (FacebookUserInfoMgr::UserPtr self = selfUserInfo()) {
        // With a best of 500, a score of 400 stops here while 500 goes on to the permission check.
        // Without a known self user the comparison is skipped.
        if (score < self->gameSocre) return;
        self->gameSocre = score;
        // The new best changes the local ranking before Facebook has answered, and it stays there
        // even if the post fails.
        m_Mgr.SortGamerUserInfo();
    }
    if (!havePublishActions()) {
        SendResult(SDKEventID::OnFBPostScoreEvent, {Engine::Value(false)});
        return;
    }
    FacebookSDK::API("/me/scores", FacebookSDK::HttpMethod::POST,
                     Guarded<FacebookSDK::GraphResult>([](FacebookSocialAdapter&, const FacebookSDK::GraphResult& r) {
                         if (!r.error.empty()) Log::w("The Post Score Error{0}", r.error);
                         SendResult(SDKEventID::OnFBPostScoreEvent, {Engine::Value(r.error.empty())});
                     }),
                     {{"score", std::to_string(score)}});
}

// --- sharing and requests

void FacebookSocialAdapter::Share(const char* errorLog, ShareCallback callback,
                                  const std::function<void(FacebookSDK::ShareCallback)>& start) {
    if (!FacebookSDK::IsInitialized()) {
        // Without a callback nothing is started either: nobody would hear of it.
        if (callback) callback(false);
        return;
    }
    // errorLog is kept as a bare pointer until the answer comes, so callers must pass a string
    // literal or other text that lives as long. No adapter member is captured, which is why this
    // callback needs no life check.
    start([errorLog, callback = std::move(callback)](const FacebookSDK::ShareResult& result) {
        const bool success = result.error.empty();
        if (!success) Log::w("{0}{1}", errorLog, result.error);
        if (callback) callback(success);
    });
}

void FacebookSocialAdapter::ShareLink(const std::string& contentURL, const std::string& contentTitle,
                                      const std::string& contentDescription, const std::string& photoURL,
                                      ShareCallback callback) {
    // Capturing by reference works because Share runs this function before it returns; only answer
    // outlives the call, and it holds none of these strings.
    Share("Share Context 2 FB Error:", std::move(callback), [&](FacebookSDK::ShareCallback answer) {
        FacebookSDK::ShareLink(contentURL, contentTitle, contentDescription, photoURL, std::move(answer));
    });
}

void FacebookSocialAdapter::FeedShare(const std::string& toId, const std::string& link, const std::string& linkName,
                                      const std::string& linkCaption, const std::string& linkDescription,
                                      const std::string& picture, const std::string& mediaSource, ShareCallback callback) {
    Share("FeedShare Context 2 FB Error:", std::move(callback), [&](FacebookSDK::ShareCallback answer) {
        FacebookSDK::FeedShare(toId, link, linkName, linkCaption, linkDescription, picture, mediaSource, std::move(answer));
    });
}

void FacebookSocialAdapter::RequestFriends(const std::string& message, const std::string& title, const std::string& data,
                                           ShareCallback callBack) {
    Share("RequestFriends2 FB Error:", std::move(callBack), [&](FacebookSDK::ShareCallback answer) {
        // AppRequest takes the data before the title, the reverse of this method's order.
        FacebookSDK::AppRequest(message, data, title, std::move(answer));
    });
}

void FacebookSocialAdapter::RequestFriends(const std::string& message, ShareCallback callBack) {
    Share("RequestFriends2 FB Error:", std::move(callBack),
          [&](FacebookSDK::ShareCallback answer) { FacebookSDK::AppRequest(message, {}, {}, std::move(answer)); });
}

}  // namespace Halvern
