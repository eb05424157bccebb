#pragma once

#include "framework/core/Timer.h"

namespace Fenmark::Game {

// Cancels the timer of that id, if it is still pending, and marks the id as none (-1).
// Goes through the timer item itself, so a panel or manager torn down with its world never
// makes a new timer manager just to cancel.
inline void CancelTimerId(int& id) {
    if (id > 0) {
        if (Halvern::Timer::TimeItem* item = Halvern::Timer::TimeItem::GetTimeItemByID(id)) item->Cancel();
    }
    id = -1;
}

}  // namespace Fenmark::Game
