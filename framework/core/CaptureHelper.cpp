/*
 * Runs a screen capture as a coroutine on the caller's behaviour and reports through a callback. A
 * region capture turns two points into a rectangle, sends the begin event and starts the routine,
 * which waits for the end of the frame, reads pixels, sends the end event and optionally saves a
 * JPEG. The reader and encoder are process-wide hooks, looked up only when the routine needs them.
 * A standard exception in the routine is logged and reaches the caller as a null texture or an
 * empty path.
 */
#include "framework/core/CaptureHelper.h"

#include "engine/base/Exceptions.h"
#include "engine/platform/Application.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Time.h"
#include "framework/core/ERunner.h"
#include "framework/core/EngineEventID.h"
#include "framework/core/EventSystem.h"
#include "framework/core/Log.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <utility>

namespace Halvern {

namespace {

CaptureHelper::ScreenReader& Reader() {
    static CaptureHelper::ScreenReader s_Reader;
    return s_Reader;
}

CaptureHelper::JpegEncoder& Encoder() {
    static CaptureHelper::JpegEncoder s_Encoder;
    return s_Encoder;
}

// Sends the capture-end event once: when told, or at the latest when it goes (a task
// that is stopped, or dies with its behaviour, still brings the hidden objects back).
class CaptureEndGuard {
public:
    CaptureEndGuard() = default;
    CaptureEndGuard(const CaptureEndGuard&) = delete;
    CaptureEndGuard& operator=(const CaptureEndGuard&) = delete;
    ~CaptureEndGuard() { Send(); }

    void Send() {
        // The flag is set before sending, so a nested call or the destructor cannot send a second
        // event.
        if (m_IsSent) return;
        m_IsSent = true;
        ERunner::Run(Run<>([] { EventSystem::S().Send(EngineEventID::OnShareCaptureEnd); }));
    }

private:
    bool m_IsSent = false;
};

void CallBack(const CaptureHelper::CaptureCallback& callback, std::shared_ptr<CaptureTexture> texture,
              const std::string& path) {
    if (!callback) return;
    ERunner::Run(Run<>([&] { callback(std::move(texture), path); }));
}

}  // namespace

void CaptureHelper::SetScreenReader(ScreenReader reader) { Reader() = std::move(reader); }

void CaptureHelper::SetJpegEncoder(JpegEncoder encoder) { Encoder() = std::move(encoder); }

void CaptureHelper::CaptureScreenRegion(Engine::Behaviour& runner, Engine::Vector2 from, Engine::Vector2 to, bool save,
                                        CaptureCallback callback) {
    // The points may come in either order: (300, 50) and (100, 250) give x 100, y 50, width 200,
    // height 200.
    const Engine::Rect region{std::min(from.x, to.x), std::min(from.y, to.y), std::abs(to.x - from.x),
                              std::abs(to.y - from.y)};
    ERunner::Run(Run<>([] { EventSystem::S().Send(EngineEventID::OnShareCaptureBegin); }));
    CaptureScreenTexture(runner, region, save, std::move(callback));
}

void CaptureHelper::CaptureScreenTexture(Engine::Behaviour& runner, Engine::Rect region, bool save,
                                         CaptureCallback callback) {
    // The callback is copied into the routine, not moved, because the failure branch below still
    // needs it.
    const Engine::CoroutineHandle task = runner.StartCoroutine(CaptureRoutine(runner.GetName(), region, save, callback));
    // A runner that cannot run tasks never reaches the end of the frame: fail now.
    if (!task.IsValid()) {
        Log::e("CaptureHelper: {0} cannot run the capture", runner.GetName());
        CaptureEndGuard().Send();
        CallBack(callback, nullptr, {});
    }
}

ENGINE_FREE_COROUTINE Engine::Coroutine CaptureHelper::CaptureRoutine(std::string objectName, Engine::Rect region, bool save,
                                                CaptureCallback callback) {
    // Lives in the coroutine frame, so destroying a suspended routine runs its destructor and
    // sends the event.
    CaptureEndGuard endGuard;
    co_await Engine::WaitForEndOfFrame();
    std::shared_ptr<CaptureTexture> texture;
    std::string path;
    try {
        if (!Reader()) throw Engine::NotSupportedException("no screen read-back installed");
        texture = Reader()(region);
        if (!texture) throw Engine::InvalidOperationException("the screen read-back gave no texture");
        // Sent as soon as the pixels are held, so hidden objects need not wait for encoding and
        // disk work.
        endGuard.Send();
        if (save) path = Save(*texture, objectName);
    } catch (const std::exception& e) {
        Log::e(e, "CaptureScreenTexture");
    }
    endGuard.Send();
    // After a failed save the texture still arrives, with an empty path; after a failed read it is
    // null.
    CallBack(callback, std::move(texture), path);
}

std::string CaptureHelper::Save(const CaptureTexture& texture, std::string_view objectName) {
    if (!Encoder()) throw Engine::NotSupportedException("no JPEG encoder installed");
    const std::vector<std::uint8_t> bytes = Encoder()(texture);
    const std::string path = CaptureFolder() + CaptureFileName(objectName);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes buffered data, so the check below catches late write errors as well as a
    // failed open.
    out.close();
    if (!out) throw Engine::InvalidOperationException("cannot write " + path);
    Log::i("Success Save Capture to:{0}", path);
    return path;
}

std::string CaptureHelper::CaptureFolder() {
    const std::string folder = Engine::Application::GetPersistentDataPath() + "/Capture/";
    // The error code keeps directory creation from throwing; if the folder is missing, Save fails
    // when it opens the file.
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    return folder;
}

std::string CaptureHelper::CaptureFileName(std::string_view objectName) {
    // FNV-1a over the three parts: stable across runs and platforms.
    const std::string key = std::string(objectName) + "|" + std::to_string(Engine::Time::GetFrameCount()) + "|" +
                            Engine::Application::GetIdentifier();
    std::uint32_t hash = 2166136261u;
    // Unsigned bytes keep values above 127 from sign-extending into the hash's upper bits.
    for (const unsigned char c : key) {
        hash ^= c;
        hash *= 16777619u;
    }
    // Eight zero-padded hex digits plus the terminator: hash 0x1a2b gives "00001a2b.jpg".
    char text[9];
    std::snprintf(text, sizeof text, "%08x", hash);
    return std::string(text) + ".jpg";
}

}  // namespace Halvern
