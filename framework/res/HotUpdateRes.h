#pragma once

#include "framework/res/AbstractRes.h"
#include "framework/res/IDownloadTask.h"

#include <memory>
#include <string>
#include <string_view>

namespace Halvern {

// A file downloaded into local storage ("HotUpdateRes:" + name). Loading hands it to the
// download queue; it is ready when the queue reports the file written. The file that was
// there before stays until a checked download replaces it. Pooled; owned by ResMgr; main
// thread only.
class HotUpdateRes : public AbstractRes, public IDownloadTask {
public:
    static constexpr std::string_view PREFIX_KEY = "HotUpdateRes:";

    HotUpdateRes() = default;
    ~HotUpdateRes() override;

    [[nodiscard]] static std::unique_ptr<HotUpdateRes> Allocate(const std::string& name);
    // Where from and where to; called before loading.
    void SetUpdateInfo(std::string localPath, std::string url, int fileSize, OnDownloadValidCheck checker = {});

    // --- resource
    bool LoadSync() override { return false; }
    bool UnloadImage(bool) override { return false; }
    void LoadAsync() override;
    void Recycle2Cache(std::unique_ptr<IRes> self) override;
    void OnCacheReset() override;

    // --- download task
    [[nodiscard]] const std::string& localResPath() const override { return m_LocalPath; }
    [[nodiscard]] bool needDownload() const override { return refCount() > 0; }
    [[nodiscard]] const std::string& url() const override { return m_Url; }
    [[nodiscard]] int fileSize() const override { return m_FileSize; }
    [[nodiscard]] bool logError() const override { return false; }
    void SetDownloadProgress(int totalSize, int download) override;
    void DeleteOldResFile() override {}
    void OnDownLoadResult(bool result) override;
    [[nodiscard]] bool OnValidCheck(std::span<const std::uint8_t> bytes) override;

protected:
    void OnReleaseRes() override;
    [[nodiscard]] float CalculateProgress() const override;

private:
    void WithdrawFromQueue();

    std::string m_Url;
    int m_TotalSize = 1;     // progress denominator
    int m_DownloadSize = 0;  // progress numerator
    std::string m_LocalPath;
    int m_FileSize = 0;      // expected size given by the caller
    OnDownloadValidCheck m_Checker;
};

}  // namespace Halvern
