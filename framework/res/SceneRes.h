#pragma once

#include "framework/res/AssetRes.h"

#include <memory>
#include <string>

namespace Halvern {

// A scene packed in an asset bundle: ready as soon as its bundle is loaded (the scene
// itself opens through the engine's scene loading). Pooled; owned by ResMgr; main thread.
class SceneRes : public AssetRes {
public:
    [[nodiscard]] static std::unique_ptr<SceneRes> Allocate(const std::string& name);

    bool LoadSync() override;
    void LoadAsync() override { LoadSync(); }
    void Recycle2Cache(std::unique_ptr<IRes> self) override;
};

}  // namespace Halvern
