#pragma once

#include "engine/assets/FolderResourceProvider.h"
#include "engine/assets/Instantiator.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/backend/sdl/SdlDriver.h"
#include "tests/support/EngineTest.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace Engine::Testing {

// How a desktop test draws: into an offscreen surface with no video at all, or
// into a hidden window of SDL's dummy video driver (software renderer, the window
// path of the driver: events, window size, present). Both run without a display.
enum class SdlTarget { kWindowless, kDummyWindow };

inline const char* SdlTargetName(SdlTarget target) {
    return target == SdlTarget::kWindowless ? "Windowless" : "DummyWindow";
}

// The headless engine (with every engine component registered) plus a temporary
// resource folder behind Resources, and a desktop driver opened on demand.
class SdlTestFixture : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        std::string pattern = (std::filesystem::temp_directory_path() / "fm-sdl-XXXXXX").string();
        if (mkdtemp(pattern.data())) m_Root = pattern;
        Resources::SetProvider(std::make_shared<FolderResourceProvider>(m_Root));
    }
    void TearDown() override {
        m_Driver.reset();
        if (m_HasVideoHint) SDL_SetHint(SDL_HINT_VIDEODRIVER, nullptr);
        EngineTest::TearDown();
        Resources::SetProvider(nullptr);
        std::error_code ec;
        if (!m_Root.empty()) std::filesystem::remove_all(m_Root, ec);
    }

    // Writes a file under the resource root, making its folders.
    void Write(const std::string& file, const std::string& bytes) const {
        const std::filesystem::path path = std::filesystem::path(m_Root) / file;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }
    [[nodiscard]] std::string TempFile(const std::string& name) const { return (std::filesystem::path(m_Root) / name).string(); }

    // Opens the driver (540 x 960, no audio); false when that target can't run here.
    bool Open(SdlTarget target, int width = 540, int height = 960) {
        SdlDriverOptions options;
        options.width = width;
        options.height = height;
        options.hasAudio = false;
        if (target == SdlTarget::kWindowless) {
            options.isWindowless = true;
        } else {
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
            m_HasVideoHint = true;
            options.isHidden = true;
            options.isSoftwareRenderer = true;
        }
        m_Driver = std::make_unique<SdlDriver>(options);
        return m_Driver->IsOpen();
    }
    SdlDriver& Desktop() { return *m_Driver; }

    // A template of a root canvas (with a raycaster) filling the screen around the given children.
    static std::string CanvasTemplate(const std::string& childrenJson) {
        return R"({ "name": "Panel", "layer": 5,
                    "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0] },
                    "components": [ { "type": "Canvas" }, { "type": "GraphicRaycaster" } ],
                    "children": [ )" +
               childrenJson + " ] }";
    }
    GameObject* InstantiateTemplate(const std::string& path) {
        std::shared_ptr<const Template> tmpl = Resources::Load<Template>(path);
        return tmpl ? Instantiator::Instantiate(*tmpl) : nullptr;
    }

private:
    std::string m_Root;
    std::unique_ptr<SdlDriver> m_Driver;
    bool m_HasVideoHint = false;
};

// A PNG read back, with pixels addressed in the engine's screen space (origin bottom-left).
class PngImage {
public:
    explicit PngImage(const std::string& path) : m_Surface(IMG_Load(path.c_str())) {
        if (m_Surface) {
            SDL_Surface* converted = SDL_ConvertSurfaceFormat(m_Surface, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(m_Surface);
            m_Surface = converted;
        }
    }
    ~PngImage() {
        if (m_Surface) SDL_FreeSurface(m_Surface);
    }
    PngImage(const PngImage&) = delete;
    PngImage& operator=(const PngImage&) = delete;

    [[nodiscard]] bool IsValid() const { return m_Surface != nullptr; }
    [[nodiscard]] int GetWidth() const { return m_Surface ? m_Surface->w : 0; }
    [[nodiscard]] int GetHeight() const { return m_Surface ? m_Surface->h : 0; }
    // 0xAARRGGBB at a screen point (y up); 0 outside the picture.
    [[nodiscard]] Uint32 At(int x, int yUp) const {
        if (!m_Surface || x < 0 || yUp < 0 || x >= m_Surface->w || yUp >= m_Surface->h) return 0;
        const int row = m_Surface->h - 1 - yUp;
        return static_cast<const Uint32*>(m_Surface->pixels)[row * (m_Surface->pitch / 4) + x];
    }
    // How many pixels of the screen rectangle are within tolerance of the colour.
    [[nodiscard]] int Count(int x0, int y0, int x1, int y1, Uint32 rgb, int tolerance = 8) const {
        int count = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) count += IsNear(At(x, y), rgb, tolerance) ? 1 : 0;
        }
        return count;
    }
    static bool IsNear(Uint32 argb, Uint32 rgb, int tolerance = 8) {
        for (int shift = 0; shift <= 16; shift += 8) {
            const int a = static_cast<int>((argb >> shift) & 0xFF);
            const int b = static_cast<int>((rgb >> shift) & 0xFF);
            if (std::abs(a - b) > tolerance) return false;
        }
        return true;
    }

private:
    SDL_Surface* m_Surface;
};

}  // namespace Engine::Testing
