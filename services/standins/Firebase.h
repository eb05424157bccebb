#pragma once

#include "engine/base/EnumNames.h"
#include "engine/base/Value.h"

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Halvern::Firebase {

// --- the application and its dependency check

enum class DependencyStatus {
    Available = 0,
    UnavailableDisabled = 1,
    UnavailableInvalid = 2,
    UnavailableMissing = 3,
    UnavailablePermission = 4,
    UnavailableUpdaterequired = 5,
    UnavailableUpdating = 6,
    UnavailableOther = 7,
};
ENGINE_ENUM_NAMES(DependencyStatus, Available, UnavailableDisabled, UnavailableInvalid, UnavailableMissing,
                  UnavailablePermission, UnavailableUpdaterequired, UnavailableUpdating, UnavailableOther)

// The platform's application object; exists once the dependency check found it available.
class FirebaseApp {
public:
    // Checks (and repairs) what the platform needs; answers on the SDK's own thread.
    static void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onChecked);
    // Null until a check answered Available.
    [[nodiscard]] static FirebaseApp* DefaultInstance();
};

// --- analytics

struct Parameter {
    std::string name;
    Engine::Value value;
};

class FirebaseAnalytics {
public:
    static constexpr const char* kEventLogin = "login";
    static constexpr const char* kParameterValue = "value";
    static constexpr const char* kParameterCurrency = "currency";

    static void LogEvent(const std::string& name);
    static void LogEvent(const std::string& name, const std::string& parameterName, const Engine::Value& value);
    static void LogEvent(const std::string& name, const std::vector<Parameter>& parameters);
};

// --- remote configuration

enum class LastFetchStatus { Success = 0, Failure = 1, Pending = 2 };
ENGINE_ENUM_NAMES(LastFetchStatus, Success, Failure, Pending)
enum class FetchFailureReason { Invalid = 0, Throttled = 1, Error = 2 };
ENGINE_ENUM_NAMES(FetchFailureReason, Invalid, Throttled, Error)

class ConfigValue {
public:
    explicit ConfigValue(std::string text) : m_Text(std::move(text)) {}
    [[nodiscard]] const std::string& StringValue() const { return m_Text; }

private:
    std::string m_Text;
};

struct ConfigInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
};

// The remote values: those activated at this or an earlier launch, else the defaults given
// at this launch, else empty text. Any thread.
class FirebaseRemoteConfig {
public:
    [[nodiscard]] static FirebaseRemoteConfig* DefaultInstance();

    // Applied on the SDK's thread, before anything asked of it later.
    void SetDefaultsAsync(const std::map<std::string, std::string>& defaults);
    // Fetches the server's values (0: never from the cache); onComplete runs on the SDK's
    // thread once the fetch ended, however it ended. The fetched values are not active yet.
    void FetchAsync(int cacheExpirationSeconds, std::function<void()> onComplete);
    // Fetches and makes the values active; nothing tells when it is done.
    void FetchAndActivateAsync();
    [[nodiscard]] ConfigValue GetValue(const std::string& key) const;
    [[nodiscard]] ConfigInfo Info() const;
};

// --- the stand-in's controls

// How a fetch ends in this run.
enum class FetchAnswer {
    kSuccess,  // the server's values arrive
    kFailure,  // no network: the completion reports a failure
    kPending,  // the completion comes while the fetch still counts as pending
    kNever,    // the fetch hangs: its completion is held until the test answers it
};

struct FirebaseScript {
    DependencyStatus dependencyStatus = DependencyStatus::Available;
    int dependencyDelayMs = 0;
    FetchAnswer fetch = FetchAnswer::kSuccess;
    int fetchDelayMs = 0;
    std::map<std::string, std::string> serverValues;  // what the server holds in this run
};

// The platform's answers come on the stand-in's own thread; calls go to StandinRecorder
// ("firebase"). Activated values last across launches of one process, as on a device.
class FirebaseStandin {
public:
    FirebaseStandin() = delete;

    static void Script(FirebaseScript script);
    // Ends the held (hanging) fetches now, as the given answer says.
    static void AnswerHeldFetches(FetchAnswer answer);
    // Waits until the SDK's thread has run every answer due within a second; false on time-out.
    static bool WaitForAnswers(std::chrono::milliseconds timeout = std::chrono::seconds(5));
    [[nodiscard]] static bool IsSdkThread();
    // A new launch: pending answers, the application, the defaults and the last fetch are
    // gone; the activated values and the script stay.
    static void NewLaunchForTest();
    // Everything forgotten, the script back to its default.
    static void ResetForTest();
};

}  // namespace Halvern::Firebase
