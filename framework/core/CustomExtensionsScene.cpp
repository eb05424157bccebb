// The CustomExtensions helpers on physics bodies, animations, renderers and render
// targets (the rest is in CustomExtensions.cpp).
#include "framework/core/CustomExtensions.h"

#include "engine/input/BoxCollider2D.h"
#include "engine/render/Animation.h"
#include "engine/render/Animator.h"
#include "engine/render/Renderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Transform.h"
#include "framework/core/Log.h"

namespace Halvern {
namespace {

constexpr std::string_view kStayKinematicTag = "StayKinematic";

// Shared walk of the physics setters below. The false argument leaves out components on inactive
// objects, so a part that is switched off keeps its old setting and needs another call once it is
// active.
template <class T, class Fn>
void ForEachActive(Engine::GameObject& object, Fn fn) {
    for (T* component : object.GetComponentsInChildren<T>(false)) fn(*component);
}

}  // namespace

// --- physics

void CustomExtensions::SetRigidBodiesKinematic(Engine::GameObject& object, bool state) {
    ForEachActive<Engine::Rigidbody>(object, [state](Engine::Rigidbody& body) {
        // With state true the tag makes no difference. With state false a tagged body still gets
        // false || true = true, so releasing a whole hierarchy leaves those bodies kinematic.
        body.SetKinematic(state || body.GetGameObject()->CompareTag(kStayKinematicTag));
    });
}

void CustomExtensions::SetColliderEnable(Engine::GameObject& object, bool state) {
    // The walk asks for BoxCollider2D, so colliders of unrelated types keep their enabled flag.
    ForEachActive<Engine::BoxCollider2D>(object, [state](Engine::BoxCollider2D& collider) { collider.SetEnabled(state); });
}

void CustomExtensions::AddRigidBodiesForce(Engine::GameObject& object, Engine::Vector3 force, Engine::ForceMode mode) {
    // Each body gets the full force, not a share of it: a force of 10 on an object with three
    // active bodies adds up to 30.
    ForEachActive<Engine::Rigidbody>(object, [force, mode](Engine::Rigidbody& body) { body.AddForce(force, mode); });
}

void CustomExtensions::SetRigidBodiesDrag(Engine::GameObject& object, float drag) {
    ForEachActive<Engine::Rigidbody>(object, [drag](Engine::Rigidbody& body) { body.SetDrag(drag); });
}

void CustomExtensions::SetRigidBodiesAngularDrag(Engine::GameObject& object, float angularDrag) {
    ForEachActive<Engine::Rigidbody>(object, [angularDrag](Engine::Rigidbody& body) { body.SetAngularDrag(angularDrag); });
}

// --- animations

void CustomExtensions::SampleAnim(Engine::Animator& animator, std::string_view stateName, float normalizedTime,
                                  int layer) {
    // An earlier call leaves the animator in playback mode, so that mode is ended before Play
    // selects the new state and entered again afterwards to hold it.
    animator.StopPlayback();
    animator.Play(stateName, layer, normalizedTime);
    animator.StartPlayback();
}

void CustomExtensions::SampleAnim(Engine::Animation& animation, std::string_view stateName, float normalizedTime) {
    // This return also guards the GetState result below, which is used without a null check.
    if (!animation.Play(stateName)) return;  // the animation warned
    Engine::AnimationState* state = animation.GetState(stateName);
    state->SetSpeed(1.f);
    state->SetNormalizedTime(normalizedTime);
    // The state is left at speed 0 so that it stays at normalizedTime; PlayAnim is the call that
    // sets it moving again.
    state->SetSpeed(0.f);
}

void CustomExtensions::PlayAnim(Engine::Animation& animation, std::string_view stateName) {
    if (!animation.Play(stateName)) return;
    // SampleAnim may have left this state at speed 0; without the reset the clip would start but
    // stay on one frame.
    animation.GetState(stateName)->SetSpeed(1.f);
}

void CustomExtensions::AddAnimationEventAndPlay(Engine::Animation& animation, std::string_view clipName,
                                                const std::string& evnetFunction) {
    Engine::AnimationClip* clip = animation.GetClip(clipName);
    if (clip == nullptr) {
        Log::w("AddAnimationEventAndPlay: {0} has no clip {1}", animation.GetName(), clipName);
        return;
    }
    // A clip 1.5 seconds long gets its event at 1.5. Nothing here looks for an event added
    // earlier, so repeated calls request the same event again.
    clip->AddEvent({clip->GetLength(), evnetFunction});
}

// --- renderers and render targets

Engine::Vector3 CustomExtensions::GetMeshSize(const Engine::GameObject& object) {
    const Engine::Renderer* renderer = object.GetComponent<Engine::Renderer>();
    return renderer ? renderer->GetBounds().size : Engine::Vector3::Zero();
}

Engine::Vector3 CustomExtensions::GetMeshCenter(const Engine::GameObject& object) {
    Engine::Vector3 sum;
    int count = 0;
    for (const Engine::Renderer* renderer : object.GetComponentsInChildren<Engine::Renderer>(false)) {
        // The false above drops inactive objects; this check also drops renderers that are
        // disabled on an active object.
        if (!renderer->IsActiveAndEnabled()) continue;
        // Each centre has the same weight, whatever the renderer's size. Centres at x 0, 0 and 6
        // give 2, not the 3 that the middle of their range would be.
        sum += renderer->GetBounds().center;
        ++count;
    }
    // Nothing drawn: the object's own place is its centre (a mean of nothing has none).
    if (count == 0) return object.GetTransform()->GetPosition();
    return sum / static_cast<float>(count);
}

std::unique_ptr<Engine::Texture2D> CustomExtensions::toTexture2D(const std::shared_ptr<Engine::RenderTexture>& rTex,
                                                                 int size) {
    if (!rTex) {
        Log::w("toTexture2D: no render texture");
        return nullptr;
    }
    auto texture = std::make_unique<Engine::Texture2D>(size, size, Engine::TextureFormat::kRGBA32, false);
    // The shared pointer keeps the earlier target alive while another one is active. It may be
    // null, and is then passed back as null.
    const std::shared_ptr<Engine::RenderTexture> previous = Engine::RenderTexture::GetActive();
    // ReadPixels takes its pixels from the active target, so rTex has to be active before the
    // read.
    Engine::RenderTexture::SetActive(rTex);
    texture->ReadPixels(Engine::Rect{0.f, 0.f, static_cast<float>(rTex->GetWidth()), static_cast<float>(rTex->GetHeight())},
                        0, 0);
    texture->Apply();
    Engine::RenderTexture::SetActive(previous);
    return texture;
}

}  // namespace Halvern
