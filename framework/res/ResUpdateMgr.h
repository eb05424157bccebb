#pragma once

#include "framework/core/Run.h"
#include "framework/core/TSingleton.h"
#include "framework/res/ResPackage.h"
#include "framework/res/ResPackageHandler.h"

#include <memory>
#include <vector>

namespace Halvern {

// Runs the registered packages in turn: a check asks every package's handler for its list of
// bundles to update, an update brings each package that has one up to date, one after the
// other. The listeners hear once when a check or an update ends. Main thread only.
class ResUpdateMgr : public TSingleton<ResUpdateMgr> {
public:
    static constexpr int RES_UPDATE_EVENT_FINISH = 1;
    using PackageListener = Run<const ResPackage*, int>;

    class ResPackageWrap {
    public:
        ResPackageWrap(ResPackage package, PackageListener listener)
            : m_Package(std::move(package)), m_Listener(std::move(listener)) {}
        [[nodiscard]] const ResPackage& package() const { return m_Package; }
        // Made on first use.
        [[nodiscard]] ResPackageHandler& handler();
        void FireEvent(int e) const;

    private:
        ResPackage m_Package;
        PackageListener m_Listener;
        std::unique_ptr<ResPackageHandler> m_Handler;
    };

    void AddPackage(const ResPackage& package, PackageListener listener = {});
    void CheckUpdate(Run<bool> listener);
    void StartUpdate(Run<bool> listener);
    void Clear();

    [[nodiscard]] bool isUpdateing() const { return m_IsUpdateing; }
    [[nodiscard]] bool needUpdate() const;
    [[nodiscard]] ResPackageHandler* currentUpdateHandler() const;
    [[nodiscard]] int needUpdateFileCount() const;
    [[nodiscard]] float needUpdateFileSize() const;
    [[nodiscard]] int alreadyUpdateFileCount() const;
    [[nodiscard]] float alreadyUpdateFileSize() const;

private:
    friend class TSingleton<ResUpdateMgr>;
    ResUpdateMgr() = default;

    void OnCheckFinish(ResPackageHandler* handler);
    void EndCheck();
    void StartNextPackage();
    void OnPackageUpdateFinish(ResPackageHandler* handler);
    void EndUpdate();

    std::vector<std::unique_ptr<ResPackageWrap>> m_UpdatePackageList;
    Run<bool> m_OnCheckUpdateListener;
    Run<bool> m_OnUpdateListener;
    int m_CheckFinishCount = 0;
    int m_UpdateIndex = -1;
    bool m_IsUpdateing = false;
};

}  // namespace Halvern
