#include "engine/render/SkeletonAnimation.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ModelDescriptor.h"
#include "engine/base/Log.h"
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

}  // namespace

const SkeletonAnimationClip* SkeletonDescriptor::FindAnimation(std::string_view animationName) const {
    for (const SkeletonAnimationClip& clip : animations) {
        if (clip.name == animationName) return &clip;
    }
    return nullptr;
}

void SkeletonAnimation::RegisterComponent(ComponentRegistry& registry) {
    registry.Add<SkeletonAnimation>()
        .Property("model", &SkeletonAnimation::GetModel, &SkeletonAnimation::SetModel)
        .Property("timeScale", &SkeletonAnimation::GetTimeScale, &SkeletonAnimation::SetTimeScale);
}

SkeletonDescriptor SkeletonAnimation::FromAsset(const ModelDescriptor& asset) {
    const ModelDescriptor::Data& data = asset.GetData();
    SkeletonDescriptor d;
    d.name = std::string(asset.GetName());
    const Vector3 centre{(0.5f - data.pivot.x) * data.size.x, (0.5f - data.pivot.y) * data.size.y, 0.f};
    d.bounds = Bounds{centre, {data.size.x, data.size.y, 0.f}};
    for (const std::string& bone : data.bones) d.bones.push_back(SkeletonBone{bone, "", centre});
    for (const ModelAnimation& a : data.animations) d.animations.push_back(SkeletonAnimationClip{a.name, a.duration});
    d.defaultAnimation = data.defaultAnimation;
    if (const ModelAnimation* def = asset.FindAnimation(data.defaultAnimation)) d.isDefaultLooping = def->loop;
    return d;
}

void SkeletonAnimation::SetModel(std::shared_ptr<const ModelDescriptor> model) {
    m_Model = std::move(model);
    if (m_Model) SetSkeleton(FromAsset(*m_Model));
}

void SkeletonAnimation::SetSkeleton(const SkeletonDescriptor& descriptor) {
    m_Skeleton = descriptor;
    ClearTracks();
    // A model set by a template before it wakes builds its bones when it wakes.
    if (IsAwake()) RebuildBones();
    if (MeshRenderer* renderer = GetMeshRenderer()) renderer->SetLocalBounds(m_Skeleton.bounds);
    if (!m_Skeleton.defaultAnimation.empty()) SetAnimation(0, m_Skeleton.defaultAnimation, m_Skeleton.isDefaultLooping);
}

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

void SkeletonAnimation::StartEntry(Track& track, Entry entry, float carriedTime) {
    if (track.current) track.current->m_IsCurrent = false;
    track.current = entry;
    entry->m_IsCurrent = true;
    entry->m_TrackTime = carriedTime;
    OnStart(entry);
}

void SkeletonAnimation::Awake() {
    if (m_Bones.empty() && !m_Skeleton.bones.empty()) RebuildBones();
    MeshRenderer* renderer = GetMeshRenderer();
    if (!renderer) renderer = GetGameObject()->AddComponent<MeshRenderer>();
    if (renderer) renderer->SetLocalBounds(m_Skeleton.bounds);
}

void SkeletonAnimation::Update() {
    float dt = Time::GetDeltaTime() * std::max(m_TimeScale, 0.f);
    // Listeners may start animations on other tracks; walk a snapshot of the indices.
    std::vector<int> indices;
    for (const auto& [index, track] : m_Tracks) indices.push_back(index);
    for (int index : indices) AdvanceTrack(index, dt);
}

void SkeletonAnimation::AdvanceTrack(int trackIndex, float deltaSeconds) {
    Track& track = m_Tracks[trackIndex];  // map nodes stay put; tracks are never erased
    Entry entry = track.current;
    if (!entry) return;
    entry->m_TrackTime += deltaSeconds * std::max(entry->m_TimeScale, 0.f);

    float duration = entry->m_Duration;
    int reached;
    if (duration <= 0.f) {
        reached = entry->m_IsLooping ? entry->m_CompletedCount + 1 : 1;
    } else {
        reached = static_cast<int>(std::floor(entry->m_TrackTime / duration));
        if (!entry->m_IsLooping) reached = std::min(reached, 1);
    }
    int toReport = std::min(reached - entry->m_CompletedCount, kMaxCompletionsPerFrame);
    if (reached > entry->m_CompletedCount + toReport) entry->m_CompletedCount = reached - toReport;
    for (int i = 0; i < toReport; ++i) {
        ++entry->m_CompletedCount;
        OnComplete(entry);
        if (track.current != entry) return;  // a listener replaced the animation
    }

    if (track.queue.empty() || entry->m_CompletedCount == 0) return;
    // The next entry follows its delay after the latest completion of this one.
    float lastCompletion = duration * static_cast<float>(entry->m_IsLooping ? entry->m_CompletedCount : 1);
    float sinceCompletion = entry->m_TrackTime - lastCompletion;
    Entry next = track.queue.front();
    if (sinceCompletion < next->m_Delay) return;
    track.queue.pop_front();
    StartEntry(track, next, sinceCompletion - next->m_Delay);
}

void SkeletonAnimation::RebuildBones() {
    for (auto& [name, bone] : m_Bones) {
        if (Transform* t = bone.Get()) Object::Destroy(t->GetGameObject());
    }
    m_Bones.clear();
    for (const SkeletonBone& bone : m_Skeleton.bones) {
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
        go->GetTransform()->SetLocalPosition(bone.position);
        go->SetLayer(GetGameObject()->GetLayer());
        m_Bones[bone.name] = go->GetTransform();
    }
}

}  // namespace Engine
