/*
 * Keeps one process-wide map from a class name and operation name to a callback; registering,
 * finding and unregistering all go through it.
 */
#include "guide/core/GuideNodeOperations.h"

namespace Halvern {

std::map<GuideNodeOperations::Key, GuideNodeOperations::Operation>& GuideNodeOperations::Operations() {
    // Built on first use, so a registration made during static initialisation still finds a
    // constructed map.
    static std::map<Key, Operation> s_Operations;
    return s_Operations;
}

void GuideNodeOperations::Register(std::string_view className, std::string_view operationName, Operation operation) {
    Operations()[Key(className, operationName)] = std::move(operation);
}

// An entry holding an empty function counts as absent. The pointer refers into the map: adding
// other keys leaves it valid, unregistering this key does not.
const GuideNodeOperations::Operation* GuideNodeOperations::Find(std::string_view className,
                                                                std::string_view operationName) {
    const auto it = Operations().find(Key(className, operationName));
    return it == Operations().end() || !it->second ? nullptr : &it->second;
}

void GuideNodeOperations::Unregister(std::string_view className, std::string_view operationName) {
    Operations().erase(Key(className, operationName));
}

}  // namespace Halvern
