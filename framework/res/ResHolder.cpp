#include "framework/res/ResHolder.h"

#include "framework/core/Log.h"
#include "framework/res/ResLoader.h"

namespace Halvern {

namespace {

bool IsShader(const Engine::Asset&) { return false; }

}  // namespace

void ResHolder::OnSingletonInit() { m_Loader = ResLoader::Allocate("ResHolder"); }

bool ResHolder::AddRes(const std::string& name) { return m_Loader->Add2Load(name, {}, true); }

std::shared_ptr<const Engine::Asset> ResHolder::FindShader(const std::string& name) const {
    if (m_ShaderMap) {
        if (auto found = m_ShaderMap->find(name); found != m_ShaderMap->end()) return found->second;
    }
    // The engine carries no built-in shaders.
    return {};
}

void ResHolder::LoadAllShader(const std::vector<std::string>& names) {
    for (const std::string& name : names) m_Loader->Add2Load(name, ResListener(this, &ResHolder::OnShaderLoadFinish), true);
    m_Loader->LoadAsync();
}

void ResHolder::OnShaderLoadFinish(bool success, IRes* res) {
    // The engine has no shader assets yet; nothing loaded here is one.
    if (!success || !res || !res->asset() || !IsShader(*res->asset())) return;
    if (!m_ShaderMap) m_ShaderMap = std::make_unique<std::map<std::string, std::shared_ptr<const Engine::Asset>>>();
    if (m_ShaderMap->contains(res->name())) {
        Log::w("Already all Shader:{0}", res->name());
        return;
    }
    m_ShaderMap->emplace(res->name(), res->asset());
}

}  // namespace Halvern
