/*
 * Settles which zip file the application reads and opens it for all readers to share. Initialize
 * stores the command-line path and has to run before the first GetPath, which resolves the path
 * and writes it to Application; from then on Application's value answers and the option is not
 * consulted. GetArchive asks GetPath first, then opens the file or hands out the archive it
 * already holds.
 */
#include "engine/package/ApplicationPackage.h"

#include "engine/base/Log.h"
#include "engine/platform/Application.h"

#include <cstdlib>
#include <filesystem>
#include <mutex>

namespace Engine {
namespace {

struct PackageState {
    std::mutex lock;
    std::string option;                          // from the command line; empty when not given
    std::string openedPath;                      // the path the archive below belongs to
    bool hasTriedOpen = false;                   // openedPath was tried (archive may be null)
    std::shared_ptr<const ZipArchive> archive;
};

PackageState& State() {
    static auto* state = new PackageState();  // never destroyed: readers may run during exit
    return *state;
}

// Normalizing works on the text alone, so the file need not exist; "." and ".." are folded away.
// If the absolute path can't be formed, the given one is normalized instead.
std::string Absolute(const std::string& path) {
    std::error_code ec;
    std::filesystem::path p = std::filesystem::absolute(path, ec);
    return (ec ? std::filesystem::path(path) : p).lexically_normal().string();
}

// Reads the link Linux keeps to the running program; empty when that fails, and Resolve then looks
// in the current folder.
std::string ExecutableFolder() {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : exe.parent_path().string();
}

std::string Resolve(const std::string& option) {
    if (!option.empty()) return Absolute(option);
    // A variable that is set but empty counts as not given.
    if (const char* env = std::getenv(ApplicationPackage::kVariable); env && *env) return Absolute(env);
    const std::string folder = ExecutableFolder();
    if (folder.empty()) return Absolute(std::string(ApplicationPackage::kFileName));
    std::filesystem::path beside = std::filesystem::path(folder) / ApplicationPackage::kFileName;
    std::filesystem::path above = std::filesystem::path(folder).parent_path() / ApplicationPackage::kFileName;
    std::error_code ec;
    // The folder above is chosen only when it has the file and the executable's folder does not;
    // with neither, the path beside the executable is returned.
    if (!std::filesystem::exists(beside, ec) && std::filesystem::exists(above, ec)) return above.lexically_normal().string();
    return beside.lexically_normal().string();
}

}  // namespace

void ApplicationPackage::Initialize(int argc, const char* const* argv) {
    for (int i = 1; i < argc && argv && argv[i]; ++i) {
        std::string_view arg = argv[i];
        std::string value;
        if (arg == kOption) {
            if (i + 1 >= argc || !argv[i + 1]) {
                LOG_E("ApplicationPackage: --package needs a file");
                continue;
            }
            // Stepping over the value keeps it from being read as an option itself.
            value = argv[++i];
        } else if (arg.starts_with(kOption) && arg.substr(kOption.size()).starts_with('=')) {
            // "--package=a.zip" leaves "a.zip"; "--packages=a.zip" never gets here, as no '='
            // follows the option's name directly.
            value = std::string(arg.substr(kOption.size() + 1));
        } else {
            continue;
        }
        std::lock_guard<std::mutex> lock(State().lock);
        // The last option on the line wins, and an empty value, as in "--package=", leaves the
        // choice to the variable and the folders.
        State().option = value;
    }
}

std::string ApplicationPackage::StreamingAssetsPathOf(std::string_view packagePath) {
    return std::string(packagePath) + std::string(kEntrySeparator) + "assets";
}

std::string ApplicationPackage::GetPath() {
    if (std::string known = Application::GetDataPath(); !known.empty()) return known;
    std::string option;
    {
        std::lock_guard<std::mutex> lock(State().lock);
        option = State().option;
    }
    const std::string path = Resolve(option);
    Application::SetDataPath(path);
    Application::SetStreamingAssetsPath(StreamingAssetsPathOf(path));
    LOG_I("ApplicationPackage: {0}", path);
    return path;
}

std::shared_ptr<const ZipArchive> ApplicationPackage::GetArchive() {
    // Called before the lock is taken, because GetPath may lock the same mutex, which is not
    // recursive.
    const std::string path = GetPath();
    PackageState& state = State();
    std::lock_guard<std::mutex> lock(state.lock);
    // The flag tells a failed open from one not tried yet: both have a null archive, but a failure
    // is not tried again for the same path.
    if (!state.hasTriedOpen || state.openedPath != path) {
        // Opened under the lock so that two first readers share one archive.
        state.archive = ZipArchive::Open(path);
        state.openedPath = path;
        state.hasTriedOpen = true;
    }
    return state.archive;
}

void ApplicationPackage::ResetForTest() {
    PackageState& state = State();
    std::lock_guard<std::mutex> lock(state.lock);
    state.option.clear();
    state.openedPath.clear();
    state.hasTriedOpen = false;
    // Drops only this reference; a reader still holding the archive keeps it open.
    state.archive.reset();
}

}  // namespace Engine
