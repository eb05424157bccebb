/*
 * Plays Firebase from a script: a call is recorded on the caller's thread, then posted to one SDK
 * thread, which changes the shared State and runs the caller's completion. State holds the script,
 * the config values and the held completions, all under one mutex. Completions run with that mutex
 * released, because they may call DefaultInstance, GetValue or Info, which lock it again.
 * NewLaunchForTest clears what one launch owns, and ResetForTest also clears the activated values
 * and the script.
 */
#include "services/standins/Firebase.h"

#include "services/standins/SdkThread.h"
#include "services/standins/StandinRecorder.h"

#include <mutex>

namespace Halvern::Firebase {

namespace {

constexpr const char* kService = "firebase";

SdkThread& Sdk() {
    static SdkThread s_Sdk;
    return s_Sdk;
}

struct State {
    // Guards every field below. A std::mutex is not recursive, so a caller must release it before
    // EndFetch, which takes it itself.
    mutable std::mutex mutex;
    FirebaseScript script;
    // Rewritten by each dependency check, so a later answer other than Available makes
    // DefaultInstance null again.
    bool isAppReady = false;
    std::map<std::string, std::string> defaults;
    std::map<std::string, std::string> fetched;
    std::map<std::string, std::string> activated;  // kept across launches
    ConfigInfo info;
    std::vector<std::function<void()>> heldFetches;  // completions of hanging fetches
};

State& Shared() {
    static State s_State;
    return s_State;
}

FirebaseApp s_App;
FirebaseRemoteConfig s_RemoteConfig;

// Parameters a and b with texts x and y give "a=x, b=y"; an empty list gives empty text.
std::string ParameterText(const std::vector<Parameter>& parameters) {
    std::string out;
    for (const Parameter& p : parameters) {
        if (!out.empty()) out += ", ";
        out += p.name + "=" + p.value.ToString();
    }
    return out;
}

// One fetch ended as the answer says; false when it hangs.
bool EndFetch(FetchAnswer answer, bool isActivating) {
    State& s = Shared();
    std::lock_guard lock(s.mutex);
    switch (answer) {
        case FetchAnswer::kSuccess:
            // Only the fetched set changes here. GetValue does not read it, so new values stay
            // invisible unless the fetch also activates.
            s.fetched = s.script.serverValues;
            s.info = {LastFetchStatus::Success, FetchFailureReason::Invalid};
            if (isActivating) {
                // Merged key by key, not replaced: activated {a=1, b=2} and fetched {a=3} end as
                // {a=3, b=2}.
                for (const auto& [key, value] : s.fetched) s.activated[key] = value;
            }
            return true;
        case FetchAnswer::kFailure:
            s.info = {LastFetchStatus::Failure, FetchFailureReason::Error};
            return true;
        case FetchAnswer::kPending:
            s.info = {LastFetchStatus::Pending, FetchFailureReason::Invalid};
            return true;
        case FetchAnswer::kNever:
            // The last fetch's info stays as it was, and false tells the caller to run no
            // completion.
            return false;
    }
    return false;
}

}  // namespace

// --- application

void FirebaseApp::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onChecked) {
    StandinRecorder::Record(kService, "CheckAndFixDependenciesAsync");
    StandinRecorder::ThrowIfFailing(kService, "CheckAndFixDependenciesAsync");
    FirebaseScript script;
    {
        // The script is copied at the call, so scripting another status during the delay does not
        // change this answer.
        std::lock_guard lock(Shared().mutex);
        script = Shared().script;
    }
    Sdk().Post(script.dependencyDelayMs, [status = script.dependencyStatus, onChecked = std::move(onChecked)] {
        {
            std::lock_guard lock(Shared().mutex);
            // Set before onChecked runs, so that the callback already gets the application from
            // DefaultInstance.
            Shared().isAppReady = status == DependencyStatus::Available;
        }
        if (onChecked) onChecked(status);
    });
}

FirebaseApp* FirebaseApp::DefaultInstance() {
    std::lock_guard lock(Shared().mutex);
    return Shared().isAppReady ? &s_App : nullptr;
}

// --- analytics

void FirebaseAnalytics::LogEvent(const std::string& name) {
    StandinRecorder::Record(kService, "LogEvent", name);
    StandinRecorder::ThrowIfFailing(kService, "LogEvent");
}

void FirebaseAnalytics::LogEvent(const std::string& name, const std::string& parameterName, const Engine::Value& value) {
    LogEvent(name, std::vector<Parameter>{{parameterName, value}});
}

void FirebaseAnalytics::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
    StandinRecorder::Record(kService, "LogEvent", name + ", " + ParameterText(parameters));
    StandinRecorder::ThrowIfFailing(kService, "LogEvent");
}

// --- remote configuration

FirebaseRemoteConfig* FirebaseRemoteConfig::DefaultInstance() { return &s_RemoteConfig; }

void FirebaseRemoteConfig::SetDefaultsAsync(const std::map<std::string, std::string>& defaults) {
    StandinRecorder::Record(kService, "SetDefaultsAsync", std::to_string(defaults.size()));
    // The map is copied into the task, since the caller's may be gone by then. It replaces earlier
    // defaults whole, and GetValue sees it only once the task has run.
    Sdk().Post(0, [defaults] {
        std::lock_guard lock(Shared().mutex);
        Shared().defaults = defaults;
    });
}

void FirebaseRemoteConfig::FetchAsync(int cacheExpirationSeconds, std::function<void()> onComplete) {
    // The cache time is only recorded; it has no effect on how the fetch ends.
    StandinRecorder::Record(kService, "FetchAsync", std::to_string(cacheExpirationSeconds));
    StandinRecorder::ThrowIfFailing(kService, "FetchAsync");
    int delayMs = 0;
    {
        std::lock_guard lock(Shared().mutex);
        delayMs = Shared().script.fetchDelayMs;
    }
    Sdk().Post(delayMs, [onComplete = std::move(onComplete)] {
        FetchAnswer answer = FetchAnswer::kSuccess;
        {
            std::lock_guard lock(Shared().mutex);
            // The delay was read at the call, but the answer is read now, so a script set in
            // between decides the outcome.
            answer = Shared().script.fetch;
            if (answer == FetchAnswer::kNever) {
                // Held under the same lock that read the answer. AnswerHeldFetches swaps the list
                // and changes the answer in one lock too, so no fetch can slip in between and be
                // left behind.
                Shared().heldFetches.push_back(onComplete);
                return;
            }
        }
        if (EndFetch(answer, false) && onComplete) onComplete();
    });
}

void FirebaseRemoteConfig::FetchAndActivateAsync() {
    StandinRecorder::Record(kService, "FetchAndActivateAsync");
    // Posted without fetchDelayMs. A kNever answer changes nothing here, and with no completion to
    // keep, nothing joins the held list.
    Sdk().Post(0, [] {
        FetchAnswer answer = FetchAnswer::kSuccess;
        {
            std::lock_guard lock(Shared().mutex);
            answer = Shared().script.fetch;
        }
        (void)EndFetch(answer, true);
    });
}

ConfigValue FirebaseRemoteConfig::GetValue(const std::string& key) const {
    std::lock_guard lock(Shared().mutex);
    const State& s = Shared();
    // Activated values win over defaults: with default a=1 and a=2 brought by FetchAsync alone,
    // the result is 1; after FetchAndActivateAsync succeeds it is 2.
    if (auto it = s.activated.find(key); it != s.activated.end()) return ConfigValue(it->second);
    if (auto it = s.defaults.find(key); it != s.defaults.end()) return ConfigValue(it->second);
    return ConfigValue({});
}

ConfigInfo FirebaseRemoteConfig::Info() const {
    std::lock_guard lock(Shared().mutex);
    return Shared().info;
}

// --- controls

void FirebaseStandin::Script(FirebaseScript script) {
    std::lock_guard lock(Shared().mutex);
    Shared().script = std::move(script);
}

void FirebaseStandin::AnswerHeldFetches(FetchAnswer answer) {
    std::vector<std::function<void()>> held;
    {
        std::lock_guard lock(Shared().mutex);
        held.swap(Shared().heldFetches);
        // Fetches whose tasks run from now on end the same way, until the script changes again.
        Shared().script.fetch = answer;
    }
    for (std::function<void()>& onComplete : held) {
        // Posted rather than run here, so completions still arrive on the SDK's thread. Each task
        // ends its own fetch before its completion runs.
        Sdk().Post(0, [answer, onComplete = std::move(onComplete)] {
            if (EndFetch(answer, false) && onComplete) onComplete();
        });
    }
}

bool FirebaseStandin::WaitForAnswers(std::chrono::milliseconds timeout) { return Sdk().WaitForAnswers(timeout); }

bool FirebaseStandin::IsSdkThread() { return Sdk().IsThisThread(); }

void FirebaseStandin::NewLaunchForTest() {
    // Clear and wait come before the reset, as a task still running could write old results into
    // the new launch. The lock is taken only after the wait, because such a task needs it to
    // finish.
    Sdk().Clear();
    (void)Sdk().WaitForAnswers(std::chrono::seconds(5));
    std::lock_guard lock(Shared().mutex);
    State& s = Shared();
    s.isAppReady = false;
    s.defaults.clear();
    s.fetched.clear();
    s.heldFetches.clear();
    s.info = {};
}

void FirebaseStandin::ResetForTest() {
    // Called before locking, since it takes the same mutex itself.
    NewLaunchForTest();
    std::lock_guard lock(Shared().mutex);
    Shared().activated.clear();
    Shared().script = {};
}

}  // namespace Halvern::Firebase
