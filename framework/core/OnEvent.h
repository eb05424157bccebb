#pragma once

#include <vector>

#include "engine/base/Delegate.h"
#include "engine/base/Value.h"

namespace Halvern {

// The argument array of a bus event; senders without arguments pass EventSystem::EmptyParam().
using EventParam = std::vector<Engine::Value>;

// A bus listener: called with the integer key and the sender's argument array. Two
// listeners made from the same object and member function (or lambdas made with the same
// key) are the same listener, so one can be found again and removed.
using OnEvent = Engine::Delegate<void(int key, const EventParam& param)>;

}  // namespace Halvern
