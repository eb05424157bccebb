#pragma once

#include "framework/res/AbstractRes.h"
#include "framework/res/IDownloadTask.h"

#include <memory>
#include <string>
#include <string_view>

namespace Halvern {

// A player's profile photo, named "FBPhoto:" + its address: a user id, optionally followed
// by "?" + width + "&" + height. The first load asks the Graph API for the picture and keeps
// it in the photo folder under "FBPhoto_" + a stable 32-bit hash of the address, so the user
// id never becomes part of a path; later loads read that file. Its asset is a
// DownloadedTexture. Pooled; owned by ResMgr; main thread only.
class FBPhotoRes final : public AbstractRes, public IDownloadTask {
public:
    static constexpr std::string_view PREFIX_KEY = "FBPhoto:";

    [[nodiscard]] static std::unique_ptr<FBPhotoRes> Allocate(const std::string& name);
    // "{0}?{1}&{2}": the address of a photo of that size.
    [[nodiscard]] static std::string CreatePhotoURL(const std::string& userID, int width, int height);
    // The Graph path of an address: "/<id>/picture", or "/<id>/picture?width=W&height=H"; the
    // id escaped as one path segment. Empty when the size part is not two integers.
    [[nodiscard]] static std::string GraphPathOf(const std::string& url);
    // "FBPhoto_" + the decimal hash of the address.
    [[nodiscard]] static std::string HashCodeOf(const std::string& url);

    [[nodiscard]] const std::string& hashCode() const { return m_HashCode; }

    // --- resource
    bool LoadSync() override { return false; }
    bool UnloadImage(bool) override { return false; }
    void LoadAsync() override;
    Engine::Coroutine StartFrameTask(Run<> finishCallback) override;
    void Recycle2Cache(std::unique_ptr<IRes> self) override;
    void OnCacheReset() override;

    // --- download task
    [[nodiscard]] const std::string& localResPath() const override;
    [[nodiscard]] bool needDownload() const override { return refCount() > 0; }
    [[nodiscard]] const std::string& url() const override { return m_Url; }
    [[nodiscard]] int fileSize() const override { return 1; }
    [[nodiscard]] bool logError() const override { return true; }
    void SetDownloadProgress(int, int) override {}
    void DeleteOldResFile() override {}
    void OnDownLoadResult(bool result) override;
    [[nodiscard]] bool OnValidCheck(std::span<const std::uint8_t>) override { return true; }

protected:
    [[nodiscard]] float CalculateProgress() const override { return 0.f; }
    void OnReleaseRes() override { SetAsset(nullptr); }

private:
    void SetUrl(std::string url);
    // Fetches the picture through the Graph API and keeps it on disk.
    void DoLoadWork();

    std::string m_Url;       // the name without the prefix
    std::string m_HashCode;  // the cache file's name
    mutable std::string m_LocalResPath;
    int m_LoadSerial = 0;    // a new load or a reuse from the pool drops an older answer
};

}  // namespace Halvern
