/*
 * Drives World one frame at a time with time steps from the caller, and passes pause, focus, quit
 * and screen size on to the engine. While a driver lives, SoftwareRenderer::ReadTarget is the
 * pixel reader of render textures. The world is global, so drivers share it and must not overlap.
 */
#include "engine/backend/headless/HeadlessDriver.h"

#include "engine/backend/headless/SoftwareRenderer.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace Engine {

HeadlessDriver::HeadlessDriver() : m_Log(std::make_unique<LogCapture>()) {
    World::Get().Reset();
    Input::Install();
    RenderTexture::SetPixelReader(&SoftwareRenderer::ReadTarget);
}

HeadlessDriver::~HeadlessDriver() {
    // The reader is removed only after the reset, so OnDisable and OnDestroy can still read render
    // textures. m_Log outlives this body and captures their lines too.
    World::Get().Reset();
    RenderTexture::SetPixelReader(nullptr);
}

void HeadlessDriver::Step(float deltaSeconds) { World::Get().RunFrame(deltaSeconds, deltaSeconds); }

void HeadlessDriver::Step(float gameDeltaSeconds, float realDeltaSeconds) {
    World::Get().RunFrame(gameDeltaSeconds, realDeltaSeconds);
}

void HeadlessDriver::StepFrames(int frames, float deltaSeconds) {
    for (int i = 0; i < frames; ++i) Step(deltaSeconds);
}

bool HeadlessDriver::RunUntil(const std::function<bool()>& condition, int maxFrames, float deltaSeconds) {
    // Calling an empty std::function would throw, so it counts as a condition that never holds.
    if (!condition) return false;
    if (condition()) return true;
    for (int i = 0; i < maxFrames; ++i) {
        Step(deltaSeconds);
        if (condition()) return true;
    }
    return false;
}

int HeadlessDriver::GetFrameCount() const { return Time::GetFrameCount(); }

void HeadlessDriver::Pause(bool isPaused) { World::Get().NotifyPause(isPaused); }

void HeadlessDriver::Focus(bool hasFocus) { World::Get().NotifyFocus(hasFocus); }

void HeadlessDriver::Quit() { World::Get().NotifyQuit(); }

void HeadlessDriver::SetScreenSize(int width, int height) { Screen::SetSize(width, height); }

void HeadlessDriver::Reset() {
    World::Get().Reset();
    // Cleared last, so lines logged during the teardown go as well.
    m_Log->Clear();
}

}  // namespace Engine
