#pragma once

#include "framework/core/Run.h"
#include "framework/res/ABUnit.h"
#include "framework/res/IRes.h"
#include "framework/res/ResPackage.h"
#include "framework/res/ResUpdateRecord.h"
#include "framework/res/ZipMgr.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Halvern {

class ResLoader;

// Brings one package up to date: downloads the server's index of the package, lists the
// bundles that are new or newer than the running index's, downloads them one by one (each
// checked against the size and md5 of its index entry and recorded in "update_config.bin"
// as it lands), retries the failed ones a few times with a growing wait, and at the end moves
// the downloaded index into place. Bundle names of the downloaded index that would leave the
// download folder are refused. A busy handler refuses new starts. Main thread only.
class ResPackageHandler {
public:
    using Callback = Run<ResPackageHandler*>;

    static constexpr int kMaxRetryCount = 3;            // passes after the first one
    static constexpr float kRetryDelaySeconds = 2.0f;   // before the first retry; doubles each time

    explicit ResPackageHandler(ResPackage package);
    ~ResPackageHandler();
    ResPackageHandler(const ResPackageHandler&) = delete;
    ResPackageHandler& operator=(const ResPackageHandler&) = delete;

    [[nodiscard]] static std::string AssetName2ResName(std::string_view assetName);

    void CheckUpdateList(Callback callback);
    void StartUpdate(Callback callback);
    void Dump() const;
    // Fetches the package's archive into the download cache; the callback hears once either way.
    void DownloadPackage(Callback callback);
    // Unpacks the fetched archive into the package's parent folder of the downloaded-resource
    // folder on a worker thread; the callbacks, any of them empty, come on the main thread.
    // An archive that can't be read, or with an entry that would leave that folder, writes
    // nothing and ends in the error callback (logged).
    void UnZipPackage(ZipMgr::OnZipFinished finished = {}, ZipMgr::OnZipError error = {},
                      ZipMgr::OnZipProgress progress = {});
    [[nodiscard]] std::string zipLocalPath() const;

    [[nodiscard]] const ResPackage& package() const { return m_Package; }
    [[nodiscard]] bool updateResult() const { return m_UpdateResult; }
    [[nodiscard]] bool needUpdate() const { return !m_NeedUpdateFileList.empty(); }
    [[nodiscard]] bool isWorking() const { return m_Loader != nullptr || m_RetryTimerId >= 0; }
    [[nodiscard]] const std::vector<ABUnit>& needUpdateFileList() const { return m_NeedUpdateFileList; }
    [[nodiscard]] float needUpdateFileSize() const { return m_NeedUpdateFileSize; }
    [[nodiscard]] int needUpdateFileCount() const { return m_NeedUpdateFileCount; }
    [[nodiscard]] float alreadyUpdateFileSize() const { return m_AlreadyUpdateFileSize; }
    // The file the transfer in progress writes; empty when nothing is being fetched.
    [[nodiscard]] std::string currentUpdateFile() const;
    [[nodiscard]] int alreadyUpdateFileCount() const { return m_AlreadyUpdateFileCount; }
    [[nodiscard]] int retryCount() const { return m_RetryCount; }

private:
    void ApplyUpdateRecord();
    void OnRemoteABConfigDownloadFinish(bool result, IRes* res);
    void OnPackageDownloadFinish(bool result, IRes* res);
    void ProcessDownloadedIndex();
    void InnerStartUpdate(std::vector<ABUnit> list);
    void OnResUpdateFinish(bool result, IRes* res);
    void OnPackageUpdateFinish();
    void EndUpdate(bool isSuccess);
    bool MoveABConfig2Use();  // false (logged) when the downloaded index could not be put in place
    // The loader goes back to the pool outside its own callbacks.
    void RetireLoader();
    void RecycleRetiredLoader();
    [[nodiscard]] std::string downloadedIndexPath() const;

    bool m_UpdateResult = false;
    ResPackage m_Package;
    std::vector<ABUnit> m_NeedUpdateFileList;
    std::map<std::string, ABUnit> m_UpdateUnitMap;
    std::unique_ptr<ResLoader> m_Loader;
    std::unique_ptr<ResLoader> m_RetiredLoader;
    Callback m_CheckListener;
    Callback m_UpdateListener;
    Callback m_DownloadListener;
    std::unique_ptr<ResUpdateRecord> m_Record;
    std::vector<ABUnit> m_UpdateFailedList;
    float m_NeedUpdateFileSize = 0.f;
    int m_NeedUpdateFileCount = 0;
    float m_AlreadyUpdateFileSize = 0.f;
    int m_AlreadyUpdateFileCount = 0;
    int m_RetryCount = 0;
    int m_RetryTimerId = -1;
};

}  // namespace Halvern
