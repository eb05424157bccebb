#pragma once

#include "engine/base/Event.h"
#include "engine/render/Bounds.h"
#include "engine/render/TrackEntry.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class ComponentRegistry;
class MeshRenderer;
class ModelDescriptor;

// One animation of a model: its name and length.
struct SkeletonAnimationClip {
    std::string name;
    float duration = 0.f;
};

// One bone of a model: a point that effects and hits attach to, placed under its
// parent bone (or the model's root when the parent is empty).
struct SkeletonBone {
    std::string name;
    std::string parent;
    Vector3 position;  // local to the parent
};

// What a model is made of, as its descriptor file gives it.
struct SkeletonDescriptor {
    std::string name;
    std::vector<SkeletonAnimationClip> animations;
    std::vector<SkeletonBone> bones;
    Bounds bounds;                 // the model's box in its local space
    std::string defaultAnimation;  // played when the skeleton is set; empty for none
    bool isDefaultLooping = true;

    [[nodiscard]] const SkeletonAnimationClip* FindAnimation(std::string_view animationName) const;
};

// A stand-in for a skeletal-animation model: no mesh is deformed, but animations
// play by name on numbered tracks with their real lengths on the game clock (times
// the time scale), completions are reported (each loop end too), queued animations
// follow, and every bone is a child transform found by name. A mesh renderer on the
// same object carries the model's bounds and sorting. Owned by its game object;
// main thread only.
class SkeletonAnimation : public Behaviour {
public:
    using Entry = std::shared_ptr<TrackEntry>;

    // --- templates ("model": a model file; "timeScale")
    static void RegisterComponent(ComponentRegistry& registry);
    // A model file as the stand-in plays it: its animations, its box from size and pivot,
    // and its bones (the file names no places for them: each sits at the body's centre).
    [[nodiscard]] static SkeletonDescriptor FromAsset(const ModelDescriptor& asset);

    // --- model
    // Replaces the model: bones are rebuilt as child objects (when it wakes, if it has
    // not yet), the renderer's bounds set, and the default animation (if any) started on track 0.
    void SetSkeleton(const SkeletonDescriptor& descriptor);
    [[nodiscard]] const SkeletonDescriptor& GetSkeleton() const { return m_Skeleton; }
    // The model file it was set from (null when set by hand); setting one sets the skeleton.
    [[nodiscard]] const std::shared_ptr<const ModelDescriptor>& GetModel() const { return m_Model; }
    void SetModel(std::shared_ptr<const ModelDescriptor> model);
    [[nodiscard]] bool HasSkeleton() const { return !m_Skeleton.name.empty() || !m_Skeleton.animations.empty(); }
    [[nodiscard]] const SkeletonAnimationClip* FindAnimation(std::string_view animationName) const {
        return m_Skeleton.FindAnimation(animationName);
    }
    // The transform of a bone, or nullptr when the model has no bone of that name.
    [[nodiscard]] Transform* FindBone(std::string_view boneName) const;
    [[nodiscard]] MeshRenderer* GetMeshRenderer() const;
    // The model's world box (through its mesh renderer).
    [[nodiscard]] Bounds GetBounds() const;

    // --- playback
    [[nodiscard]] float GetTimeScale() const { return m_TimeScale; }
    void SetTimeScale(float scale) { m_TimeScale = scale; }
    // Starts the animation on the track at once, replacing what the track played and
    // queued. An unknown name logs a warning and returns null (the track is unchanged).
    Entry SetAnimation(int trackIndex, std::string_view animationName, bool isLooping);
    // Queues the animation after the last one of the track, starting delay seconds
    // after that one completes; on an empty track it starts at once. Null for an unknown name.
    Entry AddAnimation(int trackIndex, std::string_view animationName, bool isLooping, float delay = 0.f);
    // The entry playing on the track, or null.
    [[nodiscard]] Entry GetCurrent(int trackIndex) const;
    void ClearTrack(int trackIndex);
    void ClearTracks();

    // --- events (the entry that completed; also at each loop end of a looping entry)
    Event<Entry> OnComplete;
    Event<Entry> OnStart;

protected:
    void Awake() override;
    void Update() override;

private:
    struct Track {
        Entry current;
        std::deque<Entry> queue;
    };
    Entry MakeEntry(int trackIndex, std::string_view animationName, bool isLooping, float delay) const;
    void StartEntry(Track& track, Entry entry, float carriedTime);
    void AdvanceTrack(int trackIndex, float deltaSeconds);
    void RebuildBones();

    SkeletonDescriptor m_Skeleton;
    std::shared_ptr<const ModelDescriptor> m_Model;
    float m_TimeScale = 1.f;
    std::map<int, Track> m_Tracks;
    std::map<std::string, Ref<Transform>, std::less<>> m_Bones;  // bone objects are children of this object
};

}  // namespace Engine
