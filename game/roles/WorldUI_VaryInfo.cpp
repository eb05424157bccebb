/*
 * Plays a short popup for a number or a word and returns it to the pool when its fade completes.
 * Each Show first resets scales and running tweens, then sets text and colour, then picks the
 * motion: negative counts jump sideways, other counts and words rise. The tween callbacks hold a
 * Ref to the popup, because they run after Show has returned. Both motions end in Hide, which
 * tells the panel before despawning.
 */
#include "game/roles/WorldUI_VaryInfo.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/base/Format.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/Text.h"
#include "framework/core/Helper.h"
#include "framework/core/RandomHelper.h"
#include "game/roles/WorldUIPanel.h"

namespace Fenmark::Game {

namespace {
constexpr const char* kStrongColor = "E436EA";
constexpr const char* kWeakColor = "6398D4";
constexpr const char* kHitColor = "C00200";
constexpr const char* kHealColor = "36E54B";
constexpr const char* kWordColor = "6F246A";
constexpr float kStrongTextScale = 1.2f;
constexpr float kWeakTextScale = 0.9f;
constexpr float kPopTime = 0.3f;
// Goes on the popup's own transform, while the two text scales above go on the text's transform,
// so a strong critical hit uses both 1.2 and 1.5.
constexpr float kCritScale = 1.5f;
constexpr float kJumpFadeDelay = 0.4f;
constexpr float kJumpFadeTime = 0.4f;
constexpr float kJumpTime = 0.4f;
constexpr float kRiseFadeTime = 1.f;
constexpr float kRiseDistance = 10.f;
}  // namespace

void WorldUI_VaryInfo::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<WorldUI_VaryInfo>().Field("m_TxtValue", &WorldUI_VaryInfo::m_TxtValue);
}

void WorldUI_VaryInfo::OnEnable() { GetTransform()->SetLocalScale(Engine::Vector3(0.f, 0.f, 0.f)); }

// Kills by both targets, since scale and movement run on the popup and the fade on the text. A
// fade surviving from the last use would call Hide on the new showing. The text scale goes back to
// 1 because only the hit branch of Show sets another.
void WorldUI_VaryInfo::ResetLook() {
    GetTransform()->SetLocalScale(Engine::Vector3(0.f, 0.f, 0.f));
    Engine::Tweens::Kill(GetTransform());
    if (Engine::Text* text = m_TxtValue.Get()) {
        Engine::Tweens::Kill(text);
        text->GetTransform()->SetLocalScale(Engine::Vector3(1.f, 1.f, 1.f));
    }
}

void WorldUI_VaryInfo::Show(int count, int attrIndex, bool isCrit) {
    ResetLook();
    Engine::Text* text = m_TxtValue.Get();
    if (count < 0) {
        std::string value = Engine::Format("{0}", count);
        const char* color = kHitColor;
        float textScale = 1.f;
        // -1 picks the strong look, 1 the weak one, and other values the plain hit. For example,
        // count -108 with attrIndex -1 and a critical hit gives "-108!" in the strong colour, with
        // the text at 1.2 and the popup growing to 1.5.
        if (attrIndex == -1) {
            color = kStrongColor;
            textScale = kStrongTextScale;
        } else if (attrIndex == 1) {
            color = kWeakColor;
            textScale = kWeakTextScale;
        }
        if (isCrit) value += "!";
        if (text) {
            text->SetText(value);
            text->SetColor(Halvern::Helper::String2ColorHex(color));
            text->GetTransform()->SetLocalScale(Engine::Vector3(textScale, textScale, 1.f));
        }
        PlayJump(isCrit);
        return;
    }
    // Zero lands here too and shows "+0"; attrIndex and isCrit have no effect on this branch.
    if (text) {
        text->SetText(Engine::Format("+{0}", count));
        text->SetColor(Halvern::Helper::String2ColorHex(kHealColor));
    }
    PlayRise();
}

void WorldUI_VaryInfo::Show(std::string_view str) {
    ResetLook();
    if (Engine::Text* text = m_TxtValue.Get()) {
        text->SetText(std::string(str));
        text->SetColor(Halvern::Helper::String2ColorHex(kWordColor));
    }
    PlayRise();
}

// Three tweens run side by side: the pop for 0.3 seconds, the jump for 0.4, and the delayed fade,
// whose completion hides the popup.
void WorldUI_VaryInfo::PlayJump(bool isCrit) {
    Engine::Transform* self = GetTransform();
    const Engine::Ref<WorldUI_VaryInfo> ref(this);
    const float endScale = isCrit ? kCritScale : 1.f;
    Engine::TransformTweens::Scale(self, endScale, kPopTime).SetEase(Engine::Ease::kOutBack);
    if (Engine::Text* text = m_TxtValue.Get()) {
        Engine::UITweens::Fade(text, 0.f, kJumpFadeTime).SetDelay(kJumpFadeDelay).OnComplete([ref] {
            if (WorldUI_VaryInfo* info = ref.Get()) info->Hide();
        });
    }
    const float right = static_cast<float>(Halvern::RandomHelper::Range(30, 60));
    const float power = static_cast<float>(Halvern::RandomHelper::Range(30, 50));
    const Engine::Vector3 from = self->GetLocalPosition();
    // One hop that lands at its starting height: from x 100 with a draw of 45 it ends at x 145.
    Engine::TransformTweens::LocalJump(self, Engine::Vector3(from.x + right, from.y, from.z), power, 1, kJumpTime);
}

void WorldUI_VaryInfo::PlayRise() {
    Engine::Transform* self = GetTransform();
    const Engine::Ref<WorldUI_VaryInfo> ref(this);
    self->SetLocalScale(Engine::Vector3(0.f, 0.f, 0.f));
    // The rise waits for the pop, so the height is read in the callback. Fade and rise then share
    // one second, which puts the end at 0.3 + 1 = 1.3 seconds after the start.
    Engine::TransformTweens::Scale(self, 1.f, kPopTime).SetEase(Engine::Ease::kOutBack).OnComplete([ref] {
        WorldUI_VaryInfo* info = ref.Get();
        if (!info) return;
        Engine::Transform* trs = info->GetTransform();
        if (Engine::Text* text = info->m_TxtValue.Get()) {
            Engine::UITweens::Fade(text, 0.f, kRiseFadeTime).OnComplete([ref] {
                if (WorldUI_VaryInfo* done = ref.Get()) done->Hide();
            });
        }
        Engine::TransformTweens::LocalMoveY(trs, trs->GetLocalPosition().y + kRiseDistance, kRiseFadeTime);
    });
}

void WorldUI_VaryInfo::Hide() {
    // A popup already destroyed must reach neither the panel nor the pool.
    if (!IsAlive()) return;
    // Fades leave the text transparent; the next show sets a fresh colour.
    if (WorldUIPanel* panel = WorldUIPanel::S.Get()) panel->OnVaryInfoDone(this);
    WorldUIPanel::Despawn(GetGameObject());
}

}  // namespace Fenmark::Game
