#pragma once

#include "framework/res/AbstractRes.h"
#include "framework/res/IDownloadTask.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine {
class AudioClip;
}

namespace Halvern {

// A music file on the device, named "LocalMusic:" + its path. The path is a clip
// descriptor ("<name>.clip.json", its sound file beside it) or a WAV file, whose length
// is read from its header. Loaded only asynchronously, through the manager's load
// queue. Pooled (5 kept); owned by ResMgr; main thread only.
class LocalAudioRes final : public AbstractRes, public IDownloadTask {
public:
    static constexpr std::string_view PREFIX_KEY = "LocalMusic:";
    static constexpr int kMaxCacheCount = 5;

    // Registers the prefix with the resource factory (again harmlessly) and limits the pool.
    static void RegisterResCreator();
    [[nodiscard]] static std::unique_ptr<LocalAudioRes> Allocate(const std::string& name);
    void SetUrl(const std::string& url);

    // --- resource
    bool LoadSync() override { return false; }
    void LoadAsync() override;
    bool UnloadImage(bool /*flag*/) override { return false; }
    Engine::Coroutine StartFrameTask(Run<> finishCallback) override;
    void Recycle2Cache(std::unique_ptr<IRes> self) override;
    void OnCacheReset() override;

    // --- download task (never queued; answers for the queue's contract)
    [[nodiscard]] const std::string& localResPath() const override { return m_Url; }
    [[nodiscard]] bool needDownload() const override { return refCount() > 0; }
    [[nodiscard]] const std::string& url() const override { return m_Url; }
    [[nodiscard]] int fileSize() const override { return 1; }
    [[nodiscard]] bool logError() const override { return true; }
    void SetDownloadProgress(int /*totalSize*/, int /*download*/) override {}
    void DeleteOldResFile() override {}
    void OnDownLoadResult(bool result) override;
    [[nodiscard]] bool OnValidCheck(std::span<const std::uint8_t> /*bytes*/) override { return true; }

    // The clip a local file describes; nullptr with the reason in error.
    [[nodiscard]] static std::shared_ptr<const Engine::AudioClip> ReadClip(const std::string& path, std::string& error);

protected:
    void OnReleaseRes() override {}

private:
    std::string m_Url;  // the local file path
};

}  // namespace Halvern
