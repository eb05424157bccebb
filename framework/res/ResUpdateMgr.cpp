/*
 * Steps a list of packages through a check and then an update, with one busy flag so that only one
 * of the two runs at a time. The check starts all handlers together and counts their answers,
 * while the update walks the list by index and starts the next package from the finish callback of
 * the one before. Totals are summed from the handlers on each call. Packages belong in the list
 * before the check, whose results decide what the update fetches.
 */
#include "framework/res/ResUpdateMgr.h"

#include "framework/res/WebFileDownloader.h"

namespace Halvern {

ResPackageHandler& ResUpdateMgr::ResPackageWrap::handler() {
    if (!m_Handler) m_Handler = std::make_unique<ResPackageHandler>(m_Package);
    return *m_Handler;
}

void ResUpdateMgr::ResPackageWrap::FireEvent(int e) const {
    if (m_Listener) m_Listener(&m_Package, e);
}

void ResUpdateMgr::AddPackage(const ResPackage& package, PackageListener listener) {
    m_UpdatePackageList.push_back(std::make_unique<ResPackageWrap>(package, std::move(listener)));
}

void ResUpdateMgr::Clear() {
    m_UpdatePackageList.clear();
    m_OnCheckUpdateListener = nullptr;
    m_OnUpdateListener = nullptr;
    m_IsUpdateing = false;
}

// ---------------------------------------------------------------- check

void ResUpdateMgr::CheckUpdate(Run<bool> listener) {
    // A call made while a check or an update runs is dropped, and its listener is never called.
    if (m_IsUpdateing) return;
    m_IsUpdateing = true;
    m_OnCheckUpdateListener = std::move(listener);
    if (m_UpdatePackageList.empty()) {
        EndCheck();
        return;
    }
    // Reset before the loop, so that an answer arriving while handlers are still being started is
    // already counted.
    m_CheckFinishCount = 0;
    for (auto& wrap : m_UpdatePackageList) wrap->handler().CheckUpdateList(Run<ResPackageHandler*>(this, &ResUpdateMgr::OnCheckFinish));
}

void ResUpdateMgr::OnCheckFinish(ResPackageHandler*) {
    ++m_CheckFinishCount;
    if (m_CheckFinishCount == static_cast<int>(m_UpdatePackageList.size())) EndCheck();
}

void ResUpdateMgr::EndCheck() {
    m_IsUpdateing = false;
    // The flag is cleared and the listener moved out before the call, so the listener may itself
    // call StartUpdate without being turned away as busy or having its own listener overwritten.
    Run<bool> told = std::move(m_OnCheckUpdateListener);
    m_OnCheckUpdateListener = nullptr;
    if (told) told(needUpdate());
}

// ---------------------------------------------------------------- update

void ResUpdateMgr::StartUpdate(Run<bool> listener) {
    if (m_IsUpdateing) return;
    m_IsUpdateing = true;
    m_OnUpdateListener = std::move(listener);
    if (!needUpdate()) {
        EndUpdate();
        return;
    }
    m_UpdateIndex = -1;
    StartNextPackage();
}

void ResUpdateMgr::StartNextPackage() {
    const int count = static_cast<int>(m_UpdatePackageList.size());
    // The index moves before it is tested, hence the start at -1. With three packages of which the
    // second needs nothing, it goes to 0 and returns, on the next call passes 1 and starts 2, and
    // on the last reaches 3 and ends the update.
    while (++m_UpdateIndex < count) {
        ResPackageHandler& handler = m_UpdatePackageList[static_cast<std::size_t>(m_UpdateIndex)]->handler();
        if (handler.needUpdate()) {
            handler.StartUpdate(Run<ResPackageHandler*>(this, &ResUpdateMgr::OnPackageUpdateFinish));
            return;
        }
    }
    EndUpdate();
}

void ResUpdateMgr::OnPackageUpdateFinish(ResPackageHandler*) {
    if (m_UpdateIndex >= 0 && m_UpdateIndex < static_cast<int>(m_UpdatePackageList.size())) {
        // Sent without looking at the handler's updateResult(), and the next package starts
        // regardless.
        m_UpdatePackageList[static_cast<std::size_t>(m_UpdateIndex)]->FireEvent(RES_UPDATE_EVENT_FINISH);
    }
    StartNextPackage();
}

void ResUpdateMgr::EndUpdate() {
    m_IsUpdateing = false;
    Run<bool> told = std::move(m_OnUpdateListener);
    m_OnUpdateListener = nullptr;
    // True when no handler has files left on its list, so one package with leftovers makes the
    // whole update report false.
    if (told) told(!needUpdate());
}

// ---------------------------------------------------------------- totals

bool ResUpdateMgr::needUpdate() const {
    for (const auto& wrap : m_UpdatePackageList) {
        // Creates a missing handler even from this const method, since constness does not pass
        // through the unique_ptr.
        if (wrap->handler().needUpdate()) return true;
    }
    return false;
}

ResPackageHandler* ResUpdateMgr::currentUpdateHandler() const {
    if (!m_IsUpdateing || m_UpdateIndex < 0 || m_UpdateIndex >= static_cast<int>(m_UpdatePackageList.size())) return nullptr;
    return &m_UpdatePackageList[static_cast<std::size_t>(m_UpdateIndex)]->handler();
}

int ResUpdateMgr::needUpdateFileCount() const {
    int sum = 0;
    for (const auto& wrap : m_UpdatePackageList) sum += wrap->handler().needUpdateFileCount();
    return sum;
}

float ResUpdateMgr::needUpdateFileSize() const {
    float sum = 0.f;
    for (const auto& wrap : m_UpdatePackageList) sum += wrap->handler().needUpdateFileSize();
    return sum;
}

int ResUpdateMgr::alreadyUpdateFileCount() const {
    int sum = 0;
    for (const auto& wrap : m_UpdatePackageList) sum += wrap->handler().alreadyUpdateFileCount();
    return sum;
}

float ResUpdateMgr::alreadyUpdateFileSize() const {
    float sum = 0.f;
    for (const auto& wrap : m_UpdatePackageList) sum += wrap->handler().alreadyUpdateFileSize();
    // The bundle being fetched counts with what it has received so far.
    if (m_IsUpdateing) {
        if (WebFileDownloader* web = WebFileDownloader::S()) sum += static_cast<float>(web->alreadyDownloadSize());
    }
    return sum;
}

}  // namespace Halvern
