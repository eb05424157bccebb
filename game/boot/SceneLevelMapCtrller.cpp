/*
 * Drives the chapter strip and the one chapter map that can be open over it. Enabling collects the
 * strip's buttons, sorts them, subscribes to the chapter events and scrolls to the current
 * chapter; disabling reverses the subscriptions and gives the loader back. In between, control
 * arrives by events: a choice instantiates a map and hides the strip, the beginning of a close
 * shows the strip again, and the end of the close destroys the map. The reference to the open map
 * is the shared state that decides whether the close events do anything.
 */
#include "game/boot/SceneLevelMapCtrller.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Instantiator.h"
#include "engine/assets/Template.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/EventSystem.h"
#include "framework/res/ResLoader.h"
#include "game/boot/ChapterButtonCtrller.h"
#include "game/boot/ChapterMapCtrller.h"
#include "game/boot/LevelMapUIAnimBase.h"
#include "game/boot/SceneLogicMgr.h"
#include "game/core/EventID.h"
#include "game/core/GameEnums.h"
#include "game/save/GameData.h"
#include "game/save/PlayerInfoMgr.h"

#include <algorithm>
#include <string>

namespace Fenmark::Game {

SceneLevelMapCtrller::SceneLevelMapCtrller() = default;
SceneLevelMapCtrller::~SceneLevelMapCtrller() = default;

// The registered names carry no "m_" prefix and are separate from the members, so renaming a
// member must leave its string as it is.
void SceneLevelMapCtrller::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<SceneLevelMapCtrller>()
        .Field("trsMapRoot", &SceneLevelMapCtrller::m_TrsMapRoot)
        .Field("trsChapterRoot", &SceneLevelMapCtrller::m_TrsChapterRoot)
        .Field("sprYellowStar", &SceneLevelMapCtrller::m_SprYellowStar)
        .Field("sprGreyStar", &SceneLevelMapCtrller::m_SprGreyStar)
        .Field("sprLevelBtnCurrent", &SceneLevelMapCtrller::m_SprLevelBtnCurrent)
        .Field("sprLevelBtnPassed", &SceneLevelMapCtrller::m_SprLevelBtnPassed)
        .Field("sprChapterCurrent", &SceneLevelMapCtrller::m_SprChapterCurrent)
        .Field("sprChapterPassed", &SceneLevelMapCtrller::m_SprChapterPassed)
        .Field("sprChapterLocked", &SceneLevelMapCtrller::m_SprChapterLocked)
        .Field("animMap", &SceneLevelMapCtrller::m_AnimMap);
}

// The transform travels as an instance id with its type name, not as a pointer. Null gives an
// empty value.
Engine::Value SceneLevelMapCtrller::TransformArg(const Engine::Transform* transform) {
    if (transform == nullptr) return {};
    return Engine::Value(Engine::ObjectRef{transform->GetInstanceId(), "Transform"});
}

// Null when the scene reference is unset or its transform is not a rect; FocusCurrentChap then
// leaves the strip where it is.
Engine::RectTransform* SceneLevelMapCtrller::chapterRoot() const {
    return dynamic_cast<Engine::RectTransform*>(m_TrsChapterRoot.Get());
}

void SceneLevelMapCtrller::Awake() {
    if (SceneLogicMgr* flow = SceneLogicMgr::S()) flow->RegisterSceneCtrller(this, SceneEnum::LevelMap);
    if (LevelMapUIAnimBase* strip = m_AnimMap.Get()) strip->DoInit();
}

void SceneLevelMapCtrller::OnEnable() { BuildStrip(); }

void SceneLevelMapCtrller::OnDisable() { TearDown(); }

// Runs on each enable, so whatever may survive from an earlier one is guarded: the loader is taken
// only when absent, the button list is emptied first, and the handlers are registered once.
void SceneLevelMapCtrller::BuildStrip() {
    if (!m_Loader) m_Loader = Halvern::ResLoader::Allocate(kLoaderName);
    GameData* data = PlayerInfoMgr::data();
    // Without a save record the strip behaves as for a new player on chapter 1.
    m_CurrentChapter = data ? data->GetCurrentChapter() : 1;
    m_ChapterBtns.clear();
    if (Engine::Transform* strip = m_TrsChapterRoot.Get()) {
        for (ChapterButtonCtrller* button : strip->GetGameObject()->GetComponentsInChildren<ChapterButtonCtrller>(true)) {
            button->Init(this);
            if (button->IsLeftestChap()) {
                if (auto* rect = dynamic_cast<Engine::RectTransform*>(button->GetTransform())) {
                    // The leftmost chapter's position is the zero point for scrolling;
                    // FocusCurrentChap measures the current chapter's distance from it.
                    m_FirstChapPosX = rect->GetAnchoredPosition().x;
                }
            }
            m_ChapterBtns.emplace_back(button);
        }
    }
    // The child order in the scene need not follow the chapters, but FocusCurrentChap finds a
    // button by its place in this list. Buttons with equal ids keep their child order.
    std::stable_sort(m_ChapterBtns.begin(), m_ChapterBtns.end(), [](const auto& x, const auto& y) {
        return x.Get()->GetChapterId() < y.Get()->GetChapterId();
    });
    if (!m_IsListening) {
        Halvern::EventSystem& bus = Halvern::EventSystem::S();
        bus.Register(EventID::OnChapterChoose, m_OnChoose);
        bus.Register(EventID::OnChapterCloseBegin, m_OnCloseBegin);
        bus.Register(EventID::OnChapterCloseEnd, m_OnCloseEnd);
        m_IsListening = true;
    }
    // Has to come last, as it needs the sorted list, the current chapter and the first button's
    // position.
    FocusCurrentChap();
}

void SceneLevelMapCtrller::FocusCurrentChap() {
    // Chapter 1 is at index 0, which relies on the strip having one button for each id from 1 up
    // without gaps. A chapter beyond the last button leaves the strip unmoved.
    const int index = m_CurrentChapter - 1;
    if (index < 0 || index >= static_cast<int>(m_ChapterBtns.size())) return;
    ChapterButtonCtrller* button = m_ChapterBtns[static_cast<std::size_t>(index)].Get();
    auto* rect = button ? dynamic_cast<Engine::RectTransform*>(button->GetTransform()) : nullptr;
    Engine::RectTransform* strip = chapterRoot();
    if (rect == nullptr || strip == nullptr) return;
    const float x = rect->GetAnchoredPosition().x;
    // The strip moves left by the chapter's distance from the first one: with the first at 200 and
    // the current at 900 it goes to -700. The cap at 0 keeps it from being pulled right of its
    // starting place, so a chapter at 150 gives 0 instead of 50.
    Engine::UITweens::AnchorPositionX(strip, std::min(-(x - m_FirstChapPosX), 0.0f), kFocusSeconds)
        .SetEase(Engine::Ease::kOutSine)
        .SetTarget(strip);
}

// Chapter 3 loads the template "Chapter3". Each failure returns before the open map or the strip
// is touched, so a chapter that cannot be loaded leaves the screen as it was.
void SceneLevelMapCtrller::OnChapterChoose(int /*key*/, const Halvern::EventParam& args) {
    int chapterId = 0;
    if (args.empty() || !args[0].TryGet(chapterId) || !m_Loader) return;
    const std::string name = kChapterAssetPrefix + std::to_string(chapterId);
    const auto tmpl = std::dynamic_pointer_cast<const Engine::Template>(m_Loader->LoadSync(name));
    if (!tmpl) return;
    Engine::GameObject* go = Engine::Instantiate(tmpl, m_TrsMapRoot.Get());
    ChapterMapCtrller* map = go ? go->GetComponent<ChapterMapCtrller>() : nullptr;
    if (map == nullptr) {
        // The template was instantiated but has no map controller, so the copy is removed instead
        // of staying under the map root with nobody to close it.
        if (go) Engine::Object::Destroy(go);
        return;
    }
    // The old map goes only once its replacement is known to be usable, which keeps at most one
    // map tracked at a time.
    if (m_CurChapter.Get() != nullptr) Engine::Object::Destroy(m_CurChapter.Get()->GetGameObject());
    m_CurChapter = map;
    Engine::Transform* transform = go->GetTransform();
    // The instance is placed at the map root's origin, unrotated and at full scale, whatever
    // transform the template was saved with.
    transform->SetLocalPosition({0.0f, 0.0f, 0.0f});
    transform->SetLocalRotation(Engine::Quaternion::Identity());
    transform->SetLocalScale({1.0f, 1.0f, 1.0f});
    map->Init(this, chapterId);
    if (LevelMapUIAnimBase* strip = m_AnimMap.Get()) strip->HideSelfWithAnim();
    Halvern::EventSystem::S().Send(EventID::OnLeaveChapterMap);
}

// The strip starts to return while the map is still closing; the map object itself lives until
// OnChapterCloseEnd.
void SceneLevelMapCtrller::OnChapterCloseBegin(int /*key*/, const Halvern::EventParam& /*args*/) {
    if (m_CurChapter.Get() == nullptr) return;
    if (LevelMapUIAnimBase* strip = m_AnimMap.Get()) strip->DoShow();
}

void SceneLevelMapCtrller::OnChapterCloseEnd(int /*key*/, const Halvern::EventParam& /*args*/) {
    ChapterMapCtrller* map = m_CurChapter.Get();
    if (map == nullptr) return;
    Engine::Object::Destroy(map->GetGameObject());
    // Clearing the reference makes a repeated close event do nothing.
    m_CurChapter = nullptr;
}

void SceneLevelMapCtrller::TearDown() {
    for (const auto& ref : m_ChapterBtns) {
        // A button may already have been destroyed along with the scene, in which case its
        // reference yields null and is skipped.
        if (ChapterButtonCtrller* button = ref.Get()) button->DeInit();
    }
    m_ChapterBtns.clear();
    if (m_IsListening) {
        Halvern::EventSystem& bus = Halvern::EventSystem::S();
        bus.UnRegister(EventID::OnChapterChoose, m_OnChoose);
        bus.UnRegister(EventID::OnChapterCloseBegin, m_OnCloseBegin);
        bus.UnRegister(EventID::OnChapterCloseEnd, m_OnCloseEnd);
        m_IsListening = false;
    }
    if (m_Loader) {
        // What was loaded is released before the loader returns to the shared cache, so its next
        // user does not inherit this map's resources.
        m_Loader->ReleaseAllRes();
        Halvern::ResLoader::Recycle2Cache(std::move(m_Loader));
    }
}

}  // namespace Fenmark::Game
