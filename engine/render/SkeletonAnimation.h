#pragma once

#include "engine/base/Event.h"
#include "engine/assets/ModelDescriptor.h"
#include "engine/render/Bounds.h"
#include "engine/render/SkeletonPose.h"
#include "engine/render/TrackEntry.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Sprite.h"

#include <array>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class ComponentRegistry;
class MeshRenderer;

// One animation of a model: its name, length and how it moves the body.
struct SkeletonAnimationClip {
    std::string name;
    float duration = 0.f;
    ModelMotion motion = ModelMotion::kNone;
};

// One bone of a model: a point that effects and hits attach to, placed under its
// parent bone (or the model's root when the parent is empty).
struct SkeletonBone {
    std::string name;
    std::string parent;
    Vector3 position;  // local to the parent, in the setup pose, facing left
};

// What a model is made of, as its descriptor file gives it.
struct SkeletonDescriptor {
    std::string name;
    std::vector<SkeletonAnimationClip> animations;
    std::vector<SkeletonBone> bones;  // parents before their children
    Bounds bounds;                 // the model's box in its local space
    std::string defaultAnimation;  // played when the skeleton is set; empty for none
    bool isDefaultLooping = true;
    // --- look
    Vector2 size;                  // the body's box in world units (card and motion sizes)
    Vector2 pivot{0.5f, 0.f};      // the feet inside that box
    Color color = Color::White();  // of the card drawn without pose pictures
    std::string label;
    std::string skin;              // pose pictures are "<poseAtlas>/<skin>_<animation>"
    std::string poseAtlas;         // empty: no pictures, a card
    Vector2 posePivot{0.5f, 0.f};  // the feet inside a pose picture

    [[nodiscard]] const SkeletonAnimationClip* FindAnimation(std::string_view animationName) const;
};

// What a model looks like this frame, as the window draws it and tests read it.
struct SkeletonDrawItem {
    Sprite sprite;                   // the pose picture; not valid: a card of cardColor with the label
    std::array<Vector3, 4> corners;  // world corners of the picture or card: bottom-left, top-left,
                                     // top-right, bottom-right of the unmirrored picture
    Color color = Color::White();    // tint and alpha (the pose's fade times the material's "_Color")
    Color flash{1.f, 1.f, 1.f, 0.f}; // light added on top: colour, strength in alpha
    Color cardColor = Color::White();
    std::string label;
    std::string animation;           // the animation shown; empty for the setup pose
};

// A stand-in for a skeletal-animation model: no mesh is deformed, but animations
// play by name on numbered tracks with their real lengths on the game clock (times
// the time scale; 0 freezes it), completions are reported (each loop end too),
// queued animations follow, and every bone is a child transform found by name. The
// shown animation (the highest track playing one) moves the body by its motion;
// each update poses the bones with it, so their world positions are right after the
// update. A negative skeleton scale mirrors bones, box and drawing. A mesh renderer
// on the same object carries the model's bounds, sorting and material (without one of
// its own, the model shader's: white "_Color", "_Brightness" 1, a clear "_OverlayColor").
// Owned by its game object; main thread only.
class SkeletonAnimation : public Behaviour {
public:
    using Entry = std::shared_ptr<TrackEntry>;

    // --- templates ("model": a model file; "timeScale"; "scaleX", "scaleY")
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
    // The skin whose pose pictures are drawn (the model's first skin, else its name).
    [[nodiscard]] const std::string& GetSkinName() const { return m_Skeleton.skin; }
    void SetSkin(std::string skinName);

    // --- skeleton scale: -1 across mirrors the model (a hero facing the monsters)
    [[nodiscard]] float GetScaleX() const { return m_Scale.x; }
    void SetScaleX(float scale);
    [[nodiscard]] float GetScaleY() const { return m_Scale.y; }
    void SetScaleY(float scale);
    [[nodiscard]] bool IsMirrored() const { return (m_Scale.x < 0.f) != (m_Scale.y < 0.f); }

    // --- pose
    // Poses the bones for the animations as they stand now (each update does it after
    // advancing them); a bone's world position read after it is current.
    void UpdateWorldTransform();
    // Bones and drawing back to the setup pose until the next update applies the animations.
    void SetToSetupPose();
    void SetBonesToSetupPose();
    // The drawing only: the setup pose's picture, unfaded and unlit.
    void SetSlotsToSetupPose();
    [[nodiscard]] const SkeletonPose& GetPose() const { return m_Pose; }
    // The picture, corners and light of this frame. The mesh renderer's material adds
    // its "_Color" (tint, fade), "_OverlayColor" (a flash of that colour, strength in
    // alpha) and "_Brightness" (above 1 a white flash), as the model shader would.
    [[nodiscard]] SkeletonDrawItem GetDrawItem() const;
    static constexpr std::string_view kOverlayColor = "_OverlayColor";
    static constexpr std::string_view kBrightness = "_Brightness";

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
    // The pose of the highest track that plays something (the setup pose when none does).
    [[nodiscard]] SkeletonPose ComputePose() const;
    // Bone positions and the renderer's box for the present pose and scale.
    void PlaceBones();
    void RefreshBounds();
    // The animation the setup pose shows: the default one, else the first.
    [[nodiscard]] const std::string& SetupAnimation() const;
    [[nodiscard]] const Sprite& PoseSprite(const std::string& animation) const;

    SkeletonDescriptor m_Skeleton;
    std::shared_ptr<const ModelDescriptor> m_Model;
    float m_TimeScale = 1.f;
    Vector2 m_Scale{1.f, 1.f};  // skeleton scale
    SkeletonPose m_Pose;
    std::map<int, Track> m_Tracks;
    std::map<std::string, Ref<Transform>, std::less<>> m_Bones;  // bone objects are children of this object
    mutable std::map<std::string, Sprite, std::less<>> m_PoseSprites;  // by animation; invalid when missing
};

}  // namespace Engine
