/*
 * Queues scene loads and unloads by name and applies them at the start of a frame. ProcessLoads
 * runs the unloads first, then the synchronous loads, then one step of the front asynchronous
 * load. Both kinds of load end in Activate, which clears the old scenes for a single load, adds a
 * record and runs the registered builder. Builders, queues and listeners sit in one shared
 * SceneState, while the scene records and the active handle belong to World.
 */
#include "engine/scene/SceneManager.h"

#include "engine/base/Log.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <deque>
#include <map>
#include <utility>
#include <vector>

namespace Engine {
namespace {

struct PendingLoad {
    std::string name;
    LoadSceneMode mode;
};

template <class Listener>
struct ListenerList {
    std::vector<std::pair<int, Listener>> entries;

    // Listeners added or removed during a dispatch take effect from the next one.
    template <class... Args>
    void Dispatch(std::string_view what, Args... args) {
        auto copy = entries;
        for (auto& [token, listener] : copy) {
            // Guarded one by one, so a listener that throws doesn't keep the later ones from being
            // called.
            try {
                listener(args...);
            } catch (...) {
                World::LogException(std::current_exception(), what);
            }
        }
    }
};

struct SceneState {
    // The transparent comparator lets find take a string_view without building a string.
    std::map<std::string, SceneManager::Builder, std::less<>> builders;
    std::vector<PendingLoad> syncLoads;
    std::deque<std::shared_ptr<AsyncOperation>> asyncLoads;
    std::vector<std::shared_ptr<AsyncOperation>> unloads;
    int asyncLoadFrames = 2;
    // One counter serves all three listener lists, so a token matches at most one entry whatever
    // its kind.
    int nextToken = 1;
    ListenerList<SceneManager::LoadedListener> loaded;
    ListenerList<SceneManager::UnloadedListener> unloaded;
    ListenerList<SceneManager::ActiveChangedListener> activeChanged;
};

// Built on first use, so a scene registered during static initialisation still finds it
// constructed.
SceneState& State() {
    static SceneState state;
    return state;
}

void LogUnregistered(std::string_view name) {
    LOG_E("Scene '{0}' can't be loaded: no scene of that name is registered", name);
}

}  // namespace

void SceneManager::RegisterScene(std::string name, Builder builder) {
    // Also affects loads already queued under this name: Activate looks the builder up again when
    // the load is applied.
    State().builders[std::move(name)] = std::move(builder);
}

bool SceneManager::IsSceneRegistered(std::string_view name) {
    return State().builders.find(name) != State().builders.end();
}

// Adds a bare record: no builder runs and no loaded listener is called.
Scene SceneManager::CreateScene(std::string name) {
    if (GetSceneByName(name).IsValid()) {
        LOG_E("CreateScene: a scene named '{0}' is already loaded", name);
        return Scene();
    }
    return Scene(World::Get().AddScene(std::move(name)).handle);
}

Scene SceneManager::GetActiveScene() {
    World& world = World::Get();
    SceneData* active = world.FindScene(world.m_ActiveSceneHandle);
    return active ? Scene(active->handle) : Scene();
}

bool SceneManager::SetActiveScene(Scene scene) {
    World& world = World::Get();
    SceneData* data = world.FindScene(scene.GetHandle());
    // The kept-across-loads scene has a record too, so it must be refused explicitly.
    if (!data || data == world.m_DontDestroyScene.get()) return false;
    // Already active counts as success, but no listener is told because nothing changed.
    if (world.m_ActiveSceneHandle == data->handle) return true;
    Scene previous(world.m_ActiveSceneHandle);
    // Written before the dispatch, so a listener that calls GetActiveScene sees the new scene.
    world.m_ActiveSceneHandle = data->handle;
    State().activeChanged.Dispatch("active scene changed listener", previous, scene);
    return true;
}

Scene SceneManager::GetSceneByName(std::string_view name) {
    // The first match in list order wins if several loaded scenes share a name.
    for (const auto& scene : World::Get().m_Scenes) {
        if (scene->name == name) return Scene(scene->handle);
    }
    return Scene();
}

int SceneManager::GetSceneCount() { return static_cast<int>(World::Get().m_Scenes.size()); }

Scene SceneManager::GetSceneAt(int index) {
    const auto& scenes = World::Get().m_Scenes;
    if (index < 0 || index >= static_cast<int>(scenes.size())) return Scene();
    return Scene(scenes[static_cast<std::size_t>(index)]->handle);
}

Scene SceneManager::GetDontDestroyOnLoadScene() { return Scene(World::Get().DontDestroyScene().handle); }

bool SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    if (!IsSceneRegistered(name)) {
        LogUnregistered(name);
        return false;
    }
    // Only queued, so the calling object isn't torn down by a single load while its own code is
    // still running.
    State().syncLoads.push_back(PendingLoad{std::string(name), mode});
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    if (!IsSceneRegistered(name)) {
        LogUnregistered(name);
        return nullptr;
    }
    std::shared_ptr<AsyncOperation> operation(new AsyncOperation(std::string(name), mode));
    State().asyncLoads.push_back(operation);
    return operation;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    if (!GetSceneByName(name).IsValid()) {
        LOG_E("Scene '{0}' can't be unloaded: no loaded scene has that name", name);
        return nullptr;
    }
    // Checked again in Unload, because several requests can pass here in one frame. With two
    // scenes loaded and both asked to go, each sees a count of 2; the first unload leaves 1, and
    // the second then only completes its operation.
    if (GetSceneCount() <= 1) {
        LOG_E("Scene '{0}' can't be unloaded: it is the last loaded scene", name);
        return nullptr;
    }
    // The mode has no effect here, as Unload doesn't read it.
    std::shared_ptr<AsyncOperation> operation(new AsyncOperation(std::string(name), LoadSceneMode::kAdditive));
    State().unloads.push_back(operation);
    return operation;
}

void SceneManager::Unload(AsyncOperation& operation) {
    World& world = World::Get();
    const Scene scene = GetSceneByName(operation.m_SceneName);
    // Gone already (a single load ran first), or the only scene left: nothing to tear down.
    if (scene.IsValid() && GetSceneCount() > 1) {
        const int handle = scene.GetHandle();
        const bool wasActive = world.m_ActiveSceneHandle == handle;
        world.DestroySceneRoots(handle);
        State().unloaded.Dispatch("scene unloaded listener", scene);  // still valid, without roots
        // Removed before a new active scene is picked, so front() can't be the scene just
        // unloaded. If scenes 3 and 5 are loaded and the active 3 goes, 5 becomes active.
        world.RemoveScene(handle);
        if (wasActive && !world.m_Scenes.empty()) {
            world.m_ActiveSceneHandle = world.m_Scenes.front()->handle;
            State().activeChanged.Dispatch("active scene changed listener", scene, Scene(world.m_ActiveSceneHandle));
        }
    }
    operation.Complete();
}

// ProcessLoads divides by this count, so it must not reach zero.
void SceneManager::SetAsyncLoadFrames(int frames) { State().asyncLoadFrames = std::max(frames, 1); }

int SceneManager::AddSceneLoadedListener(LoadedListener listener) {
    int token = State().nextToken++;
    State().loaded.entries.emplace_back(token, std::move(listener));
    return token;
}

int SceneManager::AddSceneUnloadedListener(UnloadedListener listener) {
    int token = State().nextToken++;
    State().unloaded.entries.emplace_back(token, std::move(listener));
    return token;
}

int SceneManager::AddActiveSceneChangedListener(ActiveChangedListener listener) {
    int token = State().nextToken++;
    State().activeChanged.entries.emplace_back(token, std::move(listener));
    return token;
}

void SceneManager::RemoveListener(int token) {
    SceneState& s = State();
    auto byToken = [token](const auto& entry) { return entry.first == token; };
    std::erase_if(s.loaded.entries, byToken);
    std::erase_if(s.unloaded.entries, byToken);
    std::erase_if(s.activeChanged.entries, byToken);
}

void SceneManager::ProcessLoads() {
    SceneState& s = State();
    if (!s.unloads.empty()) {
        std::vector<std::shared_ptr<AsyncOperation>> unloads;
        // Swapped out first, so an unload requested by a listener or OnDestroy during this loop
        // waits for the next frame instead of growing the vector being iterated.
        unloads.swap(s.unloads);
        for (const auto& operation : unloads) Unload(*operation);
    }
    if (!s.syncLoads.empty()) {
        std::vector<PendingLoad> loads;
        // Same swap as above: a LoadScene call made by a builder or listener lands in the emptied
        // queue and runs next frame.
        loads.swap(s.syncLoads);
        for (const PendingLoad& load : loads) Activate(load.name, load.mode);
    }
    // Only the front load advances; a held-back one keeps the rest waiting.
    if (s.asyncLoads.empty()) return;
    // The local reference keeps the operation alive after it is popped. One load at most is
    // activated per call, so with the default of 2 frames, two queued loads finish on the second
    // and fourth calls.
    std::shared_ptr<AsyncOperation> operation = s.asyncLoads.front();
    if (operation->m_Progress < 0.9f) {
        ++operation->m_FramesLoaded;
        // With 2 frames, progress goes 0.45, then 0.9. The cap matters when the frame count is
        // lowered during a load: 4 frames done against a new count of 2 would give 1.8.
        operation->m_Progress = std::min(0.9f, 0.9f * static_cast<float>(operation->m_FramesLoaded) /
                                                   static_cast<float>(s.asyncLoadFrames));
        // Float rounding could leave the quotient just under 0.9, which would fail the test below,
        // so the last frame sets the exact value.
        if (operation->m_FramesLoaded >= s.asyncLoadFrames) operation->m_Progress = 0.9f;
    }
    // A load held back at 0.9 skips the step above on later frames and is tested here until
    // activation is allowed.
    if (operation->m_Progress >= 0.9f && operation->m_IsAllowSceneActivation) {
        // Popped before Activate, because builders and listeners run in there and may change the
        // queue. Complete follows last, when the scene is built and its listeners have been told.
        s.asyncLoads.pop_front();
        Activate(operation->m_SceneName, operation->m_Mode);
        operation->Complete();
    }
}

void SceneManager::Activate(const std::string& name, LoadSceneMode mode) {
    SceneState& s = State();
    auto it = s.builders.find(name);
    if (it == s.builders.end()) {
        LogUnregistered(name);
        return;
    }
    Builder builder = it->second;  // a builder may register scenes
    World& world = World::Get();
    Scene previousActive(world.m_ActiveSceneHandle);
    if (mode == LoadSceneMode::kSingle) {
        // Handles are copied first, since RemoveScene changes the list that would otherwise be
        // iterated.
        std::vector<int> handles;
        for (const auto& scene : world.m_Scenes) handles.push_back(scene->handle);
        for (int handle : handles) {
            world.DestroySceneRoots(handle);
            s.unloaded.Dispatch("scene unloaded listener", Scene(handle));  // still valid, without roots
            world.RemoveScene(handle);
        }
    }
    SceneData& data = world.AddScene(name);
    Scene scene(data.handle);
    // Set before the builder runs, so the builder already sees its own scene as active. An
    // additive load leaves the active scene alone.
    if (mode == LoadSceneMode::kSingle) world.m_ActiveSceneHandle = data.handle;
    // Saved and restored, so the world's building scene is the same after this call as before it.
    SceneData* outer = world.m_BuildingScene;
    world.m_BuildingScene = &data;
    if (builder) {
        try {
            builder(scene);
        } catch (...) {
            // A failed builder doesn't undo the load: the scene stays with whatever was created so
            // far, and the listeners below still run.
            World::LogException(std::current_exception(), "builder of scene '" + name + "'");
        }
    }
    world.m_BuildingScene = outer;
    if (mode == LoadSceneMode::kSingle) {
        // The previous scene was normally removed above, so listeners get a handle that reads as
        // invalid and can only be compared. They run before the loaded listeners.
        s.activeChanged.Dispatch("active scene changed listener", previousActive, scene);
    }
    s.loaded.Dispatch("scene loaded listener", scene, mode);
}

// Leaves nextToken alone, so a token from before the reset can't remove a listener added after it.
void SceneManager::ResetState() {
    SceneState& s = State();
    s.builders.clear();
    s.syncLoads.clear();
    s.asyncLoads.clear();
    s.unloads.clear();
    s.asyncLoadFrames = 2;
    s.loaded.entries.clear();
    s.unloaded.entries.clear();
    s.activeChanged.entries.clear();
}

}  // namespace Engine
