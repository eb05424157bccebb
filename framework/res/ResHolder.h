#pragma once

#include "engine/assets/Asset.h"
#include "framework/core/TSingleton.h"
#include "framework/res/IRes.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Halvern {

class ResLoader;

// Holds the common resources for the whole run in one loader ("ResHolder"), and the
// shaders loaded by name. Main thread only.
class ResHolder : public TSingleton<ResHolder> {
public:
    ResHolder() = default;

    [[nodiscard]] ResLoader& loader() { return *m_Loader; }
    // Queues a common resource on the holder's loader.
    bool AddRes(const std::string& name);
    // A loaded shader by name, else the engine's built-in one (null when there is none).
    [[nodiscard]] std::shared_ptr<const Engine::Asset> FindShader(const std::string& name) const;
    void LoadAllShader(const std::vector<std::string>& names);

    void OnSingletonInit() override;

private:
    void OnShaderLoadFinish(bool success, IRes* res);

    std::unique_ptr<ResLoader> m_Loader;
    std::unique_ptr<std::map<std::string, std::shared_ptr<const Engine::Asset>>> m_ShaderMap;  // made on first insertion
};

}  // namespace Halvern
