#pragma once

#include "framework/res/BaseRes.h"

namespace Engine {
class ResourceRequest;
}

#include <memory>
#include <string>
#include <string_view>

namespace Halvern {

// An asset built into the application, named "Resources/" + its built-in path
// ("Resources/UI/UIRoot"). Pooled (40 kept); owned by ResMgr; main thread only.
class InternalRes : public BaseRes {
public:
    static constexpr std::string_view PREFIX_KEY = "Resources/";

    [[nodiscard]] static std::unique_ptr<InternalRes> Allocate(const std::string& name);
    // The name without its prefix.
    [[nodiscard]] static std::string Name2Path(std::string_view name);

    bool LoadSync() override;
    void LoadAsync() override;
    Engine::Coroutine StartFrameTask(Run<> finishCallback) override;
    void AcceptLoaderStrategySync(ResLoader* loader, IResLoaderStrategy* strategy) override;
    void AcceptLoaderStrategyAsync(ResLoader* loader, IResLoaderStrategy* strategy) override;
    void Recycle2Cache(std::unique_ptr<IRes> self) override;

protected:
    [[nodiscard]] float CalculateProgress() const override;

private:
    std::shared_ptr<Engine::ResourceRequest> m_ResourceRequest;  // while an asynchronous load runs
};

}  // namespace Halvern
