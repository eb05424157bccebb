/*
 * Carries one file download through the resource states: Allocate names a pooled object,
 * SetUpdateInfo gives it its paths, LoadAsync queues it, and the queue reports back through
 * OnDownLoadResult. The queue is handed a raw pointer to this object, so destruction, release and
 * pool reset each withdraw it.
 */
#include "framework/res/HotUpdateRes.h"

#include "framework/core/Log.h"
#include "framework/core/ObjectPool.h"

namespace Halvern {

HotUpdateRes::~HotUpdateRes() { WithdrawFromQueue(); }

std::unique_ptr<HotUpdateRes> HotUpdateRes::Allocate(const std::string& name) {
    std::unique_ptr<HotUpdateRes> res = ObjectPool<HotUpdateRes>::S().Allocate();
    // The pool may give no object; the null is passed on to the caller.
    if (res) res->SetName(name);
    return res;
}

void HotUpdateRes::SetUpdateInfo(std::string localPath, std::string url, int fileSize, OnDownloadValidCheck checker) {
    m_LocalPath = std::move(localPath);
    m_Url = std::move(url);
    m_FileSize = fileSize;
    m_Checker = std::move(checker);
}

void HotUpdateRes::LoadAsync() {
    // With the url or the local path empty nothing is queued and no failure is reported, so
    // SetUpdateInfo has to come first.
    if (!CheckLoadAble() || m_Url.empty() || m_LocalPath.empty()) return;
    SetResState(eResState::kLoading);
    m_TotalSize = 1;
    m_DownloadSize = 0;
    // The file already there is kept: the queue replaces it only with a checked download.
    IDownloadTaskQueue* queue = IDownloadTaskQueue::Installed();
    if (!queue) {
        LOG_E("HotUpdateRes: no download queue for {0}", name());
        OnResLoadFaild();
        return;
    }
    queue->AddDownloadTask(this);
}

void HotUpdateRes::SetDownloadProgress(int totalSize, int download) {
    // The extra 1 keeps the ratio below 1 while bytes are still being reported: 100 of 100 gives
    // 100/101, about 0.99. A total of 0 gives 0/1, and a total of -1 makes the denominator 0,
    // which CalculateProgress answers with 0.
    m_TotalSize = totalSize + 1;
    m_DownloadSize = download;
}

void HotUpdateRes::OnDownLoadResult(bool result) {
    if (!result) {
        OnResLoadFaild();
        return;
    }
    if (refCount() > 0) {
        SetResState(eResState::kReady);
    } else {
        SetResState(eResState::kWaiting);  // nobody wants it any more: nobody is told
    }
}

// Without a checker the bytes are accepted as they are.
bool HotUpdateRes::OnValidCheck(std::span<const std::uint8_t> bytes) { return !m_Checker || m_Checker(bytes); }

float HotUpdateRes::CalculateProgress() const {
    return m_TotalSize == 0 ? 0.0f : static_cast<float>(m_DownloadSize) / static_cast<float>(m_TotalSize);
}

void HotUpdateRes::WithdrawFromQueue() {
    IDownloadTaskQueue* queue = IDownloadTaskQueue::Installed();
    if (queue && queue->HasDownloadTask(this)) queue->RemoveDownloadTask(this);
}

void HotUpdateRes::OnReleaseRes() { WithdrawFromQueue(); }

void HotUpdateRes::Recycle2Cache(std::unique_ptr<IRes> self) { RecycleTo<HotUpdateRes>(std::move(self)); }

void HotUpdateRes::OnCacheReset() {
    // A pooled object must not stay known to the queue under its old path.
    WithdrawFromQueue();
    AbstractRes::OnCacheReset();
    m_LocalPath.clear();
    m_Url.clear();
    m_Checker = nullptr;
    m_FileSize = 0;
    m_TotalSize = 1;
    m_DownloadSize = 0;
}

}  // namespace Halvern
