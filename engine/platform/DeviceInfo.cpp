/*
 * Supplies a device id that survives restarts, and short descriptions of the machine and its
 * system. The id comes from memory, else from its file, else it is newly drawn and written there;
 * one mutex covers that whole sequence, so threads asking together get the same id. The
 * descriptions are read from uname on each call and need no lock.
 */
#include "engine/platform/DeviceInfo.h"

#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/SafeFile.h"

#include <algorithm>
#include <mutex>
#include <random>
#include <sys/utsname.h>

namespace Engine {
namespace {

constexpr size_t kIdLength = 32;

struct DeviceState {
    std::mutex mutex;
    std::string folderOverride;  // set by tests; empty = the application's data folder
    std::string id;              // empty until first asked
};

DeviceState& State() {
    static DeviceState* state = new DeviceState();
    return *state;
}

bool IsValidId(const std::string& id) {
    return id.size() == kIdLength &&
           std::all_of(id.begin(), id.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

std::string NewId() {
    std::random_device device;
    std::string id;
    const char* digits = "0123456789abcdef";
    while (id.size() < kIdLength) {
        unsigned int bits = device();
        // Each 32-bit draw gives eight digits, lowest four bits first, so four draws fill the id;
        // bits 0x1A3 start with "3a1".
        for (int i = 0; i < 8 && id.size() < kIdLength; ++i, bits >>= 4) id += digits[bits & 0xF];
    }
    return id;
}

std::string Trimmed(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.pop_back();
    return text;
}

utsname System() {
    utsname info{};
    // Cleared on failure, so callers find empty fields and use their fallback texts.
    if (uname(&info) != 0) info = utsname{};
    return info;
}

}  // namespace

std::string DeviceInfo::GetDeviceUniqueIdentifier() {
    DeviceState& s = State();
    std::lock_guard lock(s.mutex);
    if (!s.id.empty()) return s.id;
    // Lock order: this mutex first, then the one inside Application.
    std::string folder = s.folderOverride.empty() ? Application::GetPersistentDataPath() : s.folderOverride;
    std::string path = folder + "/" + kIdFileName;
    std::string text;
    SafeFile::ReadResult read = SafeFile::ReadAll(path, text);
    text = Trimmed(text);
    if (read == SafeFile::ReadResult::kOk && IsValidId(text)) {
        s.id = text;
        return s.id;
    }
    // A missing file is the normal first run. Any other outcome, a readable file with an invalid
    // id included, gets the old file moved aside before a new one is written.
    if (read != SafeFile::ReadResult::kMissing) {
        std::string aside = SafeFile::MoveAside(path);
        LOG_E("DeviceInfo: {0} is damaged, moved to {1}; making a new device id", path, aside);
    }
    s.id = NewId();
    // Trimmed removes this newline on the next read; otherwise 33 characters would fail the length
    // check. If storing fails, the id in memory still serves this run.
    if (!SafeFile::WriteAtomically(path, s.id + "\n")) {
        LOG_E("DeviceInfo: device id not stored; it will change next run");
    }
    return s.id;
}

std::string DeviceInfo::GetDeviceModel() {
    utsname info = System();
    return info.machine[0] ? std::string("PC ") + info.machine : std::string("PC");
}

std::string DeviceInfo::GetOperatingSystem() {
    utsname info = System();
    if (!info.sysname[0]) return "Unknown";
    return info.release[0] ? std::string(info.sysname) + " " + info.release : std::string(info.sysname);
}

void DeviceInfo::ResetForTest(const std::string& folder) {
    DeviceState& s = State();
    std::lock_guard lock(s.mutex);
    s.folderOverride = folder;
    // Makes the next request go back to the file, now in the new folder.
    s.id.clear();
}

}  // namespace Engine
