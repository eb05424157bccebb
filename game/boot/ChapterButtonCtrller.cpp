/*
 * Shows one chapter as locked, current or passed and turns a tap into a chapter event. Init
 * compares chapterId with the map's current chapter, sets the sprite, the artwork and whether the
 * button takes touches, then connects the click handler and two bus listeners; DeInit disconnects
 * them. The bus handlers change m_CanClick, which the click handler checks, so a guide can silence
 * the button without changing its look.
 */
#include "game/boot/ChapterButtonCtrller.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/EventSystem.h"
#include "game/boot/ChapterAreaCtrller.h"
#include "game/boot/SceneLevelMapCtrller.h"
#include "game/core/EventID.h"

namespace Fenmark::Game {

void ChapterButtonCtrller::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<ChapterButtonCtrller>()
        .Field("chapterId", &ChapterButtonCtrller::chapterId)
        .Field("isLeftestChap", &ChapterButtonCtrller::isLeftestChap)
        .Field("imgChapter", &ChapterButtonCtrller::imgChapter)
        .Field("areaCtrller", &ChapterButtonCtrller::areaCtrller)
        .Field("trsArrow", &ChapterButtonCtrller::trsArrow);
}

void ChapterButtonCtrller::LoadObjects() {
    Engine::GameObject* self = GetGameObject();
    m_TxtId = self->GetComponentInChildren<Engine::Text>(true);
    m_BtnClick = self->GetComponentInChildren<Engine::Button>(true);
    if (Engine::Button* button = m_BtnClick.Get()) {
        if (Engine::Image* image = button->GetGameObject()->GetComponentInChildren<Engine::Image>(true)) {
            button->SetTargetGraphic(image);
        }
    }
}

void ChapterButtonCtrller::Init(SceneLevelMapCtrller* ctrller) {
    // Searches only while the ref is empty, so a repeated Init reuses the button it found.
    if (!m_BtnClick.Get()) LoadObjects();
    // Without a map, chapter 1 counts as current. With current 3, chapters 1 and 2 are passed, 3
    // is current and 4 is locked.
    const int current = ctrller ? ctrller->currentChapter() : 1;
    const bool isOpen = chapterId <= current;
    Engine::Button* button = m_BtnClick.Get();
    if (button) button->SetInteractable(isOpen);
    if (ChapterAreaCtrller* area = areaCtrller.Get()) area->SetState(!isOpen);
    if (Engine::Image* image = imgChapter.Get(); image != nullptr && ctrller != nullptr) {
        if (!isOpen) {
            image->SetSprite(ctrller->sprChapterLocked());
        } else if (chapterId == current) {
            image->SetSprite(ctrller->sprChapterCurrent());
            // The arrow is shared, so only the current chapter's button moves it. Copying the
            // local position lines them up only if both sit in the same parent space.
            if (Engine::Transform* arrow = trsArrow.Get()) arrow->SetLocalPosition(GetTransform()->GetLocalPosition());
        } else {
            image->SetSprite(ctrller->sprChapterPassed());
        }
        // Must follow the sprite change, since the size is taken from the sprite now set.
        image->SetNativeSize();
    }
    if (button) {
        // Removing first keeps a repeated Init from adding the handler twice, which would send the
        // choice twice for one tap.
        button->onClick.RemoveListener(this, &ChapterButtonCtrller::OnClickChapterBtn);
        button->onClick.AddListener(this, &ChapterButtonCtrller::OnClickChapterBtn);
    }
    if (!m_IsListening) {
        Halvern::EventSystem& bus = Halvern::EventSystem::S();
        bus.Register(EventID::OnPickGuideChapter, m_OnPick);
        bus.Register(EventID::OnRefreshLevelMapBtnClickStatus, m_OnClickStatus);
        m_IsListening = true;
    }
}

void ChapterButtonCtrller::DeInit() {
    // Drops every listener on the button, including those added by others.
    if (Engine::Button* button = m_BtnClick.Get()) button->onClick.RemoveAllListeners();
    if (m_IsListening) {
        Halvern::EventSystem& bus = Halvern::EventSystem::S();
        bus.UnRegister(EventID::OnPickGuideChapter, m_OnPick);
        bus.UnRegister(EventID::OnRefreshLevelMapBtnClickStatus, m_OnClickStatus);
        m_IsListening = false;
    }
}

void ChapterButtonCtrller::OnClickChapterBtn() {
    if (!m_CanClick) return;
    Halvern::EventSystem::S().Send(EventID::OnChapterChoose, {Engine::Value(chapterId)});
}

void ChapterButtonCtrller::OnPickGuideChapter(int /*key*/, const Halvern::EventParam& args) {
    if (args.empty()) return;
    int picked = 0;
    if (args[0].TryGet(picked) && picked == chapterId) {
        Halvern::EventSystem::S().Send(EventID::OnChapterBtnFounded, {SceneLevelMapCtrller::TransformArg(GetTransform())});
        m_CanClick = true;
    } else {
        // Another chapter's pick lands here, and so does an argument that cannot be read as an
        // int.
        m_CanClick = false;
    }
}

void ChapterButtonCtrller::OnRefreshBtnClickStatus(int /*key*/, const Halvern::EventParam& args) {
    bool canClick = true;
    // A missing or unreadable argument leaves the old setting in place.
    if (!args.empty() && args[0].TryGet(canClick)) m_CanClick = canClick;
}

}  // namespace Fenmark::Game
