/*
 * Brings SDL up, drives the world frame by frame and takes everything down in reverse. The
 * constructor starts events, then a window or an offscreen target, then fonts, scene renderer,
 * audio and input; the scene renderer's presence marks the driver as open. Step and Run both go
 * through Frame, which handles events, runs the world and draws unless minimised; Run adds pacing,
 * sleep and the quit sequence. Flags remember what was started, so Close undoes just that, even
 * after a start that stopped halfway.
 */
#include "engine/backend/sdl/SdlDriver.h"

#include "engine/audio/AudioSystem.h"
#include "engine/backend/sdl/FontLibrary.h"
#include "engine/backend/sdl/OffscreenTarget.h"
#include "engine/backend/sdl/SceneRenderer.h"
#include "engine/backend/sdl/Screenshot.h"
#include "engine/backend/sdl/SdlMixerBackend.h"
#include "engine/backend/sdl/TtfFontMetrics.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/FontMetrics.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace Engine {
namespace {

// Only differences between two readings mean anything, as the counter's zero point is arbitrary.
double NowSeconds() {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

// A variable that is set but empty counts as missing.
bool HasEnv(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

}  // namespace

// A failed step returns early instead of throwing, so the destructor still runs and releases what
// had been started.
SdlDriver::SdlDriver(SdlDriverOptions options) : m_Options(std::move(options)) {
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");  // the mouse is not a finger twice over
    // SDL reads this hint when a texture is created, so it has to be set before the first one.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) {
        LOG_E("SdlDriver: SDL does not start: {0}", SDL_GetError());
        return;
    }
    m_HasEvents = true;
    const bool isOpen = m_Options.isWindowless ? OpenWindowless() : OpenWindow();
    if (!isOpen) return;

    m_Fonts = std::make_shared<FontLibrary>(m_Options.fontFolder);
    // Without usable fonts the metrics provider already in place stays, and layout goes on with
    // it.
    if (m_Fonts->IsUsable()) FontMetrics::SetProvider(std::make_shared<TtfFontMetrics>(m_Fonts));
    m_SceneRenderer = std::make_unique<SceneRenderer>(GetRenderer(), m_Fonts);
    if (m_Options.hasAudio) OpenAudio();
    RefreshScreenSize();
    Input::Install();
}

SdlDriver::~SdlDriver() { Close(); }

bool SdlDriver::IsDisplayAvailable() {
    if (!HasEnv("DISPLAY") && !HasEnv("WAYLAND_DISPLAY") && !HasEnv("SDL_VIDEODRIVER")) return false;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    // SDL counts subsystem starts, so this balances only the start above and leaves video running
    // for a driver that is already open.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return true;
}

bool SdlDriver::IsOpen() const { return m_SceneRenderer != nullptr; }

SDL_Renderer* SdlDriver::GetRenderer() const {
    return m_Offscreen ? m_Offscreen->GetRenderer() : m_WindowRenderer;
}

bool SdlDriver::OpenWindow() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        LOG_E("SdlDriver: no video: {0}", SDL_GetError());
        return false;
    }
    m_HasVideo = true;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (m_Options.isHidden) flags |= SDL_WINDOW_HIDDEN;
    // A width or height of zero or less becomes 1.
    m_Window = SDL_CreateWindow(m_Options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                std::max(m_Options.width, 1), std::max(m_Options.height, 1), flags);
    if (!m_Window) {
        LOG_E("SdlDriver: cannot open a window: {0}", SDL_GetError());
        return false;
    }
    if (!m_Options.isSoftwareRenderer) m_WindowRenderer = SDL_CreateRenderer(m_Window, -1, SDL_RENDERER_ACCELERATED);
    // Reached with no renderer either when software drawing was asked for or when the accelerated
    // one could not be made.
    if (!m_WindowRenderer) m_WindowRenderer = SDL_CreateRenderer(m_Window, -1, SDL_RENDERER_SOFTWARE);
    if (!m_WindowRenderer) {
        LOG_E("SdlDriver: cannot make a renderer: {0}", SDL_GetError());
        return false;
    }
    return true;
}

bool SdlDriver::OpenWindowless() {
    m_Offscreen = std::make_unique<OffscreenTarget>(m_Options.width, m_Options.height);
    if (!m_Offscreen->IsValid()) {
        // Dropped at once, so GetRenderer falls back to the null window renderer instead of asking
        // an invalid target.
        m_Offscreen.reset();
        return false;
    }
    return true;
}

void SdlDriver::OpenAudio() {
    auto mixer = std::make_unique<SdlMixerBackend>();
    // When the device does not open, the audio system keeps its backend and m_HasMixer stays
    // false, so Close leaves that backend alone.
    if (!mixer->Open()) return;
    AudioSystem::Get().SetBackend(std::move(mixer));
    m_HasMixer = true;
}

// The order matters: the scene renderer owns textures of the renderer it borrows, so it goes
// before the offscreen target or window renderer, and the renderer goes before its window.
// Pointers and flags are cleared, so a second call releases nothing twice.
void SdlDriver::Close() {
    if (!World::Get().IsInFrame()) World::Get().Reset();  // scene objects go while everything they use is still here
    if (m_HasMixer) AudioSystem::Get().SetBackend(nullptr);
    m_HasMixer = false;
    if (m_Fonts) FontMetrics::SetProvider(nullptr);
    m_SceneRenderer.reset();
    m_Fonts.reset();
    m_Offscreen.reset();
    if (m_WindowRenderer) SDL_DestroyRenderer(m_WindowRenderer);
    if (m_Window) SDL_DestroyWindow(m_Window);
    m_WindowRenderer = nullptr;
    m_Window = nullptr;
    if (m_HasVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (m_HasEvents) SDL_QuitSubSystem(SDL_INIT_EVENTS);
    m_HasVideo = m_HasEvents = false;
}

// Window units and pixels differ on high-density displays: a 540 x 960 window may have a 1080 x
// 1920 output. Input gets both sizes to map between them, while Screen gets the pixels, and only
// when they changed and are positive.
void SdlDriver::RefreshScreenSize() {
    int windowWidth = m_Options.width, windowHeight = m_Options.height;
    int pixelWidth = windowWidth, pixelHeight = windowHeight;
    if (m_Window) {
        SDL_GetWindowSize(m_Window, &windowWidth, &windowHeight);
        if (SDL_GetRendererOutputSize(m_WindowRenderer, &pixelWidth, &pixelHeight) != 0) {
            pixelWidth = windowWidth;
            pixelHeight = windowHeight;
        }
    } else if (m_Offscreen) {
        windowWidth = pixelWidth = m_Offscreen->GetWidth();
        windowHeight = pixelHeight = m_Offscreen->GetHeight();
    }
    m_Input.SetViewport(windowWidth, windowHeight, pixelWidth, pixelHeight);
    if (pixelWidth > 0 && pixelHeight > 0 && (pixelWidth != Screen::GetWidth() || pixelHeight != Screen::GetHeight())) {
        Screen::SetSize(pixelWidth, pixelHeight);
    }
}

void SdlDriver::ApplyPacing() {
    m_Pacer.SetTargetFrameRate(Application::GetTargetFrameRate());
    const int vSync = Time::GetVSyncCount();
    // The stored count starts at -1, so the first frame gets past this check for a count of 0 too.
    if (vSync == m_VSyncCount) return;
    m_VSyncCount = vSync;
    bool isPacedByDisplay = false;
    // Any positive count turns sync on as plain 1, so 2 does not halve the rate here. If the
    // renderer refuses, or there is no window, the pacer is told that the display does not pace
    // the frames.
    if (m_WindowRenderer) isPacedByDisplay = SDL_RenderSetVSync(m_WindowRenderer, vSync > 0 ? 1 : 0) == 0 && vSync > 0;
    m_Pacer.SetPacedByDisplay(isPacedByDisplay);
}

void SdlDriver::PumpEvents() {
    if (!m_HasEvents) return;
    SDL_Event event;
    // Handle stands left of the || below, so a resize already seen does not short-circuit later
    // events away. However many resizes were waiting, the size is refreshed once, after the queue
    // is empty.
    bool isResized = false;
    while (SDL_PollEvent(&event)) isResized = m_Input.Handle(event) || isResized;
    if (isResized) RefreshScreenSize();
}

void SdlDriver::Frame(float gameDeltaSeconds, float realDeltaSeconds) {
    PumpEvents();
    World::Get().RunFrame(gameDeltaSeconds, realDeltaSeconds);
    // A minimised window skips only the drawing; the world has still run its frame.
    if (!m_Input.IsMinimized()) DrawAndPresent();
}

void SdlDriver::DrawAndPresent() {
    if (!m_SceneRenderer) return;
    m_SceneRenderer->Draw();
    // An offscreen target has nothing to present; its pixels simply stay in its surface.
    if (m_WindowRenderer) SDL_RenderPresent(m_WindowRenderer);
}

// Neither pacing nor sleep applies here, so a test gets exactly the step it passes, as fast as the
// frames can run.
void SdlDriver::Step(float deltaSeconds) { Frame(deltaSeconds, deltaSeconds); }

void SdlDriver::StepFrames(int frames, float deltaSeconds) {
    for (int i = 0; i < frames; ++i) Step(deltaSeconds);
}

int SdlDriver::Run(const RunOptions& options) {
    if (!IsOpen()) return 1;
    int frames = 0;
    // Set back by one period so that the first frame gets a normal step rather than one near zero:
    // with a period of 0.02 s, the first dt is just over 0.02.
    double last = NowSeconds() - m_Pacer.GetPeriod();
    bool isMixerPaused = false;
    while (!Application::IsQuitRequested()) {
        // Read again every frame, so a frame rate or sync count changed by the game takes effect
        // on the next one.
        ApplyPacing();
        const double start = NowSeconds();
        const auto dt = static_cast<float>(start - last);
        last = start;
        Frame(dt, dt);
        ++frames;

        // Sounds hold while the window is minimised, as on the phone in the background.
        if (m_HasMixer && m_Input.IsMinimized() != isMixerPaused) {
            isMixerPaused = m_Input.IsMinimized();
            // The cast gives null if another backend has been installed since, and the pause is
            // then skipped. The state was stored above, so this is tried once per change, not
            // every frame.
            if (auto* mixer = dynamic_cast<SdlMixerBackend*>(&AudioSystem::Get().GetBackend())) mixer->PauseAll(isMixerPaused);
        }
        // With maxFrames 3 the third frame ends the run without a sleep. The screenshot has to
        // come before Quit below, which destroys the scene it draws.
        if (options.maxFrames > 0 && frames >= options.maxFrames) {
            if (!options.screenshotPath.empty()) SaveScreenshot(options.screenshotPath);
            Application::Quit();
            break;
        }
        const double sleep = m_Pacer.EndFrame(start, NowSeconds());
        if (sleep > 0.0) std::this_thread::sleep_for(std::chrono::duration<double>(sleep));
    }
    Quit();
    return 0;
}

bool SdlDriver::SaveScreenshot(const std::string& path) {
    if (!m_SceneRenderer) {
        LOG_E("SdlDriver: no renderer for the screenshot {0}", path);
        return false;
    }
    // Drawn again because SDL does not promise the back buffer's contents after a present. The
    // world does not advance, so the picture shows its current state.
    m_SceneRenderer->Draw();
    return Screenshot::SavePng(GetRenderer(), path);
}

void SdlDriver::Pause(bool isPaused) { World::Get().NotifyPause(isPaused); }

void SdlDriver::Focus(bool hasFocus) { World::Get().NotifyFocus(hasFocus); }

void SdlDriver::Quit() {
    World::Get().NotifyQuit();  // quit listeners, then the shutdown line and the preferences saved
    World::Get().Reset();
    // What objects stored as they went reaches the file too, without a second shutdown line.
    Preferences::Save();
}

}  // namespace Engine
