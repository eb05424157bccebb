#pragma once

#include "engine/scene/Behaviour.h"

namespace Halvern {

// Reserved base of a network server component; nothing derives from it yet.
class AbstractServer : public Engine::Behaviour {};

}  // namespace Halvern
