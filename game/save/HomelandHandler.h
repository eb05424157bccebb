#pragma once

#include "framework/core/OnEvent.h"

namespace Fenmark::Game {

class HomelandData;

// Listens for one homeland building: its unlock (EventID::OnUnlockBuilding [key]), the
// open homeland panel's production steps (online every second, offline once at opening)
// and its build check (EventID::OnStartBuild), which completes a due upgrade. Owned by its
// record, which re-points it when the record moves; it stops listening when it goes. Main thread.
class HomelandHandler {
public:
    HomelandHandler() = default;
    virtual ~HomelandHandler();
    HomelandHandler(const HomelandHandler&) = delete;
    HomelandHandler& operator=(const HomelandHandler&) = delete;

    virtual void RegisterEvent();
    virtual void UnRegisterEvent();
    virtual void OnUnlockBuilding(int key, const Halvern::EventParam& args);
    virtual void OnProduceSourceOnline(int key, const Halvern::EventParam& args);
    virtual void OnProduceSourceOffline(int key, const Halvern::EventParam& args);
    virtual void OnStartBuild(int key, const Halvern::EventParam& args);
    void RegisterHandler(HomelandData* data);
    void UnRegisterHandler();
    // The record moved (its list grew): the same record at its new place.
    void SetRecorder(HomelandData* recorder) { m_Recorder = recorder; }

protected:
    HomelandData* m_Recorder = nullptr;  // the owning record

private:
    // Neither locked nor full: the production steps skip such buildings.
    [[nodiscard]] bool IsProducingNow() const;

    bool m_IsRegistered = false;
    Halvern::OnEvent m_OnUnlock{this, &HomelandHandler::OnUnlockBuilding};
    Halvern::OnEvent m_OnOnline{this, &HomelandHandler::OnProduceSourceOnline};
    Halvern::OnEvent m_OnOffline{this, &HomelandHandler::OnProduceSourceOffline};
    Halvern::OnEvent m_OnStartBuild{this, &HomelandHandler::OnStartBuild};
};

}  // namespace Fenmark::Game
