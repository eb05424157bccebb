#pragma once

#include "engine/backend/sdl/FramePacer.h"
#include "engine/backend/sdl/SdlInput.h"

#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Window;

namespace Engine {

class FontLibrary;
class OffscreenTarget;
class SceneRenderer;

struct SdlDriverOptions {
    int width = 540;  // the window's size in window units (portrait, as on the phone)
    int height = 960;
    std::string title = "Fenmark";
    // No window: frames are drawn by the software renderer into an offscreen surface
    // (headless runs, tools, CI). Needs no display.
    bool isWindowless = false;
    bool isSoftwareRenderer = false;  // a window drawn by SDL's software renderer
    bool isHidden = false;            // the window is not shown (tests)
    bool hasAudio = true;             // open an audio device for the audio sources
    std::string fontFolder;           // DejaVu fonts; empty for the system folder
};

// The desktop frame driver: a window (or an offscreen surface) with its renderer,
// the real font metrics installed for layout, SDL_mixer behind the audio sources,
// and the frame loop: events -> one world frame -> draw -> present -> sleep the rest
// of the frame at the application's target frame rate (no sleep with vertical
// sync). Window events reach the engine through SdlInput; the screen size follows
// the drawing output. Closing destroys every scene object first (OnDisable and
// OnDestroy run while everything is still there), then the window. One at a time;
// main thread only.
class SdlDriver {
public:
    static constexpr float kDefaultDeltaSeconds = 1.f / 60.f;

    struct RunOptions {
        int maxFrames = 0;           // stop after that many frames (0: until the player quits)
        std::string screenshotPath;  // with maxFrames: the last frame is written there
    };

    explicit SdlDriver(SdlDriverOptions options = {});
    ~SdlDriver();
    SdlDriver(const SdlDriver&) = delete;
    SdlDriver& operator=(const SdlDriver&) = delete;

    // A window can open: DISPLAY or WAYLAND_DISPLAY is set (or SDL_VIDEODRIVER names a
    // driver) and SDL's video starts.
    [[nodiscard]] static bool IsDisplayAvailable();

    [[nodiscard]] bool IsOpen() const;
    [[nodiscard]] bool IsWindowless() const { return m_Options.isWindowless; }

    // --- frames
    // One frame with a given step (tests, tools): events, world frame, draw, present.
    void Step(float deltaSeconds = kDefaultDeltaSeconds);
    void StepFrames(int frames, float deltaSeconds = kDefaultDeltaSeconds);
    // The game loop on the wall clock until the application quits (the window's close
    // button, Application::Quit) or maxFrames ran; then the quit notifications go out
    // and the preferences are written. Returns the process exit code.
    int Run(const RunOptions& options);
    int Run() { return Run(RunOptions{}); }
    // Handles the SDL events waiting now (Step does this first).
    void PumpEvents();

    // --- drawing
    // Draws the current scene and writes it to a PNG file (not presented); false on failure.
    bool SaveScreenshot(const std::string& path);
    [[nodiscard]] SDL_Renderer* GetRenderer() const;
    [[nodiscard]] SDL_Window* GetWindow() const { return m_Window; }
    [[nodiscard]] SceneRenderer* GetSceneRenderer() const { return m_SceneRenderer.get(); }
    [[nodiscard]] const SdlInput& GetInput() const { return m_Input; }

    // --- application notifications, as the window's events would send them
    void Pause(bool isPaused);
    void Focus(bool hasFocus);
    // The end of a run: the quit notifications, then every scene object destroyed
    // (OnDisable and OnDestroy may still save), then the preferences written. Run ends with it.
    void Quit();

private:
    bool OpenWindow();
    bool OpenWindowless();
    void OpenAudio();
    void Close();
    void RefreshScreenSize();
    void ApplyPacing();
    void Frame(float gameDeltaSeconds, float realDeltaSeconds);
    void DrawAndPresent();

    SdlDriverOptions m_Options;
    bool m_HasEvents = false;  // the events subsystem is started
    bool m_HasVideo = false;   // the video subsystem is started
    SDL_Window* m_Window = nullptr;
    SDL_Renderer* m_WindowRenderer = nullptr;
    std::unique_ptr<OffscreenTarget> m_Offscreen;
    std::shared_ptr<FontLibrary> m_Fonts;
    std::unique_ptr<SceneRenderer> m_SceneRenderer;
    SdlInput m_Input;
    FramePacer m_Pacer;
    bool m_HasMixer = false;             // the audio system plays through SDL_mixer set up here
    int m_VSyncCount = -1;               // applied to the renderer; -1 before the first frame
};

}  // namespace Engine
