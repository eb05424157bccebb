/*
 * Keeps one ResLoader for the whole run and never releases from it here, so what it loaded stays
 * held. Shaders that arrive through it are also filed by name, and lookups try that map before the
 * engine's library.
 */
#include "framework/res/ResHolder.h"

#include "engine/assets/Shader.h"
#include "engine/render/ShaderLibrary.h"
#include "framework/core/Log.h"
#include "framework/res/ResLoader.h"

namespace Halvern {

namespace {

bool IsShader(const Engine::Asset& asset) { return dynamic_cast<const Engine::Shader*>(&asset) != nullptr; }

}  // namespace

void ResHolder::OnSingletonInit() { m_Loader = ResLoader::Allocate("ResHolder"); }

// Only queues: loading starts with the next load call on the loader, and LoadAllShader makes one.
bool ResHolder::AddRes(const std::string& name) { return m_Loader->Add2Load(name, {}, true); }

std::shared_ptr<const Engine::Asset> ResHolder::FindShader(const std::string& name) const {
    if (m_ShaderMap) {
        if (auto found = m_ShaderMap->find(name); found != m_ShaderMap->end()) return found->second;
    }
    return Engine::ShaderLibrary::Find(name);
}

void ResHolder::LoadAllShader(const std::vector<std::string>& names) {
    for (const std::string& name : names) m_Loader->Add2Load(name, ResListener(this, &ResHolder::OnShaderLoadFinish), true);
    m_Loader->LoadAsync();
}

void ResHolder::OnShaderLoadFinish(bool success, IRes* res) {
    // Failed loads and assets that are not shaders are left out of the map, so FindShader falls
    // back to the engine for them.
    if (!success || !res || !res->asset() || !IsShader(*res->asset())) return;
    if (!m_ShaderMap) m_ShaderMap = std::make_unique<std::map<std::string, std::shared_ptr<const Engine::Asset>>>();
    // The first shader filed under a name stays; a repeated name in the list ends here.
    if (m_ShaderMap->contains(res->name())) {
        Log::w("Already all Shader:{0}", res->name());
        return;
    }
    m_ShaderMap->emplace(res->name(), res->asset());
}

}  // namespace Halvern
