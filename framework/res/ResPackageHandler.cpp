/*
 * Brings a bundle package up to date, either bundle by bundle or as one archive. CheckUpdateList
 * downloads the remote index and compares it with the table in use, which leaves the list of
 * bundles to fetch. StartUpdate downloads that list, notes each landed bundle in the update
 * record, retries failed ones with growing delays, and finally moves the downloaded index into
 * use. DownloadPackage and UnZipPackage are the archive route and do not touch that list. One
 * loader serves one operation at a time; since it ends inside its own callbacks, it is retired
 * there and recycled later.
 */
#include "framework/res/ResPackageHandler.h"

#include "engine/platform/SafeFile.h"
#include "framework/core/Log.h"
#include "framework/core/Timer.h"
#include "framework/data/FilePath.h"
#include "framework/res/ABUnitHelper.h"
#include "framework/res/AssetDataTable.h"
#include "framework/res/DownloadCheck.h"
#include "framework/res/HotUpdateRes.h"
#include "framework/res/ResDownloader.h"
#include "framework/res/ResLoader.h"
#include "framework/res/WebFileDownloader.h"
#include "framework/res/ResMgr.h"
#include "framework/res/SafeRelativePath.h"
#include "framework/res/ZipMgr.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace Halvern {

ResPackageHandler::ResPackageHandler(ResPackage package) : m_Package(std::move(package)) {}

// The retry timer's lambda and the loader's listeners point at this object, so the timer is
// cancelled and the loader recycled before it goes.
ResPackageHandler::~ResPackageHandler() {
    if (m_RetryTimerId >= 0) {
        if (Timer::TimeItem* item = Timer::TimeItem::GetTimeItemByID(m_RetryTimerId)) item->Cancel();
    }
    if (m_Record) m_Record->Close();
    if (m_Loader) ResLoader::Recycle2Cache(std::move(m_Loader));
    RecycleRetiredLoader();
}

std::string ResPackageHandler::AssetName2ResName(std::string_view assetName) {
    return std::string(HotUpdateRes::PREFIX_KEY) + std::string(assetName);
}

std::string ResPackageHandler::downloadedIndexPath() const {
    return FilePath::persistentDownloadCachePath() + m_Package.configFile();
}

// Called from inside the loader's own callbacks, where recycling it would pull it from under the
// running call. It is parked instead until the next operation or the destructor. m_Loader is empty
// afterwards, which lets InnerStartUpdate run again.
void ResPackageHandler::RetireLoader() {
    RecycleRetiredLoader();
    m_RetiredLoader = std::move(m_Loader);
}

void ResPackageHandler::RecycleRetiredLoader() {
    if (m_RetiredLoader) ResLoader::Recycle2Cache(std::move(m_RetiredLoader));
}

// ---------------------------------------------------------------- check

void ResPackageHandler::ApplyUpdateRecord() {
    if (m_Record) m_Record->Close();
    m_Record = std::make_unique<ResUpdateRecord>(m_Package);
    m_Record->Load();
    m_Record->ModifyAssetDataTable(AssetDataTable::S());
    m_Record->Close();
}

// While another operation runs the call is dropped with a warning and the callback is not called.
void ResPackageHandler::CheckUpdateList(Callback callback) {
    if (isWorking()) {
        LOG_W("Package Handler is Working.");
        return;
    }
    RecycleRetiredLoader();
    ApplyUpdateRecord();
    m_Loader = ResLoader::Allocate("ResPackageHolder");
    m_CheckListener = std::move(callback);
    const std::string resName = AssetName2ResName(m_Package.configFile());
    m_Loader->Add2Load(resName, ResListener(this, &ResPackageHandler::OnRemoteABConfigDownloadFinish));
    // This lookup does not create anything; it finds the resource that Add2Load has just
    // registered. Target and address must be set before LoadAsync starts the download.
    if (auto* res = ResMgr::S()->GetRes<HotUpdateRes>(resName)) {
        res->SetUpdateInfo(downloadedIndexPath(), ResPackage::GetAssetUrl(m_Package.configFile()), 1000);
    }
    m_Loader->LoadAsync();
}

void ResPackageHandler::OnRemoteABConfigDownloadFinish(bool result, IRes*) {
    if (result) {
        ProcessDownloadedIndex();
    } else {
        LOG_E("Download remote abConfig File Failed.");
    }
    RetireLoader();
    // The listener is moved out before the call, so a callback that starts a new check from inside
    // can store its own listener without it being cleared here. It is told after a failed download
    // too.
    Callback told = std::move(m_CheckListener);
    m_CheckListener = nullptr;
    if (told) told(this);
}

void ResPackageHandler::ProcessDownloadedIndex() {
    AssetDataTable downloaded;
    // An index that cannot be read is logged and the comparison goes on with whatever the table
    // holds by then.
    try {
        downloaded.LoadPackageFromFile(downloadedIndexPath());
    } catch (const std::exception& e) {
        LOG_E("Read downloaded index {0}: {1}", downloadedIndexPath(), e.what());
    }
    std::vector<ABUnit> list = ABUnitHelper::CalculateLateList(&AssetDataTable::S(), &downloaded, true);
    for (const std::string& name : m_Package.updateBlackList()) {
        // Searches from the back and removes one entry per black-list name. The base of a reverse
        // iterator lies one element further on, hence the step before the conversion: in a, b, a
        // the search for a stops at index 2, and index 2 is what gets erased.
        auto last = std::find_if(list.rbegin(), list.rend(), [&name](const ABUnit& unit) { return unit.abName == name; });
        if (last != list.rend()) list.erase(std::next(last).base());
    }
    // A downloaded index names files below the download folder only.
    std::erase_if(list, [this](const ABUnit& unit) {
        return !SafeRelativePath::Join(FilePath::persistentDataPath4Res() + m_Package.relativePath(), unit.abName,
                                       "bundle name")
                    .has_value();
    });
    m_NeedUpdateFileList = std::move(list);
    // Count and size are taken after both filters, so they describe just the bundles that will be
    // downloaded.
    m_NeedUpdateFileCount = static_cast<int>(m_NeedUpdateFileList.size());
    m_NeedUpdateFileSize = 0.f;
    for (const ABUnit& unit : m_NeedUpdateFileList) m_NeedUpdateFileSize += static_cast<float>(unit.fileSize);
}

void ResPackageHandler::Dump() const {
    if (m_NeedUpdateFileList.empty()) {
        LOG_I("Not Need 2 Update");
        return;
    }
    std::string text = "#Package:" + m_Package.packageName();
    for (const ABUnit& unit : m_NeedUpdateFileList) text += "    :" + unit.ToString() + "\n";
    LOG_I("{0}", text);
}

// ---------------------------------------------------------------- archive

std::string ResPackageHandler::zipLocalPath() const {
    return FilePath::persistentDownloadCachePath() + m_Package.relativeLocalParentFolder() + m_Package.zipFileName();
}

// Follows the same steps as CheckUpdateList, with the archive in place of the index. Unpacking is
// a separate call, UnZipPackage, which reads the same zipLocalPath.
void ResPackageHandler::DownloadPackage(Callback callback) {
    if (isWorking()) {
        LOG_W("Package Handler is Working.");
        return;
    }
    RecycleRetiredLoader();
    m_Loader = ResLoader::Allocate("ResPackageHolder");
    m_DownloadListener = std::move(callback);
    const std::string resName = AssetName2ResName(m_Package.packageName());
    m_Loader->Add2Load(resName, ResListener(this, &ResPackageHandler::OnPackageDownloadFinish));
    if (auto* res = ResMgr::S()->GetRes<HotUpdateRes>(resName)) res->SetUpdateInfo(zipLocalPath(), m_Package.zipUrl(), 10000);
    m_Loader->LoadAsync();
}

void ResPackageHandler::OnPackageDownloadFinish(bool, IRes*) {
    RetireLoader();
    Callback told = std::move(m_DownloadListener);
    m_DownloadListener = nullptr;
    if (told) told(this);
}

std::string ResPackageHandler::currentUpdateFile() const {
    // The downloader keeps the name of its last file; it only counts while a transfer runs.
    if (!ResDownloader::HasInstance() || !ResDownloader::S().downloadingTask()) return {};
    WebFileDownloader* web = WebFileDownloader::S();
    return web ? web->targetFile() : std::string();
}

void ResPackageHandler::UnZipPackage(ZipMgr::OnZipFinished finished, ZipMgr::OnZipError error,
                                     ZipMgr::OnZipProgress progress) {
    ZipMgr::UnZip(zipLocalPath(), FilePath::persistentDataPath4Res() + m_Package.relativeLocalParentFolder(),
                  std::move(finished), std::move(error), std::move(progress));
}

// ---------------------------------------------------------------- update

void ResPackageHandler::StartUpdate(Callback callback) {
    // With nothing to fetch the callback runs at once, before this call returns. A busy handler,
    // in contrast, drops the call without telling it.
    if (m_NeedUpdateFileList.empty()) {
        LOG_I("No Update List For Update");
        if (callback) callback(this);
        return;
    }
    if (isWorking()) {
        LOG_W("Package Handler is Working.");
        return;
    }
    m_UpdateListener = std::move(callback);
    // The totals are reset here and not in InnerStartUpdate, so they keep growing across retries,
    // which download just the bundles that failed.
    m_AlreadyUpdateFileSize = 0.f;
    m_AlreadyUpdateFileCount = 0;
    m_RetryCount = 0;
    if (!m_Record) m_Record = std::make_unique<ResUpdateRecord>(m_Package);
    InnerStartUpdate(m_NeedUpdateFileList);
}

void ResPackageHandler::InnerStartUpdate(std::vector<ABUnit> list) {
    if (list.empty()) return;
    if (m_Loader) {
        LOG_W("Package Handler is Working.");
        return;
    }
    RecycleRetiredLoader();
    m_Loader = ResLoader::Allocate("ResPackageHolder");
    // Both belong to one round: the map leads from resource name back to bundle, and the failed
    // list becomes the input of the next round.
    m_UpdateUnitMap.clear();
    m_UpdateFailedList.clear();
    for (const ABUnit& unit : list) {
        const std::string resName = AssetName2ResName(unit.abName);
        // Entered before Add2Load, which may call the listener at once for a ready resource;
        // OnResUpdateFinish ignores names that are not in the map.
        m_UpdateUnitMap[resName] = unit;
        m_Loader->Add2Load(resName, ResListener(this, &ResPackageHandler::OnResUpdateFinish));
        if (auto* res = ResMgr::S()->GetRes<HotUpdateRes>(resName)) {
            const std::string relative = m_Package.GetABLocalRelativePath(unit.abName);
            res->SetUpdateInfo(FilePath::persistentDataPath4Res() + relative, ResPackage::GetAssetUrl(relative), unit.fileSize,
                               DownloadCheck::ForBundle(unit));
        }
    }
    m_Loader->LoadAsync(Run<>(this, &ResPackageHandler::OnPackageUpdateFinish));
}

void ResPackageHandler::OnResUpdateFinish(bool result, IRes* res) {
    if (!res) return;
    auto found = m_UpdateUnitMap.find(res->name());
    if (found == m_UpdateUnitMap.end()) return;
    const ABUnit& unit = found->second;
    if (!result) {
        LOG_E("Update Res Failed:{0}", res->name());
        m_UpdateFailedList.push_back(unit);
        return;
    }
    m_AlreadyUpdateFileSize += static_cast<float>(unit.fileSize);
    ++m_AlreadyUpdateFileCount;
    // Noted per bundle, so an update that breaks off later still leaves word of what has landed.
    m_Record->AddRecord(unit.abName, unit.md5, unit.fileSize, unit.buildTime);
}

// Runs once per round, when the loader has nothing queued or loading. Failed bundles lead to a
// delayed new round until the retries are used up; a round without failures goes on to put the new
// index in place.
void ResPackageHandler::OnPackageUpdateFinish() {
    if (!m_UpdateFailedList.empty()) {
        RetireLoader();
        if (m_RetryCount >= kMaxRetryCount) {
            LOG_E("Update of package {0} failed: {1} bundles still fail after {2} retries", m_Package.packageName(),
                  m_UpdateFailedList.size(), m_RetryCount);
            EndUpdate(false);
            return;
        }
        ++m_RetryCount;
        // The delay doubles with each retry: the count is already raised, so the first waits 1
        // times kRetryDelaySeconds, the second 2 times, the third 4 times.
        const float delay = kRetryDelaySeconds * std::pow(2.0f, static_cast<float>(m_RetryCount - 1));
        LOG_W("## Try Start Update Failed Res.");
        std::vector<ABUnit> failed = std::move(m_UpdateFailedList);
        // A moved-from vector has no guaranteed content, so it is emptied explicitly.
        m_UpdateFailedList.clear();
        Timer* timer = Timer::S();
        if (!timer) {
            EndUpdate(false);
            return;
        }
        m_RetryTimerId = timer->Post2Really(Run<int>([this, failed](int) {
            // The timer has fired, so its id is forgotten; otherwise the destructor would look up
            // an id that is no longer this handler's.
            m_RetryTimerId = -1;
            InnerStartUpdate(failed);
        }), delay);
        return;
    }
    // Read before RetireLoader, which empties m_Loader.
    const bool isSuccess = m_Loader && m_Loader->IsAllResLoadSuccess();
    RetireLoader();
    if (!isSuccess) {
        EndUpdate(false);
        return;
    }
    // Everything has landed, so another StartUpdate without a new check finds an empty list and
    // ends at once.
    m_NeedUpdateFileList.clear();
    m_UpdateUnitMap.clear();
    // Without the new index in place the record still tells the next check what landed.
    const bool isMoved = MoveABConfig2Use();
    if (isMoved && m_Record) m_Record->Delete();
    EndUpdate(isMoved);
}

void ResPackageHandler::EndUpdate(bool isSuccess) {
    // Set before the listener is told, so the callback can already read the outcome.
    m_UpdateResult = isSuccess;
    // A failed update keeps its record: the next check applies what did land.
    if (m_Record) m_Record->Close();
    Callback told = std::move(m_UpdateListener);
    m_UpdateListener = nullptr;
    if (told) told(this);
}

bool ResPackageHandler::MoveABConfig2Use() {
    const std::string target = FilePath::persistentDataPath4Res() + m_Package.configFile();
    std::error_code ec;
    // An error here is not looked at separately: the rename overwrites ec and fails itself when
    // the folder is missing.
    std::filesystem::create_directories(std::filesystem::path(target).parent_path(), ec);
    // Renamed over the index in use: a crash at any moment leaves the old index or the new one.
    std::filesystem::rename(downloadedIndexPath(), target, ec);
    if (ec) {
        LOG_E("Move downloaded index to {0} failed: {1}", target, ec.message());
        return false;
    }
    Engine::SafeFile::SyncParentFolder(target);
    return true;
}

}  // namespace Halvern
