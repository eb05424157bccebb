#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Halvern {

class DownloadedTexture;

// The Facebook SDK's log-in, Graph API and sharing as the social layer reaches them. On this
// machine a stand-in: every call is recorded ("facebook" in StandinRecorder; access tokens
// never), and the answers are scripted: whether a log-in succeeds and for which user and
// permissions, what each Graph path answers (text, error or picture) and what a share
// answers. Answers come on the main thread's task loop, a frame after the call, unless the
// script holds them back (a request left in flight). Initialisation is the app-events
// stand-in's (one SDK). Main thread.
class FacebookSDK {
public:
    struct AccessToken {
        std::string userId;
        std::vector<std::string> permissions;
    };
    struct LoginResult {
        std::string error;  // empty: the SDK raised no error (the log-in may still be refused)
    };
    struct GraphResult {
        std::string error;             // empty on success
        nlohmann::json resultDictionary;  // the answer parsed, null when it is no JSON object
        std::string rawResult;          // the answer's text
        std::shared_ptr<const DownloadedTexture> texture;  // a picture answer's picture
    };
    struct ShareResult {
        std::string error;
    };
    using LoginCallback = std::function<void(const LoginResult&)>;
    using GraphCallback = std::function<void(const GraphResult&)>;
    using ShareCallback = std::function<void(const ShareResult&)>;
    enum class HttpMethod { GET, POST };

    // --- scripts
    struct LoginScript {
        bool isSuccess = true;
        std::string userId = kDefaultUserId;
        // What the user grants; empty: exactly what was asked.
        std::vector<std::string> grantedPermissions;
        std::string error;         // the SDK's error text on a failure (may stay empty)
        bool isAnswering = true;   // false: the log-in never answers
    };
    struct GraphAnswer {
        std::string error;
        std::string text;                    // JSON or plain text
        std::vector<std::uint8_t> picture;   // PNG or JPEG bytes for a picture path
        bool isAnswering = true;
    };
    struct ShareScript {
        std::string error;
        bool isAnswering = true;
    };

    static constexpr const char* kDefaultUserId = "10001";

    FacebookSDK() = delete;

    // --- the SDK's calls
    // Starts the SDK; onInit runs on the next frame, initialised or not.
    static void Init(std::function<void()> onInit);
    [[nodiscard]] static bool IsInitialized();
    [[nodiscard]] static bool IsLoggedIn();
    static void ActivateApp();
    static void LogInWithReadPermissions(const std::vector<std::string>& permissions, LoginCallback callback);
    static void LogInWithPublishPermissions(const std::vector<std::string>& permissions, LoginCallback callback);
    static void LogOut();
    [[nodiscard]] static std::optional<AccessToken> CurrentAccessToken();
    // A Graph API request. Picture paths ("/<id>/picture...", "/me/picture") answer a
    // scripted picture, or one fetched over HTTP from the picture host when one is set.
    static void API(const std::string& query, HttpMethod method, GraphCallback callback,
                    const std::map<std::string, std::string>& formData = {});
    static void ShareLink(const std::string& contentURL, const std::string& contentTitle,
                          const std::string& contentDescription, const std::string& photoURL, ShareCallback callback);
    static void FeedShare(const std::string& toId, const std::string& link, const std::string& linkName,
                          const std::string& linkCaption, const std::string& linkDescription,
                          const std::string& picture, const std::string& mediaSource, ShareCallback callback);
    // An app request; data and title may be empty (the short form sends the message only).
    static void AppRequest(const std::string& message, const std::string& data, const std::string& title,
                           ShareCallback callback);

    // --- scripting (tests, the desktop game)
    static void ScriptLogin(LoginScript script);
    // A session remembered from an earlier run: the SDK starts signed in as that user.
    static void SetRememberedUser(const std::string& userId, std::vector<std::string> permissions);
    // The answer of one Graph path, the query included ("/me/friends?fields=..."); a path
    // without its own answer takes the answer of its part before "?", then the defaults.
    static void ScriptGraph(const std::string& query, GraphAnswer answer);
    static void ScriptShare(ShareScript script);
    // Pictures come from here (host + Graph path) over the engine's HTTP client; "" stops it.
    static void SetPictureHost(std::string host);
    // Graph requests answered so far; answers held back are not counted.
    [[nodiscard]] static int answeredGraphCount();
    // Signed out, no scripts, the default answers.
    static void ResetForTest();
};

}  // namespace Halvern
