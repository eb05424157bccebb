/*
 * Plays the Facebook SDK with a small in-memory world: a token, a few players with scores, and
 * scripts for logins, shares and graph queries. A call is recorded, its outcome chosen, and its
 * callback posted to the main thread, so it arrives later rather than inside the call. Graph
 * queries take a scripted answer first, then a picture download if a host is set, then a built-in
 * reply based on the players. A login sets the token that the built-in replies depend on.
 */
#include "services/standins/FacebookSDK.h"

#include "engine/net/Http.h"
#include "framework/core/IThreadHandler.h"
#include "framework/core/Log.h"
#include "framework/core/ThreadMgr.h"
#include "framework/res/DownloadedTexture.h"
#include "services/standins/FacebookAppEvents.h"
#include "services/standins/StandinRecorder.h"

#include <algorithm>
#include <span>

namespace Halvern {

namespace {

constexpr const char* kService = "facebook";

// The stand-in's players: the signed-in one and three friends, three of them with a score.
struct Player {
    std::string id;
    std::string firstName;
    std::string lastName;
    int score;  // -1: none posted
};

// The fourth player has no score, so she appears among the friends but is left out of the score
// lists.
std::vector<Player> DefaultPlayers() {
    return {{FacebookSDK::kDefaultUserId, "Ada", "Byron", 1200},
            {"10002", "Ben", "Okoro", 2400},
            {"10003", "Chen", "Wei", 800},
            {"10004", "Dana", "Ruiz", -1}};
}

struct State {
    FacebookSDK::LoginScript login;
    FacebookSDK::ShareScript share;
    std::map<std::string, FacebookSDK::GraphAnswer> graph;  // by query
    std::optional<FacebookSDK::AccessToken> token;
    std::vector<Player> players = DefaultPlayers();
    std::string pictureHost;
    // Counts graph queries that were answered, with a result or an error; logins and shares are
    // not included.
    int answered = 0;
};

State& Current() {
    static auto* s_State = new State();
    return *s_State;
}

// Runs before the caller does anything else, so a scripted failure throws while the token, scores
// and pending answers are still untouched.
void Record(const char* method, std::string args = {}) {
    StandinRecorder::Record(kService, method, std::move(args));
    StandinRecorder::ThrowIfFailing(kService, method);
}

// Runs an answer on the main thread's task loop, as the SDK's callbacks arrive.
void Answer(std::function<void()> action) {
    IThreadHandler* mainThread = ThreadMgr::S().mainThread();
    if (!mainThread) {
        Log::w("FacebookSDK: no main thread to take the answer; dropped");
        return;
    }
    mainThread->PostAction(Run<>([action = std::move(action)] { action(); }));
}

std::string Join(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items) text += (text.empty() ? "" : " ") + item;
    return text;
}

// Without a '?' find returns npos and substr keeps the whole text. "/me?fields=id" gives "/me".
std::string PathOf(const std::string& query) { return query.substr(0, query.find('?')); }

// The pointer leads into the shared player list, so changes through it last; it must not be held
// across ResetForTest, which replaces the list.
Player* FindPlayer(const std::string& id) {
    for (Player& p : Current().players) {
        if (p.id == id) return &p;
    }
    return nullptr;
}

// An empty id stands for signed out, which DefaultAnswer turns into the token error.
std::string SelfId() { return Current().token ? Current().token->userId : std::string(); }

nlohmann::json ScoreEntry(const Player& p) {
    return {{"score", p.score}, {"user", {{"id", p.id}, {"name", p.firstName + " " + p.lastName}}}};
}

// What the stand-in's Graph server answers for a path nobody scripted.
FacebookSDK::GraphAnswer DefaultAnswer(const std::string& query, FacebookSDK::HttpMethod method,
                                       const std::map<std::string, std::string>& form) {
    FacebookSDK::GraphAnswer answer;
    const std::string path = PathOf(query);
    const std::string self = SelfId();
    // Comes before the path checks, so while signed out every path without a script gets this
    // error.
    if (self.empty()) {
        answer.error = "An active access token must be used to query information about the current user.";
        return answer;
    }
    // Must stay ahead of the "/me/scores" branch further down, which does not look at the method
    // and would answer a post with the old score instead of saving the new one.
    if (path == "/me/scores" && method == FacebookSDK::HttpMethod::POST) {
        const auto found = form.find("score");
        Player* me = FindPlayer(self);
        // The second test covers a token whose user id belongs to none of the players, as a
        // scripted login or SetRememberedUser can produce.
        if (found == form.end() || !me) {
            answer.error = "(#100) Missing score";
            return answer;
        }
        try {
            // Replaces the old score even when the new one is lower. Text that does not start with
            // a number, or one too big for an int, throws and leaves the score unchanged.
            me->score = std::stoi(found->second);
        } catch (const std::exception&) {
            answer.error = "(#100) Param score must be an integer";
            return answer;
        }
        answer.text = R"({"success":true})";
        return answer;
    }
    if (path == "/me/friends") {
        nlohmann::json data = nlohmann::json::array();
        for (const Player& p : Current().players) {
            if (p.id != self) data.push_back({{"id", p.id}, {"first_name", p.firstName}, {"last_name", p.lastName}});
        }
        answer.text = nlohmann::json{{"data", data}}.dump();
        return answer;
    }
    if (path == "/app/scores") {
        nlohmann::json data = nlohmann::json::array();
        for (const Player& p : Current().players) {
            if (p.score >= 0) data.push_back(ScoreEntry(p));
        }
        answer.text = nlohmann::json{{"data", data}}.dump();
        return answer;
    }
    if (path == "/me/scores") {
        nlohmann::json data = nlohmann::json::array();
        // A player without a score gets an empty data list, not an error.
        if (const Player* me = FindPlayer(self); me && me->score >= 0) data.push_back(ScoreEntry(*me));
        answer.text = nlohmann::json{{"data", data}}.dump();
        return answer;
    }
    // API gets here for a picture only when neither a script nor a picture host could supply it.
    if (path.ends_with("/picture")) {
        answer.error = "No picture for " + path;
        return answer;
    }
    // Accepts exactly one path segment as a player id: "/10002" finds that player and "/me" the
    // signed-in one, while "/" and "/me/likes" fall through to the unsupported error.
    if (path.size() > 1 && path.find('/', 1) == std::string::npos) {
        const std::string id = path.substr(1) == "me" ? self : path.substr(1);
        if (const Player* p = FindPlayer(id)) {
            answer.text = nlohmann::json{{"id", p->id}, {"first_name", p->firstName}, {"last_name", p->lastName}}.dump();
            return answer;
        }
    }
    answer.error = "Unsupported get request: " + path;
    return answer;
}

FacebookSDK::GraphResult ResultOf(const FacebookSDK::GraphAnswer& answer, const std::string& query) {
    FacebookSDK::GraphResult result;
    result.error = answer.error;
    // An error wins over any text or picture in the same answer; the result then carries nothing
    // else.
    if (!answer.error.empty()) return result;
    result.rawResult = answer.text;
    nlohmann::json parsed = nlohmann::json::parse(answer.text, nullptr, false);
    // Text that is not a JSON object still reaches the caller as rawResult, with resultDictionary
    // left at its default.
    if (!parsed.is_discarded() && parsed.is_object()) result.resultDictionary = std::move(parsed);
    if (!answer.picture.empty()) {
        result.texture = DownloadedTexture::Decode("FacebookSDK" + query,
                                                   std::span<const std::uint8_t>(answer.picture.data(), answer.picture.size()));
        // Bytes that arrive but do not decode become an error, so a caller that checks only the
        // error does not go on to use a missing texture.
        if (!result.texture) result.error = "The picture could not be read";
    }
    return result;
}

// Shared by both kinds of login. The script is copied now, so changing it before the answer runs
// affects only later logins. With isAnswering off the callback never runs.
void Login(const char* method, const std::vector<std::string>& permissions, FacebookSDK::LoginCallback callback) {
    Record(method, Join(permissions));
    const FacebookSDK::LoginScript script = Current().login;
    if (!script.isAnswering) return;
    Answer([script, permissions, callback = std::move(callback)] {
        if (script.isSuccess) {
            // The token is set before the callback, which can therefore read CurrentAccessToken.
            // An empty granted list means everything requested was granted; otherwise the scripted
            // list is used, as when a player declines one permission. A new login replaces the
            // token, and a failed one leaves the old token in place.
            Current().token = FacebookSDK::AccessToken{
                script.userId, script.grantedPermissions.empty() ? permissions : script.grantedPermissions};
        }
        if (callback) callback(FacebookSDK::LoginResult{script.error});
    });
}

// Common end of the three share calls, which differ in what they record but take their outcome
// from the same script.
void AnswerShare(FacebookSDK::ShareCallback callback) {
    const FacebookSDK::ShareScript script = Current().share;
    if (!script.isAnswering) return;
    Answer([script, callback = std::move(callback)] {
        if (callback) callback(FacebookSDK::ShareResult{script.error});
    });
}

}  // namespace

void FacebookSDK::Init(std::function<void()> onInit) {
    FacebookAppEvents::Init();
    // onInit is called even when initialisation was scripted not to complete, so it has to ask
    // IsInitialized instead of assuming success.
    Answer([onInit = std::move(onInit)] {
        if (onInit) onInit();
    });
}

bool FacebookSDK::IsInitialized() { return FacebookAppEvents::IsInitialized(); }

bool FacebookSDK::IsLoggedIn() { return Current().token.has_value(); }

void FacebookSDK::ActivateApp() { Record("ActivateApp"); }

void FacebookSDK::LogInWithReadPermissions(const std::vector<std::string>& permissions, LoginCallback callback) {
    Login("LogInWithReadPermissions", permissions, std::move(callback));
}

void FacebookSDK::LogInWithPublishPermissions(const std::vector<std::string>& permissions, LoginCallback callback) {
    Login("LogInWithPublishPermissions", permissions, std::move(callback));
}

void FacebookSDK::LogOut() {
    // If this throws on a scripted failure, the player stays signed in.
    Record("LogOut");
    Current().token.reset();
}

std::optional<FacebookSDK::AccessToken> FacebookSDK::CurrentAccessToken() { return Current().token; }

void FacebookSDK::API(const std::string& query, HttpMethod method, GraphCallback callback,
                      const std::map<std::string, std::string>& formData) {
    std::string form;
    // Joined for the record only: a score of 50 is noted as "/me/scores, POST, score=50".
    // DefaultAnswer reads the original map.
    for (const auto& [key, value] : formData) form += (form.empty() ? "" : "&") + key + "=" + value;
    Record("API", query + ", " + (method == HttpMethod::GET ? "GET" : "POST") + (form.empty() ? "" : ", " + form));

    const State& state = Current();
    auto scripted = state.graph.find(query);
    // The full query is tried first, then its path alone. A script for "/me" thus answers
    // "/me?fields=id", unless that exact query has a script of its own.
    if (scripted == state.graph.end()) scripted = state.graph.find(PathOf(query));
    const bool isPicture = PathOf(query).ends_with("/picture");
    if (scripted == state.graph.end() && isPicture && !state.pictureHost.empty()) {
        // The SDK downloads the picture itself; here the engine's HTTP client does.
        const std::string url = state.pictureHost + query;
        // The query and callback are copied because the download finishes after this function has
        // returned.
        Engine::Http::Client().Get(url, 30.0, [query, callback](const Engine::HttpResult& http) {
            ++Current().answered;
            GraphAnswer answer;
            if (http.IsFailure()) {
                answer.error = http.error.empty() ? "The picture download failed" : http.error;
            } else {
                answer.picture.assign(http.body.begin(), http.body.end());
            }
            if (callback) callback(ResultOf(answer, query));
        });
        return;
    }
    // DefaultAnswer runs here, not in the posted task, so a posted score is saved by the time API
    // returns, ahead of its callback.
    const GraphAnswer answer = scripted != state.graph.end() ? scripted->second : DefaultAnswer(query, method, formData);
    if (!answer.isAnswering) return;
    Answer([answer, query, callback = std::move(callback)] {
        // Counted before the callback, so the callback already sees its own answer in
        // answeredGraphCount.
        ++Current().answered;
        if (callback) callback(ResultOf(answer, query));
    });
}

void FacebookSDK::ShareLink(const std::string& contentURL, const std::string& contentTitle,
                            const std::string& contentDescription, const std::string& photoURL, ShareCallback callback) {
    Record("ShareLink", contentURL + ", " + contentTitle + ", " + contentDescription + ", " + photoURL);
    AnswerShare(std::move(callback));
}

void FacebookSDK::FeedShare(const std::string& toId, const std::string& link, const std::string& linkName,
                            const std::string& linkCaption, const std::string& linkDescription,
                            const std::string& picture, const std::string& mediaSource, ShareCallback callback) {
    Record("FeedShare", toId + ", " + link + ", " + linkName + ", " + linkCaption + ", " + linkDescription + ", " +
                            picture + ", " + mediaSource);
    AnswerShare(std::move(callback));
}

void FacebookSDK::AppRequest(const std::string& message, const std::string& data, const std::string& title,
                             ShareCallback callback) {
    Record("AppRequest", message + ", " + data + ", " + title);
    AnswerShare(std::move(callback));
}

void FacebookSDK::ScriptLogin(LoginScript script) { Current().login = std::move(script); }

void FacebookSDK::SetRememberedUser(const std::string& userId, std::vector<std::string> permissions) {
    // Signs a user in directly, as if kept from an earlier run: nothing is recorded and no
    // callback follows.
    Current().token = AccessToken{userId, std::move(permissions)};
}

void FacebookSDK::ScriptGraph(const std::string& query, GraphAnswer answer) { Current().graph[query] = std::move(answer); }

void FacebookSDK::ScriptShare(ShareScript script) { Current().share = std::move(script); }

// The host is put straight in front of the query, so a query of "/me/picture" supplies the slash
// between them. An empty host turns the downloads off.
void FacebookSDK::SetPictureHost(std::string host) { Current().pictureHost = std::move(host); }

int FacebookSDK::answeredGraphCount() { return Current().answered; }

// Restores the default players and their scores along with the scripts, token and count. The
// initialised flag belongs to FacebookAppEvents and needs that class's own reset.
void FacebookSDK::ResetForTest() { Current() = State{}; }

}  // namespace Halvern
