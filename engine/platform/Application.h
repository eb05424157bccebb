#pragma once

#include "engine/platform/SystemLanguage.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// How the device reaches the internet.
enum class NetworkReachability { kNotReachable, kReachableViaCarrierDataNetwork, kReachableViaLocalAreaNetwork };

// What the game asks of the running application: its folders, version and
// identifier, the device's language and network, and requests to quit or open
// a web page. Process-wide static state behind one lock; any thread.
class Application {
public:
    // --- start-up and shut-down
    // Reads the command line: "--data-dir <path>" (or "--data-dir=<path>") picks
    // the persistent data folder. Other arguments are left to their owners.
    static void Initialize(int argc, const char* const* argv);
    static void Initialize(int argc, char** argv);
    // The frame loop's last step after the quit notifications went out: writes
    // the preferences so nothing set during the run is lost.
    static void Shutdown();

    // --- folders
    // The persistent data folder, without a trailing "/": from "--data-dir", else
    // $FENMARK_DATA_DIR, else $XDG_DATA_HOME/fenmark, else ~/.local/share/fenmark.
    // Settled and created on first use, then fixed for the run.
    [[nodiscard]] static std::string GetPersistentDataPath();
    // The built-in streaming assets folder and the application package file.
    // Filled by the package loader; empty until then.
    [[nodiscard]] static std::string GetStreamingAssetsPath();
    static void SetStreamingAssetsPath(std::string path);
    [[nodiscard]] static std::string GetDataPath();
    static void SetDataPath(std::string path);

    // --- identity
    [[nodiscard]] static std::string GetVersion();  // "1.0.0" unless set
    static void SetVersion(std::string version);
    [[nodiscard]] static std::string GetIdentifier();  // "com.fenmark.game" unless set
    static void SetIdentifier(std::string identifier);
    [[nodiscard]] static std::string GetPlatformName();  // "Linux" on the desktop
    static void SetPlatformName(std::string name);       // tests pretend to be "Android"
    [[nodiscard]] static bool IsAndroid();
    [[nodiscard]] static bool IsMobilePlatform();  // Android or "IPhonePlayer"

    // --- device state
    // From LC_ALL, LC_MESSAGES or LANG (first one set); a test override wins.
    [[nodiscard]] static SystemLanguage GetSystemLanguage();
    static void SetSystemLanguageForTest(std::optional<SystemLanguage> language);
    [[nodiscard]] static NetworkReachability GetInternetReachability();
    static void SetInternetReachability(NetworkReachability reachability);

    // --- frame pacing, read by the frame driver
    [[nodiscard]] static int GetTargetFrameRate();  // -1: the platform default
    static void SetTargetFrameRate(int framesPerSecond);

    // --- quit and outside pages
    // Asks the frame loop to stop after the current frame; it then sends the quit notifications.
    static void Quit();
    [[nodiscard]] static bool IsQuitRequested();
    // No browser is launched: the address is logged and kept for tests.
    static void OpenURL(std::string_view url);
    [[nodiscard]] static std::vector<std::string> GetOpenedUrls();

    // --- tests
    // Forgets everything: the folder is settled again from the next command line or the environment.
    static void ResetForTest();
};

}  // namespace Engine
