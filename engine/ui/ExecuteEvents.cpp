#include "engine/ui/ExecuteEvents.h"

#include "engine/scene/World.h"

namespace Engine {

void ExecuteEvents::Report(std::exception_ptr error, const Component* handler, std::string_view eventName) {
    World::LogException(error, World::DescribeHook(handler, eventName));
}

}  // namespace Engine
