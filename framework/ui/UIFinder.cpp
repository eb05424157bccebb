/*
 * Resolves a child path to its transform, the first step of FindInChild and FindInChildChildren.
 */
#include "framework/ui/UIFinder.h"

namespace Halvern {

Engine::Transform* UIFinder::FindTransform(Engine::Transform* parent, std::string_view name) {
    if (!parent) return nullptr;
    Engine::Transform* child = parent->Find(name);
    if (!child) Log::e("Error Not Find Obj:{0}", name);
    return child;
}

}  // namespace Halvern
