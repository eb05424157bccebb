/*
 * Plays a model's named animations on numbered tracks and turns the result into bone positions and
 * a drawable picture or card. A descriptor, built by hand or from a model file, is installed by
 * SetSkeleton, which resets the tracks and starts the default animation. Each Update advances the
 * tracks, reporting starts and completions to listeners, and only then computes one pose from the
 * highest playing track and places the bones with it. GetDrawItem later combines that stored pose
 * with the skeleton scale, the object's transform and the mesh renderer's material.
 */
#include "engine/render/SkeletonAnimation.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ModelDescriptor.h"
#include "engine/assets/SpriteSet.h"
#include "engine/base/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// A frame far longer than an animation reports at most this many loop ends.
constexpr int kMaxCompletionsPerFrame = 16;

// What a model's renderer draws with until it is given another material: the model
// shader's starting values, so that a fade or a flash tweens from white and unlit.
// Shared; a renderer that changes it takes its own copy.
const std::shared_ptr<Material>& ModelMaterial() {
    static const std::shared_ptr<Material> material = [] {
        auto m = std::make_shared<Material>("Skeleton", "SkeletonModel");
        m->SetMainColor(Color::White());
        m->SetFloat(SkeletonAnimation::kBrightness, 1.f);
        m->SetVector(SkeletonAnimation::kOverlayColor, {1.f, 1.f, 1.f, 0.f});
        return m;
    }();
    return material;
}

}  // namespace

// The first clip of that name wins. The pointer aims into animations, so it must not be kept once
// that list changes or the skeleton is replaced.
const SkeletonAnimationClip* SkeletonDescriptor::FindAnimation(std::string_view animationName) const {
    for (const SkeletonAnimationClip& clip : animations) {
        if (clip.name == animationName) return &clip;
    }
    return nullptr;
}

void SkeletonAnimation::RegisterComponent(ComponentRegistry& registry) {
    registry.Add<SkeletonAnimation>()
        .Property("model", &SkeletonAnimation::GetModel, &SkeletonAnimation::SetModel)
        .Property("timeScale", &SkeletonAnimation::GetTimeScale, &SkeletonAnimation::SetTimeScale)
        .Property("scaleX", &SkeletonAnimation::GetScaleX, &SkeletonAnimation::SetScaleX)
        .Property("scaleY", &SkeletonAnimation::GetScaleY, &SkeletonAnimation::SetScaleY);
}

SkeletonDescriptor SkeletonAnimation::FromAsset(const ModelDescriptor& asset) {
    const ModelDescriptor::Data& data = asset.GetData();
    SkeletonDescriptor d;
    d.name = std::string(asset.GetName());
    // The model's origin is its pivot, so the centre is measured from there: size (2, 3) with
    // pivot (0.5, 0) gives (0, 1.5).
    const Vector3 centre{(0.5f - data.pivot.x) * data.size.x, (0.5f - data.pivot.y) * data.size.y, 0.f};
    d.bounds = Bounds{centre, {data.size.x, data.size.y, 0.f}};
    d.size = data.size;
    d.pivot = data.pivot;
    d.color = data.color;
    d.label = data.label;
    d.skin = data.skins.empty() ? d.name : data.skins.front();
    d.poseAtlas = data.poseAtlas;
    d.posePivot = data.posePivot;
    // Bones the file places sit where it says, the others at the body's centre; parents
    // come first so that each bone finds its parent built (the file holds no loops).
    std::vector<SkeletonBone> pending;
    for (const std::string& bone : data.bones) {
        auto setup = std::find_if(data.boneSetup.begin(), data.boneSetup.end(),
                                  [&bone](const ModelBoneSetup& b) { return b.name == bone; });
        if (setup == data.boneSetup.end()) {
            pending.push_back(SkeletonBone{bone, "", centre});
        } else {
            pending.push_back(SkeletonBone{bone, setup->parent, {setup->position.x, setup->position.y, 0.f}});
        }
    }
    // Each pass moves one bone over, so the loop ends even if a parent never turns up. For a hand
    // under an arm, listed hand first, the arm is moved first and the hand on the next pass.
    while (!pending.empty()) {
        auto ready = std::find_if(pending.begin(), pending.end(), [&d](const SkeletonBone& b) {
            return b.parent.empty() || std::any_of(d.bones.begin(), d.bones.end(),
                                                   [&b](const SkeletonBone& built) { return built.name == b.parent; });
        });
        if (ready == pending.end()) ready = pending.begin();  // a broken chain: building it warns
        d.bones.push_back(*ready);
        pending.erase(ready);
    }
    for (const ModelAnimation& a : data.animations) {
        d.animations.push_back(SkeletonAnimationClip{a.name, a.duration, a.motion});
    }
    d.defaultAnimation = data.defaultAnimation;
    // Without a matching default animation the flag keeps its starting value, true.
    if (const ModelAnimation* def = asset.FindAnimation(data.defaultAnimation)) d.isDefaultLooping = def->loop;
    return d;
}

void SkeletonAnimation::SetModel(std::shared_ptr<const ModelDescriptor> model) {
    m_Model = std::move(model);
    // Null only drops the model file; the skeleton set before stays in use.
    if (m_Model) SetSkeleton(FromAsset(*m_Model));
}

// The order matters. The new descriptor goes in first because the bones, the bounds and the lookup
// in SetAnimation all read m_Skeleton. Pictures and tracks of the old model are dropped before
// anything new starts, and the last call poses the model at once instead of at the next update.
// OnStart listeners can run inside this call.
void SkeletonAnimation::SetSkeleton(const SkeletonDescriptor& descriptor) {
    m_Skeleton = descriptor;
    m_PoseSprites.clear();
    ClearTracks();
    // A model set by a template before it wakes builds its bones when it wakes.
    if (IsAwake()) RebuildBones();
    RefreshBounds();
    if (!m_Skeleton.defaultAnimation.empty()) SetAnimation(0, m_Skeleton.defaultAnimation, m_Skeleton.isDefaultLooping);
    UpdateWorldTransform();
}

void SkeletonAnimation::SetSkin(std::string skinName) {
    m_Skeleton.skin = std::move(skinName);
    // The pictures are cached by animation name alone, so those of the old skin would otherwise go
    // on being drawn.
    m_PoseSprites.clear();
}

void SkeletonAnimation::SetScaleX(float scale) {
    m_Scale.x = scale;
    PlaceBones();
    RefreshBounds();
}

void SkeletonAnimation::SetScaleY(float scale) {
    m_Scale.y = scale;
    PlaceBones();
    RefreshBounds();
}

void SkeletonAnimation::RefreshBounds() {
    MeshRenderer* renderer = GetMeshRenderer();
    // There may be no renderer before Awake, which adds one and calls this again.
    if (!renderer) return;
    const Bounds& b = m_Skeleton.bounds;
    // Mirroring moves the centre across but must not make the size negative: at scale x -1, a
    // centre x of 0.3 and width 2 become -0.3 and 2.
    renderer->SetLocalBounds(Bounds{{b.center.x * m_Scale.x, b.center.y * m_Scale.y, b.center.z},
                                    {b.size.x * std::fabs(m_Scale.x), b.size.y * std::fabs(m_Scale.y), b.size.z}});
}

void SkeletonAnimation::UpdateWorldTransform() {
    m_Pose = ComputePose();
    PlaceBones();
}

void SkeletonAnimation::SetToSetupPose() {
    m_Pose = SkeletonPose{};
    PlaceBones();
}

// Undoes only the part of the pose that moves bones; the shown animation, fade and flash stay.
// SetSlotsToSetupPose is the other half and moves no bone, so it needs no PlaceBones.
void SkeletonAnimation::SetBonesToSetupPose() {
    m_Pose.offset = Vector2::Zero();
    m_Pose.stretchY = 1.f;
    PlaceBones();
}

void SkeletonAnimation::SetSlotsToSetupPose() {
    m_Pose.animation.clear();
    m_Pose.alpha = 1.f;
    m_Pose.flash = 0.f;
}

SkeletonPose SkeletonAnimation::ComputePose() const {
    // The map is ordered by index, so walking it backwards meets the highest track first. An entry
    // that has finished without looping stays current until it is replaced or cleared, and so goes
    // on hiding the lower tracks.
    for (auto it = m_Tracks.rbegin(); it != m_Tracks.rend(); ++it) {
        const Entry& entry = it->second.current;
        if (!entry) continue;
        const SkeletonAnimationClip* clip = FindAnimation(entry->GetAnimationName());
        const float duration = entry->GetAnimationDuration();
        // An animation without length counts as finished, which also avoids a division by zero.
        float progress = 1.f;
        if (duration > 0.f) {
            // A loop that just completed shows its end, not its start again, until time moves on.
            const float time = entry->GetAnimationTime();
            progress = time / duration;
            if (entry->IsLooping() && time <= 0.f && entry->GetCompletedCount() > 0) progress = 1.f;
        }
        return SkeletonPose::Of(entry->GetAnimationName(), clip ? clip->motion : ModelMotion::kNone, progress,
                                m_Skeleton.size);
    }
    return SkeletonPose{};
}

void SkeletonAnimation::PlaceBones() {
    for (const SkeletonBone& bone : m_Skeleton.bones) {
        auto it = m_Bones.find(bone.name);
        // Bones that are not built yet, as before waking, or whose object is gone are skipped.
        if (it == m_Bones.end()) continue;
        Transform* t = it->second.Get();
        if (!t) continue;
        // The body moves as a whole from the feet: bones on the root carry the offset,
        // their children follow through the hierarchy.
        const bool isOnRoot = t->GetParent() == GetTransform();
        // Positions are always worked out from the setup pose, so repeated calls do not add up. A
        // root bone at (0.5, 2) with stretch 0.5, offset (1, 0) and scale (-1, 1) becomes (0.5,
        // 1), then (1.5, 1), and lands at (-1.5, 1).
        Vector2 p{bone.position.x, bone.position.y * m_Pose.stretchY};
        if (isOnRoot) p = p + m_Pose.offset;
        t->SetLocalPosition({p.x * m_Scale.x, p.y * m_Scale.y, bone.position.z});
    }
}

const std::string& SkeletonAnimation::SetupAnimation() const {
    if (!m_Skeleton.defaultAnimation.empty() || m_Skeleton.animations.empty()) return m_Skeleton.defaultAnimation;
    return m_Skeleton.animations.front().name;
}

// Looks a picture up once per animation and keeps the outcome, failures included, so a missing
// picture warns once and not on each draw. SetSkin and SetSkeleton empty the cache, which ends the
// life of returned references.
const Sprite& SkeletonAnimation::PoseSprite(const std::string& animation) const {
    auto it = m_PoseSprites.find(animation);
    if (it != m_PoseSprites.end()) return it->second;
    Sprite sprite;
    if (!m_Skeleton.poseAtlas.empty() && !animation.empty()) {
        // Atlas "Heroes", skin "knight" and animation "idle" give "Heroes/knight_idle".
        const std::string name = m_Skeleton.poseAtlas + "/" + m_Skeleton.skin + "_" + animation;
        sprite = SpriteSet::FindSprite(name);
        if (!sprite.IsValid()) {
            LOG_W("SkeletonAnimation: '{0}' has no pose picture '{1}'; it is drawn as a card", GetName(), name);
        }
    }
    return m_PoseSprites.emplace(animation, std::move(sprite)).first->second;
}

SkeletonDrawItem SkeletonAnimation::GetDrawItem() const {
    SkeletonDrawItem item;
    item.animation = m_Pose.animation;
    item.label = m_Skeleton.label.empty() ? m_Skeleton.name : m_Skeleton.label;
    item.cardColor = m_Skeleton.color;
    item.sprite = PoseSprite(m_Pose.animation.empty() ? SetupAnimation() : m_Pose.animation);

    Rect local;
    if (item.sprite.IsValid()) {
        // Pictures are sized by their own pixels and not by the body's box: 200 by 300 pixels at
        // 100 per unit make 2 by 3 units, and pose pivot (0.5, 0) puts x from -1 to 1 and y from 0
        // to 3. The lower limit keeps a zero pixelsPerUnit from dividing by zero.
        const float unit = std::max(item.sprite.pixelsPerUnit, 1e-4f);
        const Vector2 size{item.sprite.size.x / unit, item.sprite.size.y / unit};
        local = {-m_Skeleton.posePivot.x * size.x, -m_Skeleton.posePivot.y * size.y, size.x, size.y};
    } else {
        const Vector2 size = m_Skeleton.size;
        local = {-m_Skeleton.pivot.x * size.x, -m_Skeleton.pivot.y * size.y, size.x, size.y};
    }
    // The order of the corners is fixed before any mirroring. A negative scale moves the points
    // but not their indices, and that is what flips the picture.
    const Vector2 corners[4] = {{local.xMin(), local.yMin()}, {local.xMin(), local.yMax()}, {local.xMax(), local.yMax()},
                                {local.xMax(), local.yMin()}};
    const Transform* transform = GetTransform();
    for (int i = 0; i < 4; ++i) {
        // The pose works in the model's unscaled space, so it comes before the skeleton scale, and
        // the object's transform comes last. PlaceBones keeps the same order, so bones and picture
        // stay together.
        const Vector2 posed = m_Pose.Apply(corners[i]);
        item.corners[static_cast<std::size_t>(i)] =
            transform->TransformPoint({posed.x * m_Scale.x, posed.y * m_Scale.y, 0.f});
    }

    // The look the material gives (a fade of its colour, a flash of its overlay or brightness).
    Color tint = Color::White();
    // The sources of light do not add up; the strongest sets the strength. A pose flash of 0.3, an
    // overlay alpha of 0.6 and a brightness of 1.5, which counts as 0.5, give 0.6 in the overlay's
    // colour.
    float flash = m_Pose.flash;
    Color flashColor = Color::White();
    const MeshRenderer* renderer = GetMeshRenderer();
    if (const Material* material = renderer ? renderer->GetSharedMaterial().get() : nullptr) {
        if (material->HasProperty(Material::kMainColor)) tint = material->GetMainColor();
        if (material->HasProperty(kOverlayColor)) {
            const Vector4 overlay = material->GetVector(kOverlayColor);
            if (overlay.w > flash) flashColor = {overlay.x, overlay.y, overlay.z, 1.f};
            flash = std::max(flash, overlay.w);
        }
        if (material->HasProperty(kBrightness)) flash = std::max(flash, material->GetFloat(kBrightness) - 1.f);
    }
    item.color = {tint.r, tint.g, tint.b, tint.a * m_Pose.alpha};
    item.flash = {flashColor.r, flashColor.g, flashColor.b, std::clamp(flash, 0.f, 1.f)};
    return item;
}

// Gives null for every name until the bones are built. A rebuild destroys the bone objects, so
// look a bone up again after the skeleton changes.
Transform* SkeletonAnimation::FindBone(std::string_view boneName) const {
    auto it = m_Bones.find(boneName);
    return it == m_Bones.end() ? nullptr : it->second.Get();
}

MeshRenderer* SkeletonAnimation::GetMeshRenderer() const { return GetComponent<MeshRenderer>(); }

Bounds SkeletonAnimation::GetBounds() const {
    MeshRenderer* renderer = GetMeshRenderer();
    return renderer ? renderer->GetBounds() : Bounds{GetTransform()->GetPosition(), Vector3::Zero()};
}

SkeletonAnimation::Entry SkeletonAnimation::MakeEntry(int trackIndex, std::string_view animationName, bool isLooping,
                                                      float delay) const {
    const SkeletonAnimationClip* clip = FindAnimation(animationName);
    if (!clip) {
        LOG_W("SkeletonAnimation: '{0}' has no animation '{1}'", GetName(), animationName);
        return nullptr;
    }
    return std::make_shared<TrackEntry>(trackIndex, clip->name, clip->duration, isLooping, delay);
}

SkeletonAnimation::Entry SkeletonAnimation::SetAnimation(int trackIndex, std::string_view animationName,
                                                         bool isLooping) {
    // The entry is made before the track is touched, so an unknown name leaves what is playing and
    // queued alone. The replaced entry gets no OnComplete.
    Entry entry = MakeEntry(trackIndex, animationName, isLooping, 0.f);
    if (!entry) return nullptr;
    Track& track = m_Tracks[trackIndex];
    track.queue.clear();
    StartEntry(track, entry, 0.f);
    return entry;
}

SkeletonAnimation::Entry SkeletonAnimation::AddAnimation(int trackIndex, std::string_view animationName,
                                                         bool isLooping, float delay) {
    Entry entry = MakeEntry(trackIndex, animationName, isLooping, delay);
    if (!entry) return nullptr;
    Track& track = m_Tracks[trackIndex];
    // Only a track with nothing current starts the entry here, and then the delay is not used. An
    // entry that has finished still counts as current, so the new one is queued and AdvanceTrack
    // starts it.
    if (!track.current && track.queue.empty()) {
        StartEntry(track, entry, 0.f);
    } else {
        track.queue.push_back(entry);
    }
    return entry;
}

SkeletonAnimation::Entry SkeletonAnimation::GetCurrent(int trackIndex) const {
    auto it = m_Tracks.find(trackIndex);
    return it == m_Tracks.end() ? nullptr : it->second.current;
}

// Empties the track but leaves it in the map, because AdvanceTrack may hold a reference to it
// while a listener calls this. Neither event is raised.
void SkeletonAnimation::ClearTrack(int trackIndex) {
    auto it = m_Tracks.find(trackIndex);
    if (it == m_Tracks.end()) return;
    if (it->second.current) it->second.current->m_IsCurrent = false;
    it->second.current.reset();
    it->second.queue.clear();
}

void SkeletonAnimation::ClearTracks() {
    for (auto& [index, track] : m_Tracks) ClearTrack(index);
}

// All state is in place before OnStart, so a listener sees the new entry as current and may
// replace it at once. The entry is taken by value, which keeps it alive through the call even if
// the track drops it.
void SkeletonAnimation::StartEntry(Track& track, Entry entry, float carriedTime) {
    if (track.current) track.current->m_IsCurrent = false;
    track.current = entry;
    entry->m_IsCurrent = true;
    entry->m_TrackTime = carriedTime;
    OnStart(entry);
}

void SkeletonAnimation::Awake() {
    // Builds the bones of a skeleton that was set before waking; bones that already exist are
    // kept.
    if (m_Bones.empty() && !m_Skeleton.bones.empty()) RebuildBones();
    MeshRenderer* renderer = GetMeshRenderer();
    if (!renderer) renderer = GetGameObject()->AddComponent<MeshRenderer>();
    // A material chosen beforehand is kept. The default one is shared between models, so changes
    // for a single model belong on the renderer's own copy from GetMaterial.
    if (renderer && !renderer->GetSharedMaterial()) renderer->SetSharedMaterial(ModelMaterial());
    RefreshBounds();
}

void SkeletonAnimation::Update() {
    // A negative time scale counts as 0, so animations never run backwards.
    float dt = Time::GetDeltaTime() * std::max(m_TimeScale, 0.f);
    // Listeners may start animations on other tracks; walk a snapshot of the indices.
    std::vector<int> indices;
    for (const auto& [index, track] : m_Tracks) indices.push_back(index);
    for (int index : indices) AdvanceTrack(index, dt);
    // Posing comes after all tracks have moved, so it includes animations that listeners started
    // during this update.
    UpdateWorldTransform();
}

// Moves one track on by deltaSeconds, reports the completions passed on the way, then starts the
// next queued entry if it is due. At most one queued entry starts per call.
void SkeletonAnimation::AdvanceTrack(int trackIndex, float deltaSeconds) {
    Track& track = m_Tracks[trackIndex];  // map nodes stay put; tracks are never erased
    // This copy keeps the entry alive when a listener replaces it or clears the track.
    Entry entry = track.current;
    if (!entry) return;
    entry->m_TrackTime += deltaSeconds * std::max(entry->m_TimeScale, 0.f);

    float duration = entry->m_Duration;
    int reached;
    if (duration <= 0.f) {
        // Without a length there is nothing to divide by: a looping entry completes once per
        // update, any other just once.
        reached = entry->m_IsLooping ? entry->m_CompletedCount + 1 : 1;
    } else {
        // Counts the ends passed since the entry began: at track time 1.7 with length 0.5 that is
        // 3, so with 1 already reported, 2 remain. An entry that does not loop has a single end.
        reached = static_cast<int>(std::floor(entry->m_TrackTime / duration));
        if (!entry->m_IsLooping) reached = std::min(reached, 1);
    }
    int toReport = std::min(reached - entry->m_CompletedCount, kMaxCompletionsPerFrame);
    // Completions over the limit are counted but not reported. With 40 reached and none counted,
    // the count jumps to 24 and the loop below reports the last 16, ending at 40.
    if (reached > entry->m_CompletedCount + toReport) entry->m_CompletedCount = reached - toReport;
    for (int i = 0; i < toReport; ++i) {
        // Counted before the event, so a listener reads a number that includes this completion.
        ++entry->m_CompletedCount;
        OnComplete(entry);
        if (track.current != entry) return;  // a listener replaced the animation
    }

    // A queued entry waits for at least one completion; a looping entry gives way after a finished
    // loop and is not cut off in the middle.
    if (track.queue.empty() || entry->m_CompletedCount == 0) return;
    // The next entry follows its delay after the latest completion of this one.
    float lastCompletion = duration * static_cast<float>(entry->m_IsLooping ? entry->m_CompletedCount : 1);
    float sinceCompletion = entry->m_TrackTime - lastCompletion;
    Entry next = track.queue.front();
    if (sinceCompletion < next->m_Delay) return;
    track.queue.pop_front();
    // The time past the due moment is carried over so that long frames cause no drift. With length
    // 1, track time 1.3 and delay 0.2, the next entry starts at 0.1.
    StartEntry(track, next, sinceCompletion - next->m_Delay);
}

void SkeletonAnimation::RebuildBones() {
    for (auto& [name, bone] : m_Bones) {
        if (Transform* t = bone.Get()) Object::Destroy(t->GetGameObject());
    }
    // Cleared first so that FindBone below can find only bones of the new skeleton.
    m_Bones.clear();
    for (const SkeletonBone& bone : m_Skeleton.bones) {
        // Bones hang on this object unless their parent is already built, so a descriptor made by
        // hand must list parents before children. A bone whose parent is not found stays on the
        // root.
        Transform* parent = GetTransform();
        if (!bone.parent.empty()) {
            if (Transform* found = FindBone(bone.parent)) {
                parent = found;
            } else {
                LOG_W("SkeletonAnimation: bone '{0}' of '{1}' names the unknown parent '{2}'",
                    bone.name, m_Skeleton.name, bone.parent);
            }
        }
        GameObject* go = GameObject::Create(bone.name, parent);
        // Bones take over the layer this object has now; a later change of it is not passed on
        // here.
        go->SetLayer(GetGameObject()->GetLayer());
        m_Bones[bone.name] = go->GetTransform();
    }
    // The new objects get their positions only here, from the present pose and scale.
    PlaceBones();
}

}  // namespace Engine
