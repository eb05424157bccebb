/*
 * Logs an escaped listener exception under a label such as "Toggle.onValueChanged listener".
 */
#include "engine/ui/UIEvent.h"

#include "engine/scene/World.h"

#include <string>

namespace Engine {

void ReportUIListenerException(std::exception_ptr error, std::string_view eventName) {
    World::LogException(error, std::string(eventName) + " listener");
}

}  // namespace Engine
