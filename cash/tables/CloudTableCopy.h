#pragma once

#include "framework/core/EventSystem.h"
#include "framework/core/SDKEventID.h"
#include "framework/data/TablePreloadGate.h"
#include "framework/data/TDTableMetaData.h"

#include <string>

namespace Fenmark::Game {

// Puts a downloaded copy of a cash table live (main thread): held while the start-up read
// of the tables runs, then parsed over the rows in use; a copy that does not parse leaves
// those rows (logged). Sends finishEvent when the copy went live.
template <class Table>
void ApplyCloudTableCopy(const std::string& text, Halvern::SDKEventID finishEvent) {
    Halvern::TablePreloadGate::RunAfterPreload(Table::kTableName, [text, finishEvent] {
        const Halvern::TableBytes bytes(text.begin(), text.end());
        if (!Table::Parse(&bytes)) return;
        Halvern::EventSystem::S().Send(finishEvent);
    });
}

}  // namespace Fenmark::Game
