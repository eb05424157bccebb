#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Behaviour;
class Component;
class GameObject;
class TaskScheduler;

// Points in the frame where engine systems above the scene core (input, tweens,
// cameras, rendering) hook in.
enum class FramePhase {
    kEarly,            // after time advanced and scene loads were applied, before the start pass
    kAfterUpdate,      // after the update pass and the task pass
    kAfterLateUpdate,  // after the late update pass
    kRender,           // after kAfterLateUpdate, before the end-of-frame waits
};

// The scene world: owns every game object, component, scene and task, and runs
// one frame per RunFrame call from the backend that drives it:
//   time advance -> scene loads -> start pass -> update pass (execution order)
//   -> task pass -> late update pass -> end-of-frame waits -> destroy pass -> free.
// One per process; main thread only.
class World {
public:
    static World& Get();

    // --- frames
    // One frame. gameDeltaSeconds feeds the game clock (times the time scale),
    // realDeltaSeconds the real clock; negative steps count as 0.
    void RunFrame(float gameDeltaSeconds, float realDeltaSeconds);
    [[nodiscard]] bool IsInFrame() const { return m_IsInFrame; }

    // --- application notifications, delivered in execution order to every awake
    // behaviour on an active object
    void NotifyPause(bool isPaused);
    void NotifyFocus(bool hasFocus);
    // Sets the quitting flag, then delivers OnApplicationQuit.
    void NotifyQuit();
    [[nodiscard]] bool IsQuitting() const { return m_IsQuitting; }

    // --- reset (tests, tools)
    // Destroys every object (OnDisable and OnDestroy run), stops every task, drops
    // every scene, registration and frame hook, and starts again from one empty
    // active scene, zeroed clocks and no quitting flag. Then runs the reset listeners.
    // Refused (with an error) inside a frame.
    void Reset();
    // Listeners run at the end of every Reset, so singletons above the engine can
    // drop their state; they survive resets. Returns a token > 0.
    static int AddResetListener(std::function<void()> listener);
    static void RemoveResetListener(int token);

    // --- engine systems
    int AddFrameHook(FramePhase phase, std::function<void()> hook);  // token > 0; dropped by Reset
    void RemoveFrameHook(int token);

    // --- inspection
    [[nodiscard]] int GetGameObjectCount() const;  // objects not yet torn down
    // Moves on whenever the object tree changes shape: objects re-parented, re-ordered,
    // (de)activated, marked for destruction or torn down, components added, removed,
    // enabled or disabled. Caches built from the tree (UI raycasts) compare it instead
    // of walking the tree every time. Never goes back, not even across resets.
    [[nodiscard]] unsigned long long GetHierarchyVersion() const { return m_HierarchyVersion; }
    [[nodiscard]] TaskScheduler& GetTaskScheduler() { return *m_Tasks; }

    // --- guards (engine internal): log an exception that escaped a hook as an exception line
    static void LogException(std::exception_ptr error, std::string_view context);
    static std::string DescribeHook(const Object* obj, std::string_view hook);

private:
    friend class Object;
    friend class GameObject;
    friend class Component;
    friend class Behaviour;
    friend class Transform;
    friend class Scene;
    friend class SceneManager;
    friend class TaskScheduler;

    World();
    ~World();

    struct FrameHook {
        int token;
        FramePhase phase;
        std::function<void()> hook;
    };
    struct DelayedDestroy {
        Ref<Object> target;
        double dueGameTime;
    };

    // --- objects
    GameObject* AdoptGameObject(std::unique_ptr<GameObject> go, SceneData& scene);
    void RegisterBehaviour(Behaviour* behaviour);
    void RefreshHierarchy(GameObject* go);
    void RefreshComponent(Component* component);
    void RequestDestroy(Object* obj, float delaySeconds);
    void TearDown(Object* obj);
    void TearDownGameObject(GameObject* go);
    void TearDownComponent(Component* component);
    void Bury(GameObject* go);
    void KeepAcrossLoads(GameObject* go);
    void NotifyChildrenChanged(GameObject* parent);
    void NotifyParentChanged(GameObject* go);
    void NoteHierarchyChanged() { ++m_HierarchyVersion; }

    // --- scenes
    SceneData* FindScene(int handle) const;
    SceneData& CreationScene();
    SceneData& DontDestroyScene();
    SceneData& AddScene(std::string name);
    void DestroySceneRoots(int handle);
    void RemoveScene(int handle);

    // --- passes
    void MergePendingBehaviours();
    void StartPass();
    void UpdatePass(bool isLate);
    void DestroyPass();
    void RunHooks(FramePhase phase);
    template <class Fn>
    void ForEachListeningBehaviour(Fn&& fn);
    void DestroyEverything();

    std::vector<std::unique_ptr<GameObject>> m_GameObjects;  // live objects, owned
    std::vector<std::unique_ptr<Object>> m_Dead;              // torn down, freed at the end of the frame
    std::vector<Behaviour*> m_Behaviours;         // merged, sorted by (execution order, creation)
    std::vector<Behaviour*> m_PendingBehaviours;  // added since the last update pass began
    bool m_HasDeadBehaviours = false;
    std::vector<Ref<Behaviour>> m_StartQueue;
    std::vector<Ref<Object>> m_DestroyQueue;
    std::vector<DelayedDestroy> m_DelayedDestroys;

    std::vector<std::unique_ptr<SceneData>> m_Scenes;  // loaded scenes, in load order
    std::unique_ptr<SceneData> m_DontDestroyScene;     // created on first use
    int m_ActiveSceneHandle = 0;
    int m_NextSceneHandle = 1;
    SceneData* m_BuildingScene = nullptr;  // target of Create while a scene builder runs

    std::unique_ptr<TaskScheduler> m_Tasks;
    std::vector<FrameHook> m_FrameHooks;
    int m_NextHookToken = 1;
    unsigned long long m_HierarchyVersion = 0;
    bool m_IsInFrame = false;
    bool m_IsQuitting = false;
    bool m_IsResetting = false;
};

}  // namespace Engine
