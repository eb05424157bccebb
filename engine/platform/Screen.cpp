/*
 * Keeps the process-wide screen values and tells listeners when the size changes. Getters and
 * setters go through one shared ScreenState, whose values and listener list have separate guards.
 * SetSize is the one setter that calls listeners: it stores the size, copies the list, then calls
 * the copy with no lock held. It also resets the safe area, so a caller with its own area must
 * call SetSafeArea after SetSize.
 */
#include "engine/platform/Screen.h"

#include "engine/base/Log.h"
#include "engine/platform/LockedValues.h"

#include <array>
#include <exception>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
namespace {

struct ScreenValues {
    int width = 1080;
    int height = 1920;
    float dpi = 480.f;
    Rect safeArea{0.f, 0.f, 1080.f, 1920.f};
    ScreenOrientation orientation = ScreenOrientation::kPortrait;
    std::array<bool, 4> autorotate{true, true, true, true};  // by orientation - 1
    int sleepTimeout = SleepTimeout::kSystemSetting;
};

struct ScreenState {
    LockedValues<ScreenValues> values;
    std::mutex listenerMutex;
    std::vector<std::pair<int, Screen::SizeListener>> listeners;
    int nextToken = 1;
};

// Built on first use and never deleted, so code running during static destruction can still reach
// it.
ScreenState& State() {
    static ScreenState* state = new ScreenState();
    return *state;
}

// Index into the autorotate flags, or -1 for kAutoRotation and unknown values.
int AutorotateIndex(ScreenOrientation orientation) {
    // Landscape right (4) gives index 3; kAutoRotation (5) gives 4, which is out of range and
    // becomes -1.
    int n = static_cast<int>(orientation) - 1;
    return n >= 0 && n < 4 ? n : -1;
}

}  // namespace

int Screen::GetWidth() { return State().values.Get(&ScreenValues::width); }
int Screen::GetHeight() { return State().values.Get(&ScreenValues::height); }

void Screen::SetSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        LOG_W("Screen: size {0}x{1} ignored", width, height);
        return;
    }
    ScreenState& s = State();
    // Comparing and storing in one With call keeps width, height and safe area in step. An
    // unchanged size keeps a custom safe area and calls nobody.
    bool isChanged = s.values.With([&](ScreenValues& v) {
        if (v.width == width && v.height == height) return false;
        v.width = width;
        v.height = height;
        v.safeArea = Rect{0.f, 0.f, static_cast<float>(width), static_cast<float>(height)};
        return true;
    });
    if (!isChanged) return;
    // Listeners run from a copy because the mutex is not recursive: one that adds or removes a
    // listener would otherwise lock it twice. A listener removed during the round may therefore
    // still be called once.
    std::vector<std::pair<int, SizeListener>> listeners;
    {
        std::lock_guard lock(s.listenerMutex);
        listeners = s.listeners;
    }
    for (auto& [token, listener] : listeners) {
        // A failing listener must not keep the others from hearing of the change.
        try {
            // An empty std::function would throw when called, so it is skipped.
            if (listener) listener(width, height);
        } catch (const std::exception& e) {
            Log::At(LogKind::kException, "Screen size listener: {0}", e.what());
        } catch (...) {
            Log::At(LogKind::kException, "Screen size listener: unknown exception");
        }
    }
}

float Screen::GetDpi() { return State().values.Get(&ScreenValues::dpi); }
void Screen::SetDpi(float dpi) { State().values.Set(&ScreenValues::dpi, dpi); }
Rect Screen::GetSafeArea() { return State().values.Get(&ScreenValues::safeArea); }
void Screen::SetSafeArea(Rect area) { State().values.Set(&ScreenValues::safeArea, area); }
ScreenOrientation Screen::GetOrientation() { return State().values.Get(&ScreenValues::orientation); }
void Screen::SetOrientation(ScreenOrientation orientation) { State().values.Set(&ScreenValues::orientation, orientation); }

bool Screen::IsAutorotateAllowed(ScreenOrientation orientation) {
    int index = AutorotateIndex(orientation);
    return index >= 0 && State().values.Get(&ScreenValues::autorotate)[static_cast<size_t>(index)];
}

void Screen::SetAutorotateAllowed(ScreenOrientation orientation, bool isAllowed) {
    int index = AutorotateIndex(orientation);
    if (index < 0) return;
    State().values.With([&](ScreenValues& v) { v.autorotate[static_cast<size_t>(index)] = isAllowed; });
}

int Screen::GetSleepTimeout() { return State().values.Get(&ScreenValues::sleepTimeout); }
void Screen::SetSleepTimeout(int timeout) { State().values.Set(&ScreenValues::sleepTimeout, timeout); }

int Screen::AddSizeListener(SizeListener listener) {
    ScreenState& s = State();
    std::lock_guard lock(s.listenerMutex);
    int token = s.nextToken++;
    s.listeners.emplace_back(token, std::move(listener));
    return token;
}

void Screen::RemoveSizeListener(int token) {
    ScreenState& s = State();
    std::lock_guard lock(s.listenerMutex);
    // An unknown or already removed token matches nothing and is ignored.
    std::erase_if(s.listeners, [token](const auto& entry) { return entry.first == token; });
}

// The token counter is not reset, so a token from before the reset can't remove a listener added
// after it.
void Screen::ResetForTest() {
    ScreenState& s = State();
    s.values.Reset();
    std::lock_guard lock(s.listenerMutex);
    s.listeners.clear();
}

}  // namespace Engine
