/*
 * Loads an audio clip from a local file whose path is the resource name without its prefix, unless
 * SetUrl replaces it. LoadAsync downloads nothing: it reports success to OnDownLoadResult itself,
 * which posts the frame task if the resource is still referenced. StartFrameTask then has ReadClip
 * build the clip from a descriptor or from WAV headers, and publishes it as the asset.
 */
#include "framework/res/LocalAudioRes.h"

#include "engine/assets/AudioClip.h"
#include "framework/core/ERunner.h"
#include "framework/core/Log.h"
#include "framework/core/ObjectPool.h"
#include "framework/res/ResFactory.h"
#include "framework/res/eResState.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

namespace Halvern {

namespace {

std::uint32_t ReadLittle32(const char* p) {
    // Going through unsigned char keeps bytes above 127 from being sign-extended: 44 AC 00 00
    // (hex) reads as 44100.
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return static_cast<std::uint32_t>(u[0]) | static_cast<std::uint32_t>(u[1]) << 8 |
           static_cast<std::uint32_t>(u[2]) << 16 | static_cast<std::uint32_t>(u[3]) << 24;
}

// Seconds of a WAV file from its chunk headers; negative when it is not one.
float ReadWavLength(std::ifstream& in) {
    char header[12];
    if (!in.read(header, 12) || std::string_view(header, 4) != "RIFF" || std::string_view(header + 8, 4) != "WAVE") {
        return -1.f;
    }
    std::uint32_t byteRate = 0;
    char chunk[8];
    // Walks the chunks, each an 8-byte header (id, then size) followed by its body, until the data
    // chunk gives the answer or the file runs out.
    while (in.read(chunk, 8)) {
        const std::uint32_t size = ReadLittle32(chunk + 4);
        const std::string_view id(chunk, 4);
        if (id == "fmt ") {
            char fmt[16];
            if (size < 16 || !in.read(fmt, 16)) return -1.f;
            byteRate = ReadLittle32(fmt + 8);
            // Skips what is left of the body plus the pad byte that follows an odd size; a size of
            // 18 leaves 2 bytes to skip.
            in.seekg(static_cast<std::streamoff>(size - 16 + (size & 1u)), std::ios::cur);
        } else if (id == "data") {
            // Data size over bytes per second: 352800 / 176400 gives 2 seconds. The rate stays 0
            // if no format chunk came first, and the file is then rejected.
            return byteRate == 0 ? -1.f : static_cast<float>(static_cast<double>(size) / byteRate);
        } else {
            in.seekg(static_cast<std::streamoff>(size + (size & 1u)), std::ios::cur);
        }
    }
    return -1.f;
}

bool EndsWith(std::string_view text, std::string_view suffix) {
    // The length test must come first, as the unsigned subtraction would wrap for a text shorter
    // than the suffix.
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

}  // namespace

void LocalAudioRes::RegisterResCreator() {
    ObjectPool<LocalAudioRes>::S().SetMaxCacheCount(kMaxCacheCount);
    // Clears the prefix before registering it, so the call can be repeated.
    ResFactory::UnRegisterResCreate(std::string(PREFIX_KEY));
    ResFactory::RegisterResCreate(std::string(PREFIX_KEY),
                                  [](const std::string& name) -> std::unique_ptr<IRes> { return Allocate(name); });
}

std::unique_ptr<LocalAudioRes> LocalAudioRes::Allocate(const std::string& name) {
    std::unique_ptr<LocalAudioRes> res = ObjectPool<LocalAudioRes>::S().Allocate();
    if (!res) return nullptr;
    res->SetName(name);
    // A name with nothing after the prefix sets no path here; if none is given later, the load
    // fails with "no path".
    if (name.size() > PREFIX_KEY.size()) res->m_Url = name.substr(PREFIX_KEY.size());
    return res;
}

void LocalAudioRes::SetUrl(const std::string& url) {
    // An empty url is ignored, so the path taken from the name stays.
    if (!url.empty()) m_Url = url;
}

void LocalAudioRes::LoadAsync() {
    if (!CheckLoadAble() || name().empty()) return;
    SetResState(eResState::kLoading);
    OnDownLoadResult(true);
}

void LocalAudioRes::OnDownLoadResult(bool result) {
    if (!result) {
        OnResLoadFaild();
        return;
    }
    if (refCount() <= 0) {
        // Nobody holds the resource any more, so it leaves the loading state without a task and
        // without counting as failed.
        SetResState(eResState::kWaiting);
        return;
    }
    PostLoadTask();
}

// Returns null with the reason in error when the file can't be opened or understood. For a WAV
// file just the chunk headers are read, to get the length; the samples are not loaded here.
std::shared_ptr<const Engine::AudioClip> LocalAudioRes::ReadClip(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "can't open the file";
        return nullptr;
    }
    if (EndsWith(path, ".clip.json")) {
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::vector<Engine::TemplateProblem> problems;
        auto clip = Engine::AudioClip::Parse(path, text, problems);
        if (!clip) error = "not a clip descriptor";
        return clip;
    }
    const float length = ReadWavLength(in);
    if (length < 0.f) {
        error = "not a WAV file";
        return nullptr;
    }
    return std::make_shared<const Engine::AudioClip>(path, length, path);
}

// Nothing is awaited, so the file is read in one go within a single step of the task.
Engine::Coroutine LocalAudioRes::StartFrameTask(Run<> finishCallback) {
    if (refCount() <= 0) {
        FailTask(finishCallback);
        co_return;
    }
    std::string error;
    std::shared_ptr<const Engine::AudioClip> clip = m_Url.empty() ? nullptr : ReadClip(m_Url, error);
    if (!clip) {
        LOG_E("LocalAudioRes: failed to load file://{0}: {1}", m_Url, error.empty() ? "no path" : error);
        FailTask(finishCallback);
        co_return;
    }
    if (refCount() <= 0) {
        FailTask(finishCallback);
        co_return;
    }
    // The asset goes in before the state turns ready, so code reacting to that state finds the
    // clip in place.
    SetAsset(clip);
    SetResState(eResState::kReady);
    ERunner::Run(finishCallback);
}

void LocalAudioRes::Recycle2Cache(std::unique_ptr<IRes> self) { RecycleTo<LocalAudioRes>(std::move(self)); }

void LocalAudioRes::OnCacheReset() {
    AbstractRes::OnCacheReset();
    // The path must not survive into the object's next use, since Allocate does not overwrite it
    // for every name.
    m_Url.clear();
}

}  // namespace Halvern
