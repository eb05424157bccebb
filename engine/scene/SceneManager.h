#pragma once

#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Scene.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

// Scenes by name: registration of scene builders, the active scene, single and
// additive loading, unloading (synchronous loads apply at the start of the next frame,
// asynchronous ones over a few frames), and the loaded, unloaded and active-scene
// events. A single-mode load destroys every root of every loaded scene; roots kept
// across loads live in the "DontDestroyOnLoad" scene, which is never unloaded and
// not counted among the loaded scenes. Main thread only.
class SceneManager {
public:
    // Fills a fresh scene: objects created with GameObject::Create while it runs
    // become roots of that scene.
    using Builder = std::function<void(Scene scene)>;
    using LoadedListener = std::function<void(Scene scene, LoadSceneMode mode)>;
    using UnloadedListener = std::function<void(Scene scene)>;
    using ActiveChangedListener = std::function<void(Scene previous, Scene next)>;

    // --- registration (dropped by World::Reset)
    static void RegisterScene(std::string name, Builder builder);  // replaces a builder of that name
    [[nodiscard]] static bool IsSceneRegistered(std::string_view name);

    // --- loaded scenes
    // An empty scene added beside the loaded ones; refused (invalid scene) when the name is taken.
    static Scene CreateScene(std::string name);
    [[nodiscard]] static Scene GetActiveScene();
    static bool SetActiveScene(Scene scene);  // false for an invalid or kept-across-loads scene
    [[nodiscard]] static Scene GetSceneByName(std::string_view name);
    [[nodiscard]] static int GetSceneCount();
    [[nodiscard]] static Scene GetSceneAt(int index);
    // The scene that holds roots kept across loads (created on first use).
    [[nodiscard]] static Scene GetDontDestroyOnLoadScene();

    // --- loading
    // Loads a registered scene at the start of the next frame; false (and an error)
    // when no scene of that name is registered.
    static bool LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::kSingle);
    // Starts an asynchronous load; nullptr (and an error) for an unregistered name.
    // Loads run one after another, each taking SetAsyncLoadFrames frames to reach 0.9.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                          LoadSceneMode mode = LoadSceneMode::kSingle);
    static void SetAsyncLoadFrames(int frames);  // at least 1; 2 by default
    // Starts unloading a loaded scene: at the start of the next frame its roots are torn
    // down, the unloaded listeners run and it leaves the loaded scenes (when it was the
    // active one, the first scene left becomes active). nullptr (and an error) for a name
    // that is not loaded and for the last loaded scene, which cannot go.
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);

    // --- events; each Add returns a token > 0 for RemoveListener
    static int AddSceneLoadedListener(LoadedListener listener);
    static int AddSceneUnloadedListener(UnloadedListener listener);
    static int AddActiveSceneChangedListener(ActiveChangedListener listener);
    static void RemoveListener(int token);

private:
    friend class World;
    static void ProcessLoads();  // start of each frame
    static void ResetState();
    static void Activate(const std::string& name, LoadSceneMode mode);
    static void Unload(AsyncOperation& operation);
};

}  // namespace Engine
