#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Coroutine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Behaviour;
}

namespace Halvern {

// Pixels read back from the screen: RGBA, rows bottom first.
struct CaptureTexture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// Screen captures for sharing (a development aid the game does not start). A capture
// runs as a task of the given behaviour: after the end of the frame it reads the region,
// sends EngineEventID::OnShareCaptureEnd, optionally saves a JPEG under
// "<persistent>/Capture/" and calls back with the texture and the saved path. The end
// event goes out on every path (a failed read, a save that fails, a task that never
// runs or dies with its behaviour), so objects hidden for the capture always come back.
// The platform installs the screen read-back and the JPEG encoder. Main thread only.
class CaptureHelper {
public:
    using CaptureCallback = std::function<void(std::shared_ptr<CaptureTexture> texture, const std::string& path)>;
    using ScreenReader = std::function<std::shared_ptr<CaptureTexture>(const Engine::Rect& region)>;
    using JpegEncoder = std::function<std::vector<std::uint8_t>(const CaptureTexture& texture)>;

    // --- platform hooks (empty: a capture fails, logged)
    static void SetScreenReader(ScreenReader reader);
    static void SetJpegEncoder(JpegEncoder encoder);

    // --- captures
    // The region between two screen points: sends OnShareCaptureBegin, then captures it.
    static void CaptureScreenRegion(Engine::Behaviour& runner, Engine::Vector2 from, Engine::Vector2 to, bool save,
                                    CaptureCallback callback);
    static void CaptureScreenTexture(Engine::Behaviour& runner, Engine::Rect region, bool save,
                                     CaptureCallback callback);

    // --- files
    // "<persistent>/Capture/", created on first use.
    [[nodiscard]] static std::string CaptureFolder();
    // A stable hash of the object's name, the frame number and the application id, + ".jpg".
    [[nodiscard]] static std::string CaptureFileName(std::string_view objectName);

private:
    ENGINE_FREE_COROUTINE static Engine::Coroutine CaptureRoutine(std::string objectName, Engine::Rect region,
                                                                  bool save, CaptureCallback callback);
    static std::string Save(const CaptureTexture& texture, std::string_view objectName);
};

}  // namespace Halvern
