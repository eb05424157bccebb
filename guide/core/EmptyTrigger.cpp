/*
 * Calls the listener from inside Start, before Start returns.
 */
#include "guide/core/EmptyTrigger.h"

namespace Halvern {

void EmptyTrigger::Start(const Listener& listener) {
    if (listener) listener(true, this);
}

}  // namespace Halvern
