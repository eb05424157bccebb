/*
 * Gets a temporary render target from the engine's pool and sets its filter and wrap modes before
 * handing it out.
 */
#include "framework/res/RenderTextureConfig.h"

namespace Halvern {

std::shared_ptr<Engine::RenderTexture> RenderTextureConfig::Allocate() const {
    std::shared_ptr<Engine::RenderTexture> texture =
        Engine::RenderTexture::GetTemporary(m_Size.x, m_Size.y, m_Depth, m_Format);
    texture->SetFilterMode(m_FilterMode);
    texture->SetWrapMode(m_WrapMode);
    return texture;
}

}  // namespace Halvern
