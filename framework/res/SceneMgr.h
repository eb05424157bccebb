#pragma once

#include "engine/scene/Scene.h"
#include "framework/core/Run.h"
#include "framework/core/TComponentSingleton.h"
#include "framework/core/TComponentSingletonAttribute.h"

#include <memory>
#include <string>
#include <string_view>

namespace Halvern {

class ResLoader;

// Opens scenes: built-in ones directly, bundle scenes after loading their bundle through
// its own loader ("SceneMgr"), which it holds until the next scene. A component on
// "[Tools]/SceneMgr"; main thread only.
class SceneMgr : public TComponentSingleton<SceneMgr> {
public:
    static constexpr std::string_view kAbsolutePath = SingletonPath::kSceneMgr;  // "[Tools]/SceneMgr"

    // Told (scene name, whether the load completed).
    using LoadCallback = Run<std::string, bool>;

    // --- built-in scenes
    bool LoadBuildInSceneSync(const std::string& sceneName, Engine::LoadSceneMode mode = Engine::LoadSceneMode::kSingle);
    void LoadBuildInSceneAsync(const std::string& sceneName, LoadCallback loadCallback,
                               Engine::LoadSceneMode mode = Engine::LoadSceneMode::kSingle);

    // --- bundle scenes
    // False when the scene has no bundle.
    bool LoadABSceneFromSync(const std::string& sceneName, Engine::LoadSceneMode mode = Engine::LoadSceneMode::kSingle);
    void LoadABSceneAsync(const std::string& sceneName, LoadCallback loadCallback,
                          Engine::LoadSceneMode mode = Engine::LoadSceneMode::kSingle);
    // The bundle of the scene's index entry; empty (logged) when there is none.
    [[nodiscard]] static std::string GetSceneAssetBundleName(const std::string& sceneName);

protected:
    void OnDestroy() override;

private:
    void RecycleCurrentLoader();
    static bool AddSceneAB2Loader(const std::string& sceneName, ResLoader& loader);
    void UnloadSceneAssetBundle(const std::string& sceneName);
    Engine::Coroutine LoadBuildInSceneRoutine(std::string sceneName, LoadCallback loadCallback, Engine::LoadSceneMode mode);
    Engine::Coroutine LoadABSceneRoutine(std::string sceneName, LoadCallback loadCallback, Engine::LoadSceneMode mode);

    std::unique_ptr<ResLoader> m_CurrentLoader;  // holds the current scene's bundle
};

}  // namespace Halvern
