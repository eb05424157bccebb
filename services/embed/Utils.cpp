/*
 * Turns a text dictionary into a Java hash map for the native bridge, and stops the build if the
 * two spellings of the player class name differ.
 */
#include "services/embed/Utils.h"

#include "engine/platform/NativeBridge.h"
#include "engine/platform/NativeClass.h"
#include "engine/platform/NativeObject.h"

namespace Halvern {

static_assert(Utils::PlayerClassName == Engine::NativeBridge::kPlayerClass);

std::shared_ptr<Engine::NativeObject> Utils::DictToMap(const TextDic* map) {
    if (!map) return nullptr;
    std::shared_ptr<Engine::NativeObject> out = Engine::NativeClass(kHashMapClassName).New();
    if (!out) return nullptr;
    for (const auto& [key, value] : *map) out->Call("put", key, value);
    return out;
}

}  // namespace Halvern
