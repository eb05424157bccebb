/*
 * Plays named board effects and sounds. An effect goes to the installed player if there is one;
 * otherwise a kept, inactive original is made from its template, a pooled copy is spawned from it,
 * faded out and given back after its lifetime. The player, the originals and their root are shared
 * by all calls through one static object.
 */
#include "game/board/kit/BoardFx.h"

#include "engine/assets/Instantiator.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/effects/EffectPool.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/res/AudioMgr.h"

#include <algorithm>
#include <unordered_map>

namespace Tessan::Core {
namespace {

constexpr float kPlainLifetime = 0.5f;  // an effect without particles shows this long

struct OwnEffects {
    BoardFx::Player player;
    std::unordered_map<std::string, Engine::Ref<Engine::GameObject>> originals;  // inactive, kept across loads
    Engine::Ref<Engine::GameObject> root;
};

OwnEffects& Effects() {
    static OwnEffects effects;
    return effects;
}

// The kept original of an effect template, made on first use (again after a world reset).
Engine::GameObject* OriginalOf(const std::string& name) {
    OwnEffects& effects = Effects();
    // A missing name adds an empty entry here, filled in below. An entry whose object has been
    // destroyed also reads as null, so the original is made again.
    if (Engine::GameObject* original = effects.originals[name].Get()) return original;
    const std::string path = std::string(BoardFx::kEffectFolder) + name;
    if (!Engine::Resources::FileExists(path + ".json")) {
        LOG_E("{0} not found", name);
        return nullptr;
    }
    std::shared_ptr<const Engine::Template> tmpl = Engine::Resources::Load<Engine::Template>(path);
    if (!tmpl) {
        LOG_E("{0} not found", name);
        return nullptr;
    }
    if (!effects.root) {
        Engine::GameObject* root = Engine::GameObject::Create("BoardEffectTemplates");
        // The root is inactive and survives scene loads, so the originals under it neither run nor
        // show and can be reused in later scenes.
        root->SetActive(false);
        Engine::Object::DontDestroyOnLoad(root);
        effects.root = root;
    }
    Engine::Instantiator::Options options;
    options.keepInactive = true;
    Engine::GameObject* original = Engine::Instantiator::Instantiate(*tmpl, effects.root->GetTransform(), options);
    effects.originals[name] = original;
    return original;
}

// The longest of the particle systems decides, so none is cut off early. A delay of 0.2, a
// duration of 1 and a start lifetime of 0.5 give 1.7 seconds.
float LifetimeOf(const Engine::GameObject& copy) {
    float lifetime = 0.f;
    for (const Engine::ParticleSystem* particles : copy.GetComponentsInChildren<Engine::ParticleSystem>()) {
        const Engine::ParticleSystemDescriptor& d = particles->GetDescriptor();
        lifetime = std::max(lifetime, d.startDelay + d.duration + d.startLifetime);
    }
    return lifetime > 0.f ? lifetime : kPlainLifetime;
}

}  // namespace

void BoardFx::SetPlayer(Player player) { Effects().player = std::move(player); }

void BoardFx::PlayPosEffect(const std::string& name, Engine::Vector3 position) {
    if (name.empty()) return;
    if (Effects().player) {
        Effects().player(name, position);
        return;
    }
    PlayOwnEffect(name, position);
}

void BoardFx::PlayOwnEffect(const std::string& name, Engine::Vector3 position) {
    Engine::GameObject* original = OriginalOf(name);
    if (!original) return;
    Engine::GameObject* copy = Engine::EffectPool::Spawn(original, position, Engine::Quaternion::Identity());
    if (!copy) return;
    const float lifetime = LifetimeOf(*copy);
    for (Engine::SpriteRenderer* sprite : copy->GetComponentsInChildren<Engine::SpriteRenderer>()) {
        Engine::Color color = sprite->GetColor();
        // A reused copy may still be at zero alpha from its last fade, so it is made opaque before
        // fading again.
        color.a = 1.f;
        sprite->SetColor(color);
        Engine::RenderTweens::Fade(sprite, 0.f, lifetime);
    }
    // The delayed call holds a Ref, not a raw pointer, because the copy may be destroyed before
    // the call runs. The IsSpawned test covers a copy that has already been given back.
    Engine::Ref<Engine::GameObject> handle(copy);
    Engine::Tweens::DelayedCall(lifetime, [handle] {
        if (Engine::GameObject* live = handle.Get(); live && Engine::EffectPool::IsSpawned(live)) {
            Engine::EffectPool::Despawn(live);
        }
    });
}

void BoardFx::PlaySound(const std::string& name) {
    // Without an audio manager the sound is skipped.
    if (Halvern::AudioMgr* audio = Halvern::AudioMgr::S()) audio->PlaySound(name);
}

void BoardFx::PlaySoundSingleton(const std::string& name, bool replace) {
    if (Halvern::AudioMgr* audio = Halvern::AudioMgr::S()) audio->PlaySoundSingleton(name, replace);
}

}  // namespace Tessan::Core
