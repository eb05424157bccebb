#pragma once

#include "engine/scene/Behaviour.h"

namespace Halvern {

// The empty scene-component base of every page and panel.
class AbstractUIElement : public Engine::Behaviour {
protected:
    AbstractUIElement() = default;
};

}  // namespace Halvern
