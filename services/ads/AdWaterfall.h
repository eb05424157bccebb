#pragma once

#include <vector>

namespace Halvern {

class AdFullScreenInterface;
class AdHandler;
class IAdAdapter;

// One ad network's units of a full-screen interface, highest eCPM first, loaded one at a
// time: a repeating real-time timer asks at most one idle unit per pass, none while a unit
// ahead of it holds an ad or the interface holds enough. Owned by its interface; the
// handlers are borrowed from the ads manager. Main thread.
class AdWaterfall {
public:
    AdWaterfall(AdFullScreenInterface* adInterface, IAdAdapter* adapter);
    ~AdWaterfall();
    AdWaterfall(const AdWaterfall&) = delete;
    AdWaterfall& operator=(const AdWaterfall&) = delete;

    [[nodiscard]] IAdAdapter* adAdapter() const { return m_AdAdapter; }
    [[nodiscard]] const std::vector<AdHandler*>& handlers() const { return m_AdHandler; }
    [[nodiscard]] int reloadTimer() const { return m_ReloadTimer; }

    void AddAdHandler(AdHandler* handler) { m_AdHandler.push_back(handler); }
    // Sorts by eCPM, highest first (equal eCPMs keep their order).
    void Rebuild();
    // Starts the load timer once; later calls change nothing.
    void PreLoadAd();
    // One load pass (the timer's callback).
    void OnLoadTimeTick(int count);

private:
    AdFullScreenInterface* m_AdInterface;  // the owner
    IAdAdapter* m_AdAdapter;               // owned by the ads manager
    std::vector<AdHandler*> m_AdHandler;
    int m_ReloadTimer = -1;
    int m_LastLoadingIndex = -1;           // the unit last asked to load
};

}  // namespace Halvern
