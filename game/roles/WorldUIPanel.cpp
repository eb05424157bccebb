/*
 * Puts UI elements over points of the battle scene and keeps track of those on show. An Allocate
 * call takes a copy of a hidden template from the effect pool, parents it to the panel, sets it up
 * and enters it in the list of its kind. The matching Hide call takes it off that list first and
 * only then lets it go, and OnClose ends whatever is still listed. The focus ring and the
 * forbidden mark are not pooled: they are two images moved and tweened in place.
 */
#include "game/roles/WorldUIPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/effects/EffectPool.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/Image.h"
#include "framework/core/CustomExtensions.h"
#include "framework/ui/UIMgr.h"
#include "framework/ui/UIRoot.h"
#include "game/roles/RoleData.h"
#include "game/roles/WorldUI_AttrInfo.h"
#include "game/roles/WorldUI_PopCoin.h"
#include "game/roles/WorldUI_RoleInfo.h"
#include "game/roles/WorldUI_VaryInfo.h"
#include "game/roles/WorldUI_WarningPoint.h"

#include <algorithm>

namespace Fenmark::Game {

Engine::Ref<WorldUIPanel> WorldUIPanel::S;

namespace {
// Added in world space before the projection, so the shift seen on screen depends on the camera.
const Engine::Vector3 kVaryInfoOffset(0.5f, 1.5f, 0.f);
constexpr float kFocusStartScale = 2.f;
constexpr float kFocusScaleTime = 0.2f;
constexpr float kFocusStartAlpha = 0.8f;
constexpr float kFocusEndAlpha = 0.2f;
constexpr float kFocusPulseTime = 0.5f;
constexpr float kFocusHideTime = 0.2f;
constexpr float kForbiddenInTime = 0.1f;
constexpr float kForbiddenOutDelay = 0.35f;
constexpr float kForbiddenOutTime = 0.15f;

// Takes a listed element off its list; false when it was not listed.
template <class T>
bool Unlist(std::vector<Engine::Ref<T>>& list, const T* element) {
    // Null is turned away before the search, because a listed reference whose element is gone also
    // reads null and would match it.
    if (!element) return false;
    const auto it = std::find_if(list.begin(), list.end(), [element](const Engine::Ref<T>& r) { return r.Get() == element; });
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

Engine::Color WithAlpha(Engine::Color color, float alpha) {
    color.a = alpha;
    return color;
}
}  // namespace

void WorldUIPanel::RegisterComponent(Engine::ComponentRegistry& registry) {
    // The element components are registered along with the panel, so one call covers the panel and
    // the kinds it spawns.
    WorldUI_RoleInfo::RegisterComponent(registry);
    WorldUI_AttrInfo::RegisterComponent(registry);
    WorldUI_VaryInfo::RegisterComponent(registry);
    WorldUI_WarningPoint::RegisterComponent(registry);
    WorldUI_PopCoin::RegisterComponent(registry);
    registry.Add<WorldUIPanel>()
        .Base<Halvern::AbstractPanel>()
        .Field("m_RoleInfo", &WorldUIPanel::m_RoleInfo)
        .Field("m_AttrInfo", &WorldUIPanel::m_AttrInfo)
        .Field("m_VaryInfo", &WorldUIPanel::m_VaryInfo)
        .Field("m_WarningPoint", &WorldUIPanel::m_WarningPoint)
        .Field("m_ImgFocus", &WorldUIPanel::m_ImgFocus)
        .Field("m_ImgForbidden", &WorldUIPanel::m_ImgForbidden);
}

void WorldUIPanel::OnUIInit() {
    // A second panel created while the first is alive does not take over S, though the Install
    // below runs for it as well.
    if (!S) S = Engine::Ref<WorldUIPanel>(this);
    RoleWorldUI::Install(this);
    // The templates stay hidden; only their copies show.
    for (Engine::GameObject* tmpl : {m_RoleInfo.Get(), m_AttrInfo.Get(), m_VaryInfo.Get(), m_WarningPoint.Get()}) {
        if (tmpl) tmpl->SetActive(false);
    }
}

void WorldUIPanel::OnPanelOpen(const Halvern::EventParam& args) {
    (void)args;
    RoleWorldUI::Install(this);
    // Only the alpha drops to 0; the images stay active, unseen, until SetFocusPos or
    // SetForbiddenPos colours them.
    if (Engine::Image* focus = m_ImgFocus.Get()) focus->SetColor(WithAlpha(focus->GetColor(), 0.f));
    if (Engine::Image* forbidden = m_ImgForbidden.Get()) forbidden->SetColor(WithAlpha(forbidden->GetColor(), 0.f));
}

void WorldUIPanel::OnClose() {
    // Copies of the lists: returning an element can call back into them.
    for (const auto& info : std::vector(m_CachedRoleInfos)) {
        if (WorldUI_RoleInfo* bar = info.Get()) bar->Hide(true);
    }
    for (const auto& info : std::vector(m_CahchedVaryInfos)) {
        if (WorldUI_VaryInfo* popUp = info.Get()) popUp->Hide();
    }
    for (const auto& info : std::vector(m_CahchedWarningPoints)) {
        if (WorldUI_WarningPoint* mark = info.Get()) mark->Hide(true);
    }
    for (const auto& info : std::vector(m_CachedAttrInfos)) {
        if (WorldUI_AttrInfo* mark = info.Get()) mark->Hide(true);
    }
    // Hiding an element directly need not unlist it (WorldUI_AttrInfo::Hide does not), so the
    // lists are emptied here.
    m_CachedRoleInfos.clear();
    m_CachedAttrInfos.clear();
    m_CahchedVaryInfos.clear();
    m_CahchedWarningPoints.clear();
}

void WorldUIPanel::Despawn(Engine::GameObject* obj) {
    // An object that is already back in its pool is no longer spawned, so a second return does
    // nothing.
    if (obj && Engine::EffectPool::IsSpawned(obj)) Engine::EffectPool::Despawn(obj);
}

// The destructor repeats this call, so Uninstall has to accept a panel that is already off.
void WorldUIPanel::BeforDestroy() { RoleWorldUI::Uninstall(this); }

WorldUIPanel::~WorldUIPanel() { RoleWorldUI::Uninstall(this); }

Engine::GameObject* WorldUIPanel::SpawnElement(Engine::GameObject* templateObject, const std::string& name) {
    // Null here, for want of a template or of a pooled copy, becomes an empty reference in the
    // Allocate methods, and nothing is listed.
    if (!templateObject) return nullptr;
    Engine::GameObject* obj = Engine::EffectPool::Spawn(templateObject, GetTransform());
    if (!obj) return nullptr;
    obj->SetName(name);
    obj->GetTransform()->SetParent(GetTransform(), false);
    // A pooled copy may have been used before, so name, parent and rotation are set anew on each
    // spawn.
    obj->GetTransform()->SetLocalRotation(Engine::Quaternion::Identity());
    return obj;
}

void WorldUIPanel::PlaceAtScenePos(Engine::Transform& target, Engine::Vector3 worldPos) const {
    Engine::Camera* sceneCamera = Engine::Camera::GetMain();
    Halvern::UIMgr* mgr = Halvern::UIMgr::S();
    Halvern::UIRoot* root = mgr ? mgr->uiRoot() : nullptr;
    Engine::Camera* uiCamera = root ? root->uiCamera() : nullptr;
    // Without both cameras the target keeps the position it has.
    if (!sceneCamera || !uiCamera) return;
    Halvern::CustomExtensions::ScenePosition2UIPosition(*sceneCamera, *uiCamera, worldPos, target);
}

// --- info bars

Engine::Ref<WorldUI_RoleInfo> WorldUIPanel::AllocateRoleInfo(RoleData& data, bool showHp, bool showMp,
                                                             std::string_view actPreStr) {
    Engine::GameObject* obj = SpawnElement(m_RoleInfo.Get(), "RoleInfo");
    auto* info = obj ? obj->GetComponent<WorldUI_RoleInfo>() : nullptr;
    if (!info) return {};
    info->SetTargetUI(obj->GetTransform());
    info->SetFollowTransform(data.trsModel());
    info->Show(data, showHp, showMp, actPreStr);
    m_CachedRoleInfos.emplace_back(info);
    return Engine::Ref<WorldUI_RoleInfo>(info);
}

void WorldUIPanel::ShowRoleInfo(const Engine::Ref<WorldUI_RoleInfo>& info, RoleData& data, bool showHp, bool showMp,
                                std::string_view actPreStr) {
    // Works on a bar that AllocateRoleInfo gave out; its list entry and the transform it follows
    // are not touched here.
    if (WorldUI_RoleInfo* bar = info.Get()) bar->Show(data, showHp, showMp, actPreStr);
}

void WorldUIPanel::HideRoleInfo(const Engine::Ref<WorldUI_RoleInfo>& info, bool instance) {
    WorldUI_RoleInfo* bar = info.Get();
    // Leaving the list first makes a second hide of the same bar do nothing, and an empty
    // reference stops here too. From this point OnClose no longer reaches the bar.
    if (!Unlist(m_CachedRoleInfos, bar)) return;
    bar->Hide(instance);
}

// --- element marks

Engine::Ref<WorldUI_AttrInfo> WorldUIPanel::AllocateAttrInfo(Engine::Transform* target) {
    Engine::GameObject* obj = SpawnElement(m_AttrInfo.Get(), "AttrInfo");
    auto* info = obj ? obj->GetComponent<WorldUI_AttrInfo>() : nullptr;
    if (!info) return {};
    obj->GetTransform()->SetLocalScale(Engine::Vector3(1.f, 1.f, 1.f));
    info->SetTargetUI(obj->GetTransform());
    info->SetFollowTransform(target);
    // Unlike the info bars, this element is not shown here: its marks keep the scale of 0 from
    // their OnEnable until the caller uses Show.
    m_CachedAttrInfos.emplace_back(info);
    return Engine::Ref<WorldUI_AttrInfo>(info);
}

void WorldUIPanel::HideAttrInfo(const Engine::Ref<WorldUI_AttrInfo>& info, bool instance) {
    WorldUI_AttrInfo* mark = info.Get();
    if (!Unlist(m_CachedAttrInfos, mark)) return;
    mark->Hide(instance);
}

// --- pop-ups

void WorldUIPanel::PlaceVaryInfo(WorldUI_VaryInfo& info, Engine::Transform* target) {
    Engine::Transform* trs = info.GetTransform();
    // At scale 0 the pop-up cannot be seen while it is being placed; both AllocateVaryInfo
    // overloads call Show right after.
    trs->SetLocalScale(Engine::Vector3(0.f, 0.f, 0.f));
    // Placed once and not bound to the target, which may move on without it. A target at (2, 0, 5)
    // gives the world point (2.5, 1.5, 5); without a target the position is left as it was.
    if (target) PlaceAtScenePos(*trs, target->GetPosition() + kVaryInfoOffset);
    // Listed ahead of Show, so that OnVaryInfoDone finds the entry however early it is called.
    m_CahchedVaryInfos.emplace_back(&info);
}

Engine::Ref<WorldUI_VaryInfo> WorldUIPanel::AllocateVaryInfo(Engine::Transform* target, int count, int attrIndex,
                                                             bool isCrit) {
    Engine::GameObject* obj = SpawnElement(m_VaryInfo.Get(), "VaryInfo");
    auto* info = obj ? obj->GetComponent<WorldUI_VaryInfo>() : nullptr;
    if (!info) return {};
    PlaceVaryInfo(*info, target);
    info->Show(count, attrIndex, isCrit);
    return Engine::Ref<WorldUI_VaryInfo>(info);
}

Engine::Ref<WorldUI_VaryInfo> WorldUIPanel::AllocateVaryInfo(Engine::Transform* target, std::string_view str) {
    Engine::GameObject* obj = SpawnElement(m_VaryInfo.Get(), "VaryInfo");
    auto* info = obj ? obj->GetComponent<WorldUI_VaryInfo>() : nullptr;
    if (!info) return {};
    PlaceVaryInfo(*info, target);
    info->Show(str);
    return Engine::Ref<WorldUI_VaryInfo>(info);
}

void WorldUIPanel::HideVaryInfo(const Engine::Ref<WorldUI_VaryInfo>& info) {
    WorldUI_VaryInfo* popUp = info.Get();
    if (!Unlist(m_CahchedVaryInfos, popUp)) return;
    // Goes straight back to the pool, not through the pop-up's own Hide as in OnClose.
    Despawn(popUp->GetGameObject());
}

// May also come for a pop-up that HideVaryInfo has already taken off; Unlist then finds nothing.
void WorldUIPanel::OnVaryInfoDone(WorldUI_VaryInfo* info) { Unlist(m_CahchedVaryInfos, info); }

// --- warning marks

Engine::Ref<WorldUI_WarningPoint> WorldUIPanel::AllocateWarningPoint(Engine::Transform* trsFollow, float deltaY) {
    Engine::GameObject* obj = SpawnElement(m_WarningPoint.Get(), "WarningPoint");
    auto* mark = obj ? obj->GetComponent<WorldUI_WarningPoint>() : nullptr;
    if (!mark) return {};
    mark->SetTargetUI(obj->GetTransform());
    mark->SetWorldOffset(Engine::Vector3(0.f, deltaY, 0.f));
    mark->SetFollowTransform(trsFollow);
    mark->Show();
    m_CahchedWarningPoints.emplace_back(mark);
    return Engine::Ref<WorldUI_WarningPoint>(mark);
}

void WorldUIPanel::ShowWarning(const Engine::Ref<WorldUI_WarningPoint>& info) {
    // Restarts a mark without a look at the list, whereas HideWarning acts on listed marks only.
    if (WorldUI_WarningPoint* mark = info.Get()) mark->Show();
}

void WorldUIPanel::HideWarning(const Engine::Ref<WorldUI_WarningPoint>& info, bool instance) {
    WorldUI_WarningPoint* mark = info.Get();
    if (!Unlist(m_CahchedWarningPoints, mark)) return;
    mark->Hide(instance);
}

// --- focus ring and forbidden mark

void WorldUIPanel::SetFocusPos(Engine::Vector3 worldPos) {
    Engine::Image* ring = m_ImgFocus.Get();
    if (!ring) return;
    Engine::Transform* trs = ring->GetTransform();
    PlaceAtScenePos(*trs, worldPos);
    // The earlier pulse loops without end and would go on writing the colour beside the new one.
    // Scale runs on the transform and colour on the image, so both targets are cleared before new
    // start values are set.
    Engine::Tweens::Kill(ring);
    Engine::Tweens::Kill(trs);
    trs->SetLocalScale(Engine::Vector3(kFocusStartScale, kFocusStartScale, kFocusStartScale));
    // Shrinks the ring from 2 to 1, with the elastic ease swinging past 1 before it settles.
    Engine::TransformTweens::Scale(trs, 1.f, kFocusScaleTime).SetEase(Engine::Ease::kOutElastic);
    ring->SetColor(Engine::Color(1.f, 1.f, 1.f, kFocusStartAlpha));
    // The alpha swings from 0.8 to 0.2 and back, 0.5 each way, so one full pulse lasts 1. It runs
    // until HideFocus or the next SetFocusPos ends it.
    Engine::UITweens::Color(ring, Engine::Color(1.f, 1.f, 1.f, kFocusEndAlpha), kFocusPulseTime)
        .SetLoops(-1, Engine::LoopType::kYoyo);
}

void WorldUIPanel::HideFocus() {
    Engine::Image* ring = m_ImgFocus.Get();
    if (!ring) return;
    // The endless pulse has to end first, or it would fight the fade over the alpha. The fade
    // starts from whatever alpha the pulse had reached.
    Engine::Tweens::Kill(ring);
    Engine::UITweens::Fade(ring, 0.f, kFocusHideTime);
}

void WorldUIPanel::SetForbiddenPos(Engine::Vector3 screenPos) {
    Engine::Image* mark = m_ImgForbidden.Get();
    if (!mark) return;
    Engine::Camera* sceneCamera = Engine::Camera::GetMain();
    Halvern::UIMgr* mgr = Halvern::UIMgr::S();
    Halvern::UIRoot* root = mgr ? mgr->uiRoot() : nullptr;
    // When a camera is missing only the move is skipped; the mark still flashes at its last place.
    if (sceneCamera && root && root->uiCamera()) {
        Halvern::CustomExtensions::ScreenPosition2UIPosition(*sceneCamera, *root->uiCamera(), screenPos,
                                                             *mark->GetTransform());
    }
    mark->SetColor(Engine::Color(1.f, 1.f, 1.f, 0.f));
    // This also drops a fade-out still waiting from an earlier call, which would otherwise blank
    // the new flash halfway.
    Engine::Tweens::Kill(mark);
    Engine::UITweens::Color(mark, Engine::Color(1.f, 1.f, 1.f, 1.f), kForbiddenInTime);
    // Both tweens are created now, so the delay counts from this call and not from the end of the
    // fade-in: full at 0.1, held until 0.35, gone at 0.5.
    Engine::UITweens::Color(mark, Engine::Color(1.f, 1.f, 1.f, 0.f), kForbiddenOutTime).SetDelay(kForbiddenOutDelay);
}

}  // namespace Fenmark::Game
