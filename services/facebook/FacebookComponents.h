#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Halvern {

// Registers the template components of the Facebook layer: its panels (none of which the
// UI manager opens in this game), the rank cell, the photo view and the login screen.
void RegisterFacebookComponents(Engine::ComponentRegistry& registry);

}  // namespace Halvern
