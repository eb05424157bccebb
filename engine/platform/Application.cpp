/*
 * Keeps process-wide application facts in one locked struct, with the quit request in an atomic
 * flag beside it. The command line only records a data folder option; the first caller that asks
 * for the folder works it out and creates it, so the arguments have to be read before then. The
 * simple getters and setters copy one field at a time under the lock. A test reset returns both
 * the values and the flag to their start.
 */
#include "engine/platform/Application.h"

#include "engine/base/Log.h"
#include "engine/platform/LockedValues.h"
#include "engine/platform/Preferences.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>

namespace Engine {
namespace {

constexpr std::string_view kDataDirOption = "--data-dir";
constexpr const char* kDataDirVariable = "FENMARK_DATA_DIR";

// Everything a test reset puts back, with its start value.
struct AppValues {
    std::string dataDirOption;   // from the command line; empty when not given
    std::string persistentPath;  // settled on first use
    std::string streamingAssetsPath;
    std::string dataPath;
    std::string version = "1.0.0";
    std::string identifier = "com.fenmark.game";
    std::string platformName = "Linux";
    std::optional<SystemLanguage> languageOverride;
    NetworkReachability reachability = NetworkReachability::kReachableViaLocalAreaNetwork;
    int targetFrameRate = -1;
    std::vector<std::string> openedUrls;
};

struct AppState {
    LockedValues<AppValues> values;
    // Outside the locked values, so requesting or checking a quit takes no lock.
    std::atomic<bool> quitRequested{false};
};

AppState& State() {
    static AppState* state = new AppState();  // never destroyed: saves may run during exit
    return *state;
}

// An unset variable and an empty one both come back as empty text, so callers treat them alike.
std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

// A folder given as a relative path is fixed against the start-up folder, so a
// later change of working folder cannot move the player's saves.
std::string Normalise(const std::string& path) {
    std::error_code ec;
    std::filesystem::path p = std::filesystem::absolute(path, ec);
    // Without a usable working folder the path is kept as given.
    if (ec) p = path;
    // Dots are resolved as text, without following links on disk: started in /games,
    // "saves/../data/" becomes "/games/data/". The loop below then drops the final slash but
    // leaves a lone "/" whole.
    std::string text = p.lexically_normal().string();
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    return text;
}

// The first source with a value wins. The result is never empty, and callers depend on that: an
// empty persistentPath means the folder is not settled yet.
std::string ResolvePersistentPath(const std::string& option) {
    if (!option.empty()) return Normalise(option);
    if (std::string env = Env(kDataDirVariable); !env.empty()) return Normalise(env);
    // The XDG rule: a relative XDG_DATA_HOME is invalid and ignored.
    if (std::string xdg = Env("XDG_DATA_HOME"); !xdg.empty() && xdg.front() == '/') return Normalise(xdg + "/fenmark");
    if (std::string home = Env("HOME"); !home.empty()) return Normalise(home + "/.local/share/fenmark");
    return Normalise("fenmark-data");
}

}  // namespace

void Application::Initialize(int argc, const char* const* argv) {
    std::optional<std::string> dataDir;
    // Stops at a null argument as well as at argc. When the option is given more than once, the
    // last one counts.
    for (int i = 1; i < argc && argv && argv[i]; ++i) {
        std::string_view arg = argv[i];
        if (arg == kDataDirOption) {
            if (i + 1 >= argc || !argv[i + 1]) {
                LOG_E("Application: --data-dir needs a folder");
                // Nothing follows the option, so the loop ends next; a folder given earlier on the
                // line still counts.
                continue;
            }
            // Steps over the value, so a folder name is never itself examined as an option.
            dataDir = argv[++i];
        } else if (arg.starts_with(kDataDirOption) && arg.substr(kDataDirOption.size()).starts_with('=')) {
            // The "=" must follow directly: "--data-dir=/tmp/a" gives "/tmp/a", while
            // "--data-directory=x" does not match. An empty value counts as not given when the
            // folder is resolved.
            dataDir = std::string(arg.substr(kDataDirOption.size() + 1));
        }
    }
    if (!dataDir) return;
    // Test and write share one locked step, so no other thread can settle the folder between them
    // and leave the option silently unused.
    bool isApplied = State().values.With([&](AppValues& v) {
        if (!v.persistentPath.empty()) return false;
        v.dataDirOption = *dataDir;
        return true;
    });
    if (isApplied) return;
    LOG_W("Application: data folder already in use, --data-dir ignored: {0}", *dataDir);
}

void Application::Initialize(int argc, char** argv) {
    // The cast selects the other overload; without it this function would call itself forever.
    Initialize(argc, static_cast<const char* const*>(argv));
}

void Application::Shutdown() {
    LOG_I("Application: shutting down");
    Preferences::Save();
}

std::string Application::GetPersistentDataPath() {
    std::string path;
    std::string problem;
    // Resolving and creating happen under the lock, so threads arriving together wait and get one
    // path. It is kept even when creation fails, and later calls return it without another try.
    // Code in here must not touch the values through State() again, as the mutex is not recursive.
    bool isNew = State().values.With([&](AppValues& v) {
        if (v.persistentPath.empty()) {
            v.persistentPath = ResolvePersistentPath(v.dataDirOption);
            std::error_code ec;
            std::filesystem::create_directories(v.persistentPath, ec);
            if (ec) problem = ec.message();
            path = v.persistentPath;
            return true;
        }
        path = v.persistentPath;
        return false;
    });
    if (!isNew) return path;
    // Logged outside the lock: a log listener may itself ask for the folder.
    if (problem.empty()) {
        LOG_I("Application: data folder {0}", path);
    } else {
        LOG_E("Application: cannot create data folder {0}: {1}", path, problem);
    }
    return path;
}

std::string Application::GetStreamingAssetsPath() { return State().values.Get(&AppValues::streamingAssetsPath); }
void Application::SetStreamingAssetsPath(std::string path) { State().values.Set(&AppValues::streamingAssetsPath, std::move(path)); }
std::string Application::GetDataPath() { return State().values.Get(&AppValues::dataPath); }
void Application::SetDataPath(std::string path) { State().values.Set(&AppValues::dataPath, std::move(path)); }
std::string Application::GetVersion() { return State().values.Get(&AppValues::version); }
void Application::SetVersion(std::string version) { State().values.Set(&AppValues::version, std::move(version)); }
std::string Application::GetIdentifier() { return State().values.Get(&AppValues::identifier); }
void Application::SetIdentifier(std::string identifier) { State().values.Set(&AppValues::identifier, std::move(identifier)); }
std::string Application::GetPlatformName() { return State().values.Get(&AppValues::platformName); }
void Application::SetPlatformName(std::string name) { State().values.Set(&AppValues::platformName, std::move(name)); }
bool Application::IsAndroid() { return GetPlatformName() == "Android"; }

bool Application::IsMobilePlatform() {
    // Read once, so both comparisons see the same name even if another thread changes it.
    std::string name = GetPlatformName();
    return name == "Android" || name == "IPhonePlayer";
}

SystemLanguage Application::GetSystemLanguage() {
    // The optional separates "no override" from an override of Unknown, which is returned without
    // a look at the environment.
    if (auto language = State().values.Get(&AppValues::languageOverride)) return *language;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // The first non-empty variable decides alone: with LC_ALL="C" and LANG="de_DE.UTF-8", only
        // "C" is converted and LANG is not consulted.
        if (std::string value = Env(name); !value.empty()) return SystemLanguageFromLocale(value);
    }
    return SystemLanguage::Unknown;
}

void Application::SetSystemLanguageForTest(std::optional<SystemLanguage> language) { State().values.Set(&AppValues::languageOverride, std::move(language)); }
NetworkReachability Application::GetInternetReachability() { return State().values.Get(&AppValues::reachability); }
void Application::SetInternetReachability(NetworkReachability reachability) { State().values.Set(&AppValues::reachability, reachability); }
int Application::GetTargetFrameRate() { return State().values.Get(&AppValues::targetFrameRate); }
void Application::SetTargetFrameRate(int framesPerSecond) { State().values.Set(&AppValues::targetFrameRate, framesPerSecond); }

void Application::Quit() {
    // exchange returns the previous value, so of several requests, even simultaneous ones, just
    // the first is logged.
    if (!State().quitRequested.exchange(true)) LOG_I("Application: quit requested");
}

bool Application::IsQuitRequested() { return State().quitRequested.load(); }

void Application::OpenURL(std::string_view url) {
    // Logged before the lock is taken, so a log listener can call back into this class without a
    // deadlock.
    LOG_I("Application: open URL {0}", url);
    State().values.With([&](AppValues& v) { v.openedUrls.emplace_back(url); });
}

std::vector<std::string> Application::GetOpenedUrls() { return State().values.Get(&AppValues::openedUrls); }

void Application::ResetForTest() {
    // This also empties persistentPath, which is what lets Initialize accept a data folder again.
    State().values.Reset();
    State().quitRequested.store(false);
}

}  // namespace Engine
