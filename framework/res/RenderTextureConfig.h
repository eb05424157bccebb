#pragma once

#include "engine/render/RenderTexture.h"
#include "framework/core/Vector2Int.h"

#include <memory>

namespace Halvern {

// The settings of an offscreen target (the 3D model preview): size, depth bits, format and
// sampling. Plain value; main thread.
class RenderTextureConfig {
public:
    // A temporary target of these settings from the engine's pool; the caller hands it back
    // with Engine::RenderTexture::ReleaseTemporary.
    [[nodiscard]] std::shared_ptr<Engine::RenderTexture> Allocate() const;

    Vector2Int m_Size{256, 256};  // width and height
    int m_Depth = 16;             // depth-buffer bits
    Engine::RenderTextureFormat m_Format = Engine::RenderTextureFormat::kARGBHalf;
    Engine::FilterMode m_FilterMode = Engine::FilterMode::kBilinear;
    Engine::TextureWrapMode m_WrapMode = Engine::TextureWrapMode::kClamp;
    bool m_ReadWrite = false;  // not used
};

}  // namespace Halvern
