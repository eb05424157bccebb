#pragma once

#include "services/analytics/AnalyticsDic.h"

#include <memory>
#include <string_view>

namespace Engine {
class NativeObject;
}

namespace Halvern {

// Names and conversions of the embedded SDK's bridge.
class Utils {
public:
    static constexpr const char* EmbedMgrClassName = "orv.studio.embed.EmbedSDK";
    static constexpr std::string_view PlayerClassName = "engine.platform.Player";
    static constexpr const char* kHashMapClassName = "java.util.HashMap";

    Utils() = delete;

    // A new platform hash map with every entry put in the map's order; none for none (or
    // when the platform has no hash map class).
    [[nodiscard]] static std::shared_ptr<Engine::NativeObject> DictToMap(const TextDic* map);
};

}  // namespace Halvern
