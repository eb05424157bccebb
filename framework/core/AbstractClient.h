#pragma once

#include "engine/scene/Behaviour.h"

namespace Halvern {

// Reserved base of a network client component; nothing derives from it yet.
class AbstractClient : public Engine::Behaviour {};

}  // namespace Halvern
