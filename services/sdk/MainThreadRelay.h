#pragma once

#include <functional>
#include <string_view>

namespace Halvern {

// Carries a platform answer, taken whole on whatever thread it arrived, to the main thread's
// task loop, where it runs in its own guard (arrival order kept). Dropped, with a warning
// naming it, when there is no main thread to take it. Any thread.
void RelayToMainThread(std::string_view what, std::function<void()> action);

}  // namespace Halvern
