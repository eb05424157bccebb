/*
 * Owns the game objects and scenes and drives them one frame at a time. RunFrame sets the order:
 * clocks, scene loads, Start, Update, tasks, LateUpdate, end-of-frame tasks, then destruction.
 * Destroying goes in stages: RequestDestroy marks and queues, the teardown methods run the
 * callbacks, and the memory is parked in m_Dead until the frame ends, so raw pointers in the
 * behaviour lists stay readable until they are cleaned out. Callbacks can change the world while
 * it is being walked, so the passes that call them work on snapshots, Refs or lists that hold
 * still, and log what a callback throws instead of letting it end the pass.
 */
#include "engine/scene/World.h"

#include "engine/platform/Application.h"
#include "engine/platform/NativeBridge.h"

#include "engine/base/Exceptions.h"
#include "engine/base/Log.h"
#include "engine/base/TypeName.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TaskScheduler.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

constexpr const char* kDefaultSceneName = "Default";
constexpr const char* kDontDestroySceneName = "DontDestroyOnLoad";
constexpr int kMaxResetRounds = 8;  // OnDestroy may create objects; give up after this many sweeps

// Kept outside the World's own members, so registrations survive World::Reset, which empties the
// frame hooks.
struct ResetListeners {
    std::vector<std::pair<int, std::function<void()>>> list;
    int nextToken = 1;
};

ResetListeners& Listeners() {
    static ResetListeners listeners;
    return listeners;
}

// Lower execution order first, ties by instance id: (order -10, id 7) comes before (0, 3), which
// comes before (0, 5). MergePendingBehaviours needs its lists sorted by exactly this rule.
bool RunsBefore(const Behaviour* a, const Behaviour* b) {
    if (a->GetExecutionOrder() != b->GetExecutionOrder()) return a->GetExecutionOrder() < b->GetExecutionOrder();
    return a->GetInstanceId() < b->GetInstanceId();
}

// Keeps one failing callback from cutting short the loop that called it. The description is built
// after the failure, so obj must still be in memory then, even if the callback destroyed it;
// m_Dead sees to that during a frame. A null obj is fine.
template <class Fn>
void Guarded(const Object* obj, std::string_view hook, Fn&& fn) {
    try {
        fn();
    } catch (...) {
        World::LogException(std::current_exception(), World::DescribeHook(obj, hook));
    }
}

// Lists parents before their children; the burying loops walk the result backwards to get children
// first. A dead object hides its whole subtree.
void CollectSubtree(GameObject* go, std::vector<GameObject*>& out) {
    if (!go->IsAlive()) return;
    out.push_back(go);
    for (int i = 0; i < go->GetChildCount(); ++i) CollectSubtree(go->GetChild(i), out);
}

}  // namespace

World& World::Get() {
    static World* world = new World();  // never destroyed: objects may outlive static teardown order
    return *world;
}

World::World() : m_Tasks(std::make_unique<TaskScheduler>()) {
    // A scene exists from the start, so objects created before the first load have somewhere to
    // go.
    m_ActiveSceneHandle = AddScene(kDefaultSceneName).handle;
}

// Defined here, where TaskScheduler is a complete type, as the unique_ptr needs for deleting it.
World::~World() = default;

// --- guards

void World::LogException(std::exception_ptr error, std::string_view context) {
    // Rethrowing is the way to look inside an exception_ptr; error must not be null.
    try {
        std::rethrow_exception(std::move(error));
    } catch (const std::exception& e) {
        Log::e(e, context);
    } catch (...) {
        if (Log::IsEnabled(LogKind::kException)) LogSink::Write(LogKind::kException, "Unknown exception", context);
    }
}

// Uses the dynamic type, so a failure names the concrete class, in the form "Start of Door on
// 'Gate'". Without an object the hook name stands alone.
std::string World::DescribeHook(const Object* obj, std::string_view hook) {
    std::string text(hook);
    if (!obj) return text;
    text += " of ";
    text += TypeName(typeid(*obj));
    text += " on '";
    text += obj->GetName();
    text += "'";
    return text;
}

// --- frames

void World::RunFrame(float gameDeltaSeconds, float realDeltaSeconds) {
    // A nested frame would free m_Dead and reorder the behaviour list while the outer frame's
    // passes still walk them.
    if (m_IsInFrame) {
        LOG_E("World::RunFrame: a frame is already running");
        return;
    }
    m_IsInFrame = true;
    Time::Advance(gameDeltaSeconds, realDeltaSeconds);
    // What the platform answered since the last frame (permission results and the like).
    NativeBridge::DeliverAnswers();
    // Comes before the start pass and the merge, so behaviours registered here can start and
    // update within this frame.
    SceneManager::ProcessLoads();
    RunHooks(FramePhase::kEarly);
    StartPass();
    // Placed after StartPass so behaviours created inside a Start join this frame's Update. Ones
    // created during Update itself wait for the next frame's merge.
    MergePendingBehaviours();
    UpdatePass(false);
    // Tasks resume between Update and LateUpdate, so LateUpdate sees what they changed.
    m_Tasks->ResumePass();
    RunHooks(FramePhase::kAfterUpdate);
    UpdatePass(true);
    RunHooks(FramePhase::kAfterLateUpdate);
    RunHooks(FramePhase::kRender);
    m_Tasks->EndOfFramePass();
    DestroyPass();
    // The predicates read the behaviours, so this sweep has to come before the memory is released.
    // The flag spares the scan in frames where no behaviour died.
    if (m_HasDeadBehaviours) {
        std::erase_if(m_Behaviours, [](const Behaviour* b) { return !b->IsAlive(); });
        std::erase_if(m_PendingBehaviours, [](const Behaviour* b) { return !b->IsAlive(); });
        m_HasDeadBehaviours = false;
    }
    // Freed last, after every list that could still point at them has been cleaned.
    std::vector<std::unique_ptr<Object>> dead;
    // Swapped out first, so a destructor that reaches back into the world finds an empty m_Dead
    // and not one in the middle of being cleared.
    dead.swap(m_Dead);
    dead.clear();
    m_IsInFrame = false;
}

// Sorts just the newcomers and merges them into the already sorted main list: orders [0, 10] with
// pending [5, -1] become [-1, 0, 5, 10]. The merge relies on the main list still being sorted, so
// a behaviour's execution order has to hold still once it is in.
void World::MergePendingBehaviours() {
    if (m_PendingBehaviours.empty()) return;
    std::erase_if(m_PendingBehaviours, [](const Behaviour* b) { return !b->IsAlive(); });
    std::stable_sort(m_PendingBehaviours.begin(), m_PendingBehaviours.end(), RunsBefore);
    std::size_t middle = m_Behaviours.size();
    m_Behaviours.insert(m_Behaviours.end(), m_PendingBehaviours.begin(), m_PendingBehaviours.end());
    std::inplace_merge(m_Behaviours.begin(), m_Behaviours.begin() + static_cast<std::ptrdiff_t>(middle),
                       m_Behaviours.end(), RunsBefore);
    m_PendingBehaviours.clear();
}

void World::StartPass() {
    // Behaviours enabled by a Start are started in the same pass.
    while (!m_StartQueue.empty()) {
        std::vector<Ref<Behaviour>> batch;
        // Swapping empties the queue, so what a Start enqueues forms the next batch of this loop
        // and does not disturb the one being walked.
        batch.swap(m_StartQueue);
        std::erase_if(batch, [](const Ref<Behaviour>& ref) { return !ref; });
        std::stable_sort(batch.begin(), batch.end(),
                         [](const Ref<Behaviour>& a, const Ref<Behaviour>& b) { return RunsBefore(a.Get(), b.Get()); });
        for (const Ref<Behaviour>& ref : batch) {
            Behaviour* b = ref.Get();
            // An earlier Start in the batch may have destroyed this one.
            if (!b) continue;
            // Cleared before the checks below; otherwise a behaviour skipped now could not be
            // queued again by RefreshComponent.
            b->m_IsStartQueued = false;
            // One that is not live now is queued again by its next OnEnable.
            if (b->m_IsStarted || !b->m_IsLive || b->m_IsDestroyRequested) continue;
            // Set before the call, so a Start that disables and enables its own behaviour does not
            // queue it a second time. A Start that throws still counts as done.
            b->m_IsStarted = true;
            Guarded(b, "Start", [b] { b->Start(); });
        }
    }
}

void World::UpdatePass(bool isLate) {
    // The list does not change during the pass: new behaviours wait in the pending
    // list and dead ones are dropped at the end of the frame.
    const std::size_t count = m_Behaviours.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* b = m_Behaviours[i];
        // Entries may be disabled, not yet started or destroyed earlier in this frame. Dead ones
        // can still be read here, since their memory lasts until the frame ends.
        if (!b->m_IsLive || !b->m_IsStarted || b->m_IsDestroyRequested) continue;
        try {
            if (isLate) {
                b->LateUpdate();
            } else {
                b->Update();
            }
        } catch (...) {
            LogException(std::current_exception(), DescribeHook(b, isLate ? "LateUpdate" : "Update"));
        }
    }
}

// Moves delayed requests that have come due into the normal queue, then tears down batch after
// batch until no callback adds more.
void World::DestroyPass() {
    if (!m_DelayedDestroys.empty()) {
        double now = Time::GetTimeAsDouble();
        std::vector<Ref<Object>> due;
        std::erase_if(m_DelayedDestroys, [&](const DelayedDestroy& d) {
            if (!d.target) return true;
            // Due times follow the game clock: a delay of 2 requested at time 10 ends in the first
            // frame that reaches 12, and a time scale of 0 holds it back.
            if (d.dueGameTime > now) return false;
            due.push_back(d.target);
            return true;
        });
        // Requested after the sweep, so RequestDestroy does not run while m_DelayedDestroys is
        // being compacted.
        for (const Ref<Object>& ref : due) RequestDestroy(ref.Get(), 0.f);
    }
    // OnDestroy may destroy more; those go in the same pass.
    while (!m_DestroyQueue.empty()) {
        std::vector<Ref<Object>> batch;
        batch.swap(m_DestroyQueue);
        for (const Ref<Object>& ref : batch) {
            // Empty when the object already went along with its parent in this pass.
            if (Object* obj = ref.Get()) TearDown(obj);
        }
    }
}

// Works on copies, so a hook may add or remove hooks. One added during the phase waits for the
// phase's next run.
void World::RunHooks(FramePhase phase) {
    if (m_FrameHooks.empty()) return;
    std::vector<FrameHook> hooks;
    for (const FrameHook& h : m_FrameHooks) {
        if (h.phase == phase) hooks.push_back(h);
    }
    for (const FrameHook& h : hooks) {
        // Looked up again by token, so a hook removed by an earlier one in the same phase is not
        // called.
        bool isStillRegistered = std::any_of(m_FrameHooks.begin(), m_FrameHooks.end(),
                                             [&](const FrameHook& r) { return r.token == h.token; });
        if (!isStillRegistered) continue;
        Guarded(nullptr, "frame hook", h.hook);
    }
}

int World::AddFrameHook(FramePhase phase, std::function<void()> hook) {
    // Tokens carry on counting across Reset, so one kept from before it cannot match a newer hook.
    int token = m_NextHookToken++;
    m_FrameHooks.push_back(FrameHook{token, phase, std::move(hook)});
    return token;
}

void World::RemoveFrameHook(int token) {
    std::erase_if(m_FrameHooks, [token](const FrameHook& h) { return h.token == token; });
}

// Includes objects whose destruction is requested; they leave the list when buried.
int World::GetGameObjectCount() const { return static_cast<int>(m_GameObjects.size()); }

// --- application notifications

template <class Fn>
void World::ForEachListeningBehaviour(Fn&& fn) {
    // Pending behaviours count too: they may be awake although no Update pass has seen them yet.
    // The sorted copy is turned into Refs because a listener may destroy those after it.
    std::vector<Behaviour*> all = m_Behaviours;
    all.insert(all.end(), m_PendingBehaviours.begin(), m_PendingBehaviours.end());
    std::erase_if(all, [](const Behaviour* b) { return !b->IsAlive(); });
    std::stable_sort(all.begin(), all.end(), RunsBefore);
    std::vector<Ref<Behaviour>> refs(all.begin(), all.end());
    for (const Ref<Behaviour>& ref : refs) {
        Behaviour* b = ref.Get();
        // The enabled flag is not consulted, so a disabled behaviour on an active object is still
        // told.
        if (!b || !b->m_IsAwake || b->m_IsTearingDown || !b->GetGameObject()->m_IsActiveInHierarchy) continue;
        fn(b);
    }
}

void World::NotifyPause(bool isPaused) {
    ForEachListeningBehaviour(
        [&](Behaviour* b) { Guarded(b, "OnApplicationPause", [&] { b->OnApplicationPause(isPaused); }); });
}

void World::NotifyFocus(bool hasFocus) {
    ForEachListeningBehaviour(
        [&](Behaviour* b) { Guarded(b, "OnApplicationFocus", [&] { b->OnApplicationFocus(hasFocus); }); });
}

void World::NotifyQuit() {
    // Raised before the listeners run, so they already see the world as quitting.
    m_IsQuitting = true;
    ForEachListeningBehaviour([&](Behaviour* b) { Guarded(b, "OnApplicationQuit", [&] { b->OnApplicationQuit(); }); });
    // Quit listeners may still write preferences; the store reaches its file after them.
    Application::Shutdown();
}

// --- reset

void World::Reset() {
    if (m_IsInFrame) {
        LOG_E("World::Reset: refused inside a frame");
        return;
    }
    m_IsResetting = true;
    // Goes first, while scenes, tasks and queues still exist for the OnDisable and OnDestroy
    // callbacks to use.
    DestroyEverything();
    // Leftover coroutine frames go before the objects they may refer to are freed.
    m_Tasks->Clear();
    m_Behaviours.clear();
    m_PendingBehaviours.clear();
    m_HasDeadBehaviours = false;
    m_StartQueue.clear();
    m_DestroyQueue.clear();
    m_DelayedDestroys.clear();
    // Freed once the lists and queues that point at these objects are empty.
    m_Dead.clear();
    m_Scenes.clear();
    m_DontDestroyScene.reset();
    m_BuildingScene = nullptr;
    // Replaces the scenes just cleared. Handles are not restarted, so one from before the reset
    // finds nothing.
    m_ActiveSceneHandle = AddScene(kDefaultSceneName).handle;
    m_FrameHooks.clear();
    m_IsQuitting = false;
    Time::Reset();
    SceneManager::ResetState();
    m_IsResetting = false;

    // Run last, on a finished world, so the frame hooks or objects a listener adds are not wiped
    // by the steps above.
    auto listeners = Listeners().list;  // a listener may remove itself
    for (auto& [token, listener] : listeners) Guarded(nullptr, "reset listener", listener);
}

// Sweeps the roots of the scenes, the kept one included, round by round, because OnDestroy can
// create objects that the current round's snapshot lacks.
void World::DestroyEverything() {
    for (int round = 0; round < kMaxResetRounds && !m_GameObjects.empty(); ++round) {
        std::vector<GameObject*> roots;
        for (const auto& scene : m_Scenes) roots.insert(roots.end(), scene->roots.begin(), scene->roots.end());
        if (m_DontDestroyScene) {
            roots.insert(roots.end(), m_DontDestroyScene->roots.begin(), m_DontDestroyScene->roots.end());
        }
        for (GameObject* root : roots) TearDownGameObject(root);
    }
    if (!m_GameObjects.empty()) {
        LOG_E("World::Reset: objects kept being created while destroying; freed without callbacks");
        while (!m_GameObjects.empty()) Bury(m_GameObjects.back().get());
    }
}

int World::AddResetListener(std::function<void()> listener) {
    ResetListeners& l = Listeners();
    int token = l.nextToken++;
    l.list.emplace_back(token, std::move(listener));
    return token;
}

void World::RemoveResetListener(int token) {
    std::erase_if(Listeners().list, [token](const auto& entry) { return entry.first == token; });
}

// --- objects

GameObject* World::AdoptGameObject(std::unique_ptr<GameObject> go, SceneData& scene) {
    GameObject* raw = go.get();
    // Must match the object's slot in m_GameObjects; Bury uses it to remove the object without a
    // search.
    raw->m_WorldIndex = m_GameObjects.size();
    m_GameObjects.push_back(std::move(go));
    raw->m_SceneHandle = scene.handle;
    return raw;
}

void World::RegisterBehaviour(Behaviour* behaviour) { m_PendingBehaviours.push_back(behaviour); }

// Recomputes whether the object is active from its own flag and its parent's, and passes a change
// down to components and children. An unchanged result ends the walk there: switching off a parent
// whose child is already inactive by itself leaves that child's subtree alone.
void World::RefreshHierarchy(GameObject* go) {
    bool isParentActive = go->m_Parent ? go->m_Parent->m_IsActiveInHierarchy : true;
    bool want = go->IsAlive() && !go->m_IsTearingDown && go->m_IsActiveSelf && isParentActive;
    if (want == go->m_IsActiveInHierarchy) return;
    go->m_IsActiveInHierarchy = want;
    // Callbacks may change the hierarchy under us: walk snapshots and stop when a
    // nested change has already flipped this object back (it handled the rest).
    std::vector<Component*> components;
    components.reserve(go->m_Components.size());
    for (const auto& c : go->m_Components) components.push_back(c.get());
    for (Component* c : components) {
        if (go->m_IsActiveInHierarchy != want) return;
        // A callback may have destroyed this component or moved it to another object since the
        // snapshot.
        if (c->IsAlive() && c->m_GameObject == go) RefreshComponent(c);
    }
    std::vector<GameObject*> children = go->m_Children;
    for (GameObject* child : children) {
        if (go->m_IsActiveInHierarchy != want) return;
        if (child->IsAlive() && child->m_Parent == go) RefreshHierarchy(child);
    }
}

// Brings a component in line with its flags: Awake once, then OnEnable or OnDisable when the live
// state has to flip. Calling it again without a change runs no callback, so it can follow any
// change of state.
void World::RefreshComponent(Component* c) {
    if (!c->IsAlive()) return;
    NoteHierarchyChanged();  // added, enabled, disabled, (de)activated or on its way out
    GameObject* go = c->m_GameObject;
    // A lambda and not a stored bool, because Awake, OnEnable and OnDisable can change the answer
    // between the places that ask.
    auto isObjectLive = [go, c] { return go->m_IsActiveInHierarchy && !go->m_IsTearingDown && !c->m_IsTearingDown; };
    if (!c->m_IsAwake && isObjectLive()) {
        // Set before the callback, as m_IsLive is below, so a nested refresh does not run the same
        // callback again.
        c->m_IsAwake = true;
        Guarded(c, "Awake", [c] { c->Awake(); });
        if (!c->IsAlive()) return;
    }
    if (!c->m_IsBehaviour) return;
    auto* b = static_cast<Behaviour*>(c);
    bool want = c->m_IsAwake && b->m_IsEnabled && isObjectLive();
    if (want && !b->m_IsLive) {
        b->m_IsLive = true;
        Guarded(b, "OnEnable", [b] { b->OnEnable(); });
        // Queued until the first Start has run; later enables skip it. OnEnable may also have
        // destroyed the behaviour.
        if (b->IsAlive() && !b->m_IsStarted && !b->m_IsStartQueued) {
            b->m_IsStartQueued = true;
            m_StartQueue.emplace_back(b);
        }
    } else if (!want && b->m_IsLive) {
        b->m_IsLive = false;
        Guarded(b, "OnDisable", [b] { b->OnDisable(); });
    }
    // Deactivating the object or destroying the behaviour ends its tasks; disabling does not.
    if (b->m_TaskCount > 0 && !isObjectLive()) m_Tasks->StopAll(b);
}

// Marks and queues without running callbacks; DestroyPass does the rest. Null, dead and already
// dying objects are ignored.
void World::RequestDestroy(Object* obj, float delaySeconds) {
    if (!obj || !obj->IsAlive() || obj->m_IsTearingDown) return;
    auto* component = dynamic_cast<Component*>(obj);
    // A game object has to keep its transform, so this request is refused.
    if (component && component == component->GetGameObject()->GetTransform()) {
        LOG_E("Destroy: the Transform of '{0}' can't be removed; destroy its game object instead",
            component->GetName());
        return;
    }
    // The object is not marked yet, so it goes on updating until the delay has run out.
    if (delaySeconds > 0.f) {
        m_DelayedDestroys.push_back(DelayedDestroy{Ref<Object>(obj), Time::GetTimeAsDouble() + delaySeconds});
        return;
    }
    if (obj->m_IsDestroyRequested) return;
    NoteHierarchyChanged();
    if (component) {
        component->m_IsDestroyRequested = true;
        m_DestroyQueue.emplace_back(obj);
        return;
    }
    // A game object takes its subtree along: none of it updates any more this frame.
    std::vector<GameObject*> subtree;
    CollectSubtree(static_cast<GameObject*>(obj), subtree);
    for (GameObject* go : subtree) {
        // A child destroyed earlier in the frame is already in the queue.
        if (go->m_IsDestroyRequested) continue;
        go->m_IsDestroyRequested = true;
        for (const auto& c : go->m_Components) c->m_IsDestroyRequested = true;
        // Each queued on its own, so a child moved out of the subtree before the
        // end of the frame still goes.
        m_DestroyQueue.emplace_back(go);
    }
}

void World::TearDown(Object* obj) {
    if (auto* go = dynamic_cast<GameObject*>(obj)) {
        TearDownGameObject(go);
    } else if (auto* c = dynamic_cast<Component*>(obj)) {
        if (c == c->GetGameObject()->GetTransform()) {
            RequestDestroy(c, 0.f);  // logs the refusal
            return;
        }
        TearDownComponent(c);
    }
}

// Takes down a whole subtree: marks it, runs OnDisable throughout, then OnDestroy, unlinks the
// root, and buries from the leaves up. The callbacks can thus still reach the rest of the subtree,
// since none of it is buried before they are through.
void World::TearDownGameObject(GameObject* go) {
    if (!go->IsAlive() || go->m_IsTearingDown) return;
    std::vector<GameObject*> subtree;
    CollectSubtree(go, subtree);
    std::erase_if(subtree, [](const GameObject* g) { return g->m_IsTearingDown; });
    for (GameObject* g : subtree) {
        // Marked across the subtree before any callback, so a nested teardown of a member returns
        // at once and RefreshComponent sees the objects as no longer live.
        g->m_IsTearingDown = true;
        g->m_IsDestroyRequested = true;
    }
    // Callbacks may add or remove components, which would invalidate a walk over m_Components
    // itself.
    auto snapshot = [](const GameObject* g) {
        std::vector<Component*> list;
        for (const auto& c : g->m_Components) list.push_back(c.get());
        return list;
    };
    // OnDisable for the whole subtree first (tasks end here), then OnDestroy.
    for (GameObject* g : subtree) {
        for (Component* c : snapshot(g)) {
            if (!c->IsAlive()) continue;
            c->m_IsDestroyRequested = true;
            // With the object marked, this runs OnDisable on live behaviours and stops their
            // tasks, and wakes nothing that was still asleep.
            RefreshComponent(c);
        }
    }
    // Left set during the OnDisable round and lowered before OnDestroy.
    for (GameObject* g : subtree) g->m_IsActiveInHierarchy = false;
    for (GameObject* g : subtree) {
        for (Component* c : snapshot(g)) {
            if (!c->IsAlive() || c->m_IsTearingDown) continue;
            c->m_IsTearingDown = true;
            // A component that was never awake gets no OnDestroy.
            if (c->m_IsAwake) Guarded(c, "OnDestroy", [c] { c->OnDestroy(); });
        }
    }
    // Saved because the link is cut below, while the parent is notified at the end.
    GameObject* parent = go->m_Parent;
    std::erase(go->Siblings(), go);
    go->m_Parent = nullptr;
    // Children added by the callbacks above go the same way, with their own callbacks.
    for (GameObject* g : subtree) {
        // Copied because the nested teardown takes the child out of its parent's list.
        std::vector<GameObject*> children = g->m_Children;
        for (GameObject* child : children) {
            if (child->IsAlive() && !child->m_IsTearingDown) TearDownGameObject(child);
        }
    }
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) Bury(*it);
    // Told last, when its child list no longer holds the object. A parent that is itself going is
    // not told.
    if (parent && parent->IsAlive() && !parent->m_IsTearingDown) NotifyChildrenChanged(parent);
}

// Takes one component off an object that stays: OnDisable, OnDestroy, then out of the component
// list.
void World::TearDownComponent(Component* c) {
    if (!c->IsAlive() || c->m_IsTearingDown) return;
    GameObject* go = c->m_GameObject;
    if (go->m_IsTearingDown) return;  // the object's own teardown handles it
    // Raised before the refresh, which thereby finds the component not live and runs OnDisable.
    c->m_IsTearingDown = true;
    c->m_IsDestroyRequested = true;
    RefreshComponent(c);
    if (c->m_IsAwake) Guarded(c, "OnDestroy", [c] { c->OnDestroy(); });
    // Lowered after OnDestroy, so the component still counts as alive during its last callback.
    c->m_Life->isAlive = false;
    if (c->m_IsBehaviour) {
        auto* b = static_cast<Behaviour*>(c);
        // OnDestroy may have started tasks after the refresh above stopped the earlier ones.
        if (b->m_TaskCount > 0) m_Tasks->StopAll(b);
        m_HasDeadBehaviours = true;
    }
    auto it = std::find_if(go->m_Components.begin(), go->m_Components.end(),
                           [c](const auto& owned) { return owned.get() == c; });
    if (it != go->m_Components.end()) {
        // Ownership moves to m_Dead and the memory stays, because the behaviour lists may still
        // hold the raw pointer.
        m_Dead.push_back(std::move(*it));
        go->m_Components.erase(it);
    }
}

// The final step, without OnDisable or OnDestroy: clears the alive flags, stops tasks, unlinks the
// object and parks it in m_Dead. A repeated call returns at once.
void World::Bury(GameObject* go) {
    if (!go->IsAlive()) return;
    NoteHierarchyChanged();
    for (const auto& c : go->m_Components) {
        c->m_IsTearingDown = true;
        c->m_Life->isAlive = false;
        if (c->m_IsBehaviour) {
            auto* b = static_cast<Behaviour*>(c.get());
            b->m_IsLive = false;
            if (b->m_TaskCount > 0) m_Tasks->StopAll(b);
            m_HasDeadBehaviours = true;
        }
    }
    go->m_IsTearingDown = true;
    go->m_IsActiveInHierarchy = false;
    go->m_Life->isAlive = false;
    if (go->m_Parent) std::erase(go->m_Parent->m_Children, go);
    if (!go->m_Parent) {
        if (SceneData* scene = FindScene(go->m_SceneHandle)) std::erase(scene->roots, go);
    }
    go->m_Parent = nullptr;
    go->m_Children.clear();
    std::size_t index = go->m_WorldIndex;
    if (index < m_GameObjects.size() && m_GameObjects[index].get() == go) {
        std::unique_ptr<GameObject> owned = std::move(m_GameObjects[index]);
        // Fills the gap with the last object and corrects its index: burying slot 1 of 5 moves the
        // object from slot 4 to slot 1. The last object itself needs no move.
        if (index + 1 != m_GameObjects.size()) {
            m_GameObjects[index] = std::move(m_GameObjects.back());
            m_GameObjects[index]->m_WorldIndex = index;
        }
        m_GameObjects.pop_back();
        m_Dead.push_back(std::move(owned));
    }
}

void World::KeepAcrossLoads(GameObject* go) {
    if (!go || !go->IsAlive()) return;
    if (go->m_Parent) {
        LOG_W("DontDestroyOnLoad only works for root objects: '{0}'", go->GetName());
        return;
    }
    SceneData& keep = DontDestroyScene();
    // Already kept, so a second call leaves the order of the roots as it is.
    if (go->m_SceneHandle == keep.handle) return;
    std::erase(go->Siblings(), go);
    go->m_SceneHandle = keep.handle;
    keep.roots.push_back(go);
}

void World::NotifyChildrenChanged(GameObject* parent) {
    std::vector<Ref<Behaviour>> listeners;
    for (const auto& c : parent->m_Components) {
        // Collected by awake, not by enabled, so disabled behaviours hear it too. Refs cover a
        // listener that destroys a later one.
        if (c->m_IsBehaviour && c->m_IsAwake) listeners.emplace_back(static_cast<Behaviour*>(c.get()));
    }
    for (const Ref<Behaviour>& ref : listeners) {
        if (Behaviour* b = ref.Get())
            Guarded(b, "OnTransformChildrenChanged", [b] { b->OnTransformChildrenChanged(); });
    }
}

// Tells the moved object and its descendants, parents first, since the chain above them changed as
// well.
void World::NotifyParentChanged(GameObject* go) {
    std::vector<GameObject*> subtree;
    CollectSubtree(go, subtree);
    std::vector<Ref<Behaviour>> listeners;
    for (GameObject* g : subtree) {
        for (const auto& c : g->m_Components) {
            if (c->m_IsBehaviour && c->m_IsAwake) listeners.emplace_back(static_cast<Behaviour*>(c.get()));
        }
    }
    for (const Ref<Behaviour>& ref : listeners) {
        if (Behaviour* b = ref.Get()) Guarded(b, "OnTransformParentChanged", [b] { b->OnTransformParentChanged(); });
    }
}

// --- scenes

SceneData* World::FindScene(int handle) const {
    for (const auto& scene : m_Scenes) {
        if (scene->handle == handle) return scene.get();
    }
    // The kept scene lives outside m_Scenes, so it is looked up separately; an unknown handle
    // gives null.
    if (m_DontDestroyScene && m_DontDestroyScene->handle == handle) return m_DontDestroyScene.get();
    return nullptr;
}

// Picks the scene for a new object: the one being built, else the active one, else the first
// loaded, else a fresh default. The kept scene is passed over, and the last two choices also
// become the active scene.
SceneData& World::CreationScene() {
    if (m_BuildingScene) return *m_BuildingScene;
    if (SceneData* active = FindScene(m_ActiveSceneHandle); active && active != m_DontDestroyScene.get())
        return *active;
    if (!m_Scenes.empty()) {
        m_ActiveSceneHandle = m_Scenes.front()->handle;
        return *m_Scenes.front();
    }
    SceneData& scene = AddScene(kDefaultSceneName);
    m_ActiveSceneHandle = scene.handle;
    return scene;
}

SceneData& World::DontDestroyScene() {
    // Made on first use, so worlds that keep nothing have no such scene.
    if (!m_DontDestroyScene) {
        m_DontDestroyScene = std::make_unique<SceneData>();
        m_DontDestroyScene->handle = m_NextSceneHandle++;
        m_DontDestroyScene->name = kDontDestroySceneName;
    }
    return *m_DontDestroyScene;
}

SceneData& World::AddScene(std::string name) {
    auto scene = std::make_unique<SceneData>();
    scene->handle = m_NextSceneHandle++;
    scene->name = std::move(name);
    m_Scenes.push_back(std::move(scene));
    // The reference stays valid as m_Scenes grows, because the vector holds pointers to the
    // scenes.
    return *m_Scenes.back();
}

void World::DestroySceneRoots(int handle) {
    SceneData* scene = FindScene(handle);
    if (!scene) return;
    for (int round = 0; round < kMaxResetRounds && !scene->roots.empty(); ++round) {
        // Copied because each teardown removes its root from the scene's own list.
        std::vector<GameObject*> roots = scene->roots;
        for (GameObject* root : roots) TearDownGameObject(root);
    }
    std::vector<GameObject*> stubborn = scene->roots;  // created by OnDestroy after every sweep
    for (GameObject* root : stubborn) {
        std::vector<GameObject*> subtree;
        CollectSubtree(root, subtree);
        // Children before parents, and without callbacks, so nothing new can be created here.
        for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) Bury(*it);
    }
}

// Drops the record and does not touch objects, so the roots have to be destroyed first. If the
// scene was active, CreationScene picks another when next asked.
void World::RemoveScene(int handle) {
    std::erase_if(m_Scenes, [handle](const auto& s) { return s->handle == handle; });
}

// --- finding

void Object::ForEachActiveComponentImpl(bool (*visit)(Object*, void*), void* context) {
    // Walks depth first, a parent's components before its children, with the kept scene last. It
    // iterates the live lists, so visit must not add, remove or move objects or components.
    World& world = World::Get();
    std::vector<SceneData*> scenes;
    for (const auto& scene : world.m_Scenes) scenes.push_back(scene.get());
    if (world.m_DontDestroyScene) scenes.push_back(world.m_DontDestroyScene.get());
    struct Walker {
        bool (*visit)(Object*, void*);
        void* context;
        bool Walk(GameObject* go) const {
            // Ends the branch here, so active flags further down are not looked at.
            if (!go->IsActiveInHierarchy() || go->IsDestroyRequested()) return false;
            for (int i = 0; i < go->GetComponentCount(); ++i) {
                Component* c = go->GetComponentAt(i);
                // True from visit means stop, and it is passed up through the recursion to end the
                // whole search.
                if (c->IsAlive() && !c->IsDestroyRequested() && visit(c, context)) return true;
            }
            for (int i = 0; i < go->GetChildCount(); ++i) {
                if (Walk(go->GetChild(i))) return true;
            }
            return false;
        }
    };
    Walker walker{visit, context};
    for (SceneData* scene : scenes) {
        for (GameObject* root : scene->roots) {
            if (walker.Walk(root)) return;
        }
    }
}

}  // namespace Engine
