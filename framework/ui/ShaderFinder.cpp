/*
 * Looks shaders up by name in two separate ways, through ResHolder or among the resources ResMgr
 * has registered, and casts what it finds to a shader. Both return shared ownership, so a caller's
 * pointer keeps the shader alive.
 */
#include "framework/ui/ShaderFinder.h"

#include "engine/assets/Shader.h"
#include "framework/core/Log.h"
#include "framework/res/IRes.h"
#include "framework/res/ResHolder.h"
#include "framework/res/ResLoader.h"
#include "framework/res/ResMgr.h"

namespace Halvern {

std::shared_ptr<const Engine::Shader> ShaderFinder::FindShader(const std::string& name) {
    return std::dynamic_pointer_cast<const Engine::Shader>(ResHolder::S().FindShader(name));
}

std::shared_ptr<const Engine::Shader> ShaderFinder::FindShaderByFileName(const std::string& name) {
    ResMgr* mgr = ResMgr::Find();
    // A missing manager ends in the same error and null as an unknown name.
    IRes* res = mgr ? mgr->GetRes(name, false) : nullptr;
    auto shader = res ? std::dynamic_pointer_cast<const Engine::Shader>(res->asset()) : nullptr;
    if (!shader) {
        Log::e("Not Find Shader:{0}", name);
        return nullptr;
    }
    if (!shader->IsSupported()) Log::e("Shader Not Support:{0}", name);
    return shader;
}

}  // namespace Halvern
