/*
 * Plays short texts as pooled items that move from a start to an end position and then fade out.
 * ShowMsg starts an item, or puts the text on m_MsgList when the last one started too recently;
 * Update takes waiting texts from there one at a time. OnItemFaded gives each finished item back
 * and lowers m_AnimItemCount. Once nothing waits and nothing plays, the panel closes itself.
 */
#include "framework/ui/FloatMessagePanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Time.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/ComponentSingleton.h"
#include "framework/res/SceneObjectPool.h"
#include "framework/res/SceneObjectPoolMgr.h"
#include "framework/res/UIPoolStrategy.h"
#include "framework/ui/FloatMessageItem.h"

namespace Halvern {

namespace {

constexpr const char* kPoolName = "FloatMessagePool";
constexpr int kPoolInitCount = 5;
constexpr float kImageFadeInSeconds = 0.05f;

}  // namespace

void FloatMessagePanel::InitFloatMessage() {
    // ShowMsg calls this for every text, so the guard keeps the pool from being created again and
    // the waiting texts from being cleared.
    if (m_IsInit) return;
    m_MsgList = {};
    Engine::GameObject* itemTemplate = m_ItemTemplate.Get();
    if (SceneObjectPoolMgr* poolMgr = SceneObjectPoolMgr::S()) {
        m_ItemPool = poolMgr->CreatePool(kPoolName, itemTemplate, -1, kPoolInitCount, &UIPoolStrategy::S());
    }
    if (itemTemplate) {
        itemTemplate->SetActive(false);
        if (const Engine::Text* text = itemTemplate->GetComponentInChildren<Engine::Text>(true)) {
            // Kept because the fade-out leaves a reused item's text transparent; ShowMsg puts this
            // colour back.
            m_InitColor = text->GetColor();
        }
    }
    m_IsInit = true;
}

void FloatMessagePanel::OnPanelOpen(const EventParam& args) {
    if (args.empty()) return;
    if (const std::string* text = args[0].AsString()) PlayFloatMessage(*text);
}

void FloatMessagePanel::PlayFloatMessage(const std::string& msg) {
    if (ComponentSingleton::isApplicationQuit()) return;
    ShowMsg(FloatMsg{msg}, true);
}

void FloatMessagePanel::ShowMsg(const FloatMsg& msgVo, bool check) {
    InitFloatMessage();
    const float now = Engine::Time::GetRealtimeSinceStartup();
    // With an offset of 0.5 s, a text 0.3 s after the last start waits. Update passes false for
    // check, having tested the time itself, so a waiting text is not queued again.
    if (check && now - m_LastSendTime <= m_SendOffsetTime) {
        m_MsgList.push(msgVo);
        return;
    }
    Engine::GameObject* item = m_ItemPool ? m_ItemPool->Allocate() : nullptr;
    if (!item) return;  // the text is dropped
    item->SetActive(true);
    // Each increase needs exactly one OnItemFaded later, or the count never returns to zero and
    // the panel stays open.
    ++m_AnimItemCount;

    Engine::Transform* transform = item->GetTransform();
    transform->SetParent(m_Root.Get(), true);
    // Position and scale are relative to the parent, so they are set after it; a reused item would
    // otherwise start where its last run ended.
    transform->SetLocalPosition(m_StartPos);
    if (Engine::RectTransform* rect = Engine::RectTransform::From(transform)) {
        const float width = static_cast<float>(Engine::Screen::GetWidth());
        const bool isLandscape = Engine::Screen::GetWidth() > Engine::Screen::GetHeight();
        rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::kHorizontal, width);
        // The height follows the screen width: 1334 x 750 gives 133.4, and 750 x 1334 gives 157.5.
        rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::kVertical, width * (isLandscape ? 0.1f : 0.21f));
    }
    transform->SetLocalScale({1.f, 1.f, 1.f});

    if (FloatMessageItem* view = item->GetComponent<FloatMessageItem>()) {
        if (Engine::Text* text = view->text()) text->SetText(msgVo.message);
    }
    Engine::Image* image = item->GetComponentInChildren<Engine::Image>();
    Engine::Text* text = item->GetComponentInChildren<Engine::Text>();
    // A reused image was faded to 0 by its last run, so it is brought back to full here.
    if (image) Engine::UITweens::Fade(image, 1.f, kImageFadeInSeconds);
    if (text) text->SetColor(m_InitColor);

    // The tweens finish later, when the panel or the item may be destroyed, so the callbacks hold
    // Refs and check each one again before using it.
    const Engine::Ref<Engine::GameObject> itemRef(item);
    const Engine::Ref<Engine::Image> imageRef(image);
    const Engine::Ref<Engine::Text> textRef(text);
    const Engine::Ref<FloatMessagePanel> self(this);
    const float animTime = m_AnimTime;
    // The move and the fade each take m_AnimTime, so at 1 s an item is in use for about 2 s.
    Engine::TransformTweens::LocalMove(transform, m_EndPos, m_AnimTime)
        .SetEase(Engine::Ease::kLinear)
        .OnComplete(Engine::TweenCallback([self, itemRef, imageRef, textRef, animTime] {
            if (Engine::Image* fadingImage = imageRef.Get()) Engine::UITweens::Fade(fadingImage, 0.f, animTime);
            Engine::Text* fadingText = textRef.Get();
            // Without a text there is no second tween to wait for, so the item is handed back now.
            if (!fadingText) {
                if (FloatMessagePanel* panel = self.Get()) panel->OnItemFaded(itemRef.Get());
                return;
            }
            Engine::UITweens::Fade(fadingText, 0.f, animTime).OnComplete(Engine::TweenCallback([self, itemRef] {
                if (FloatMessagePanel* panel = self.Get()) panel->OnItemFaded(itemRef.Get());
            }));
        }));
    m_LastSendTime = now;
}

void FloatMessagePanel::OnItemFaded(Engine::GameObject* item) {
    if (item && m_ItemPool) m_ItemPool->Recycle(item);
    // Lowered even when the item is gone, since it was counted when it started.
    --m_AnimItemCount;
}

void FloatMessagePanel::Update() {
    if (!m_IsOpen) return;
    if (!m_MsgList.empty()) {
        if (Engine::Time::GetRealtimeSinceStartup() - m_LastSendTime > m_SendOffsetTime) {
            // Copied before the pop, which removes the entry.
            const FloatMsg msg = m_MsgList.top();
            m_MsgList.pop();
            ShowMsg(msg, false);
        }
        // Closing is considered only in a frame that begins with no text waiting.
        return;
    }
    if (m_AnimItemCount <= 0) CloseSelfPanel();
}

void FloatMessagePanel::BeforDestroy() {
    if (m_ItemPool) {
        m_ItemPool->RemoveAllObject(true, false);
        // Cleared so that a fade ending after this finds no pool and skips Recycle.
        m_ItemPool.reset();
    }
    AbstractPanel::BeforDestroy();
}

void FloatMessagePanel::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<FloatMessagePanel>()
        .Base<AbstractPanel>()
        .Field("m_ItemTemplate", &FloatMessagePanel::m_ItemTemplate)
        .Field("m_Root", &FloatMessagePanel::m_Root)
        .Field("m_StartPos", &FloatMessagePanel::m_StartPos)
        .Field("m_EndPos", &FloatMessagePanel::m_EndPos)
        .Field("m_AnimTime", &FloatMessagePanel::m_AnimTime)
        .Field("m_SendOffsetTime", &FloatMessagePanel::m_SendOffsetTime);
}

}  // namespace Halvern
