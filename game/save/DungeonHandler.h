#pragma once

#include "framework/core/OnEvent.h"

namespace Fenmark::Game {

class DungeonData;

// Listens for the entries of one dungeon: when the level entry panel reports an entry
// (EventID::OnEnterDungeon [sub id]) of its record's dungeon, the record takes one of the
// day's entries. Owned by its record, which re-points it when the record moves; it stops
// listening when it goes. Main thread.
class DungeonHandler {
public:
    DungeonHandler() = default;
    virtual ~DungeonHandler();
    DungeonHandler(const DungeonHandler&) = delete;
    DungeonHandler& operator=(const DungeonHandler&) = delete;

    virtual void RegisterEvent();
    virtual void UnRegisterEvent();
    virtual void OnEventTrigger(int key, const Halvern::EventParam& args);
    void OnEnterDungeon(int key, const Halvern::EventParam& args);
    void RegisterHandler(DungeonData* recorder);
    void UnRegisterHandler();
    // The record moved (its list grew): the same record at its new place.
    void SetRecorder(DungeonData* recorder) { m_Recorder = recorder; }

protected:
    DungeonData* m_Recorder = nullptr;  // the owning record

private:
    bool m_IsRegistered = false;
    Halvern::OnEvent m_OnTrigger{this, &DungeonHandler::OnEventTrigger};
    Halvern::OnEvent m_OnEnter{this, &DungeonHandler::OnEnterDungeon};
};

}  // namespace Fenmark::Game
