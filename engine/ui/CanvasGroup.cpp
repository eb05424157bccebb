/*
 * Works out whether an object may be used, whether it can be hit by raycasts and how opaque it is,
 * by combining the enabled groups on it and its ancestors. The results are computed afresh on each
 * query. Changes to interactability, parent handling or the enabled state also push a refresh to
 * the selectables below. Groups are found through the RectTransform they bind to in Awake and
 * leave in OnDestroy.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

#include <algorithm>

namespace Engine {
namespace {

// Calls visit for every live group on go and above it, nearest first, until one ignores its parents.
template <class Visit>
void ForEachGroup(const GameObject* go, Visit&& visit) {
    for (const GameObject* p = go; p; p = p->GetParent()) {
        const RectTransform* rect = RectTransform::From(p->GetTransform());
        const CanvasGroup* group = rect ? rect->GetCanvasGroup() : nullptr;
        // A disabled group is skipped entirely, so its ignore-parents setting does not stop the
        // walk either.
        if (!group || !group->IsActiveAndEnabled()) continue;
        visit(*group);
        // Checked after the visit: the group that ignores its parents still counts itself, and
        // only those above it are cut off.
        if (group->GetIgnoreParentGroups()) return;
    }
}

}  // namespace

void CanvasGroup::SetAlpha(float alpha) { m_Alpha = std::clamp(alpha, 0.f, 1.f); }

void CanvasGroup::SetInteractable(bool isInteractable) {
    if (m_IsInteractable == isInteractable) return;
    m_IsInteractable = isInteractable;
    NotifySelectables();
}

void CanvasGroup::SetIgnoreParentGroups(bool ignore) {
    if (m_IgnoreParentGroups == ignore) return;
    m_IgnoreParentGroups = ignore;
    NotifySelectables();
}

bool CanvasGroup::AllowsInteraction(const GameObject* go) {
    bool allows = true;
    // One locked group is enough to refuse, and an object with no groups is allowed.
    ForEachGroup(go, [&allows](const CanvasGroup& g) { allows = allows && g.IsInteractable(); });
    return allows;
}

bool CanvasGroup::AllowsRaycasts(const GameObject* go) {
    bool allows = true;
    ForEachGroup(go, [&allows](const CanvasGroup& g) { allows = allows && g.GetBlocksRaycasts(); });
    return allows;
}

float CanvasGroup::GetCombinedAlpha(const GameObject* go) {
    float alpha = 1.f;
    // Alphas multiply: 0.5 inside 0.5 gives 0.25, and no groups gives 1.
    ForEachGroup(go, [&alpha](const CanvasGroup& g) { alpha *= g.GetAlpha(); });
    return alpha;
}

void CanvasGroup::Awake() {
    if (RectTransform* rect = RectTransform::Require(GetGameObject())) rect->BindCanvasGroup(this, true);
}

void CanvasGroup::OnEnable() { NotifySelectables(); }

void CanvasGroup::OnDisable() { NotifySelectables(); }

void CanvasGroup::OnDestroy() {
    if (RectTransform* rect = RectTransform::From(GetTransform())) rect->BindCanvasGroup(this, false);
}

void CanvasGroup::NotifySelectables() {
    GameObject* go = GetGameObject();
    // An inactive subtree gets no refresh.
    if (!go || !go->IsActiveInHierarchy()) return;
    for (Selectable* selectable : go->GetComponentsInChildren<Selectable>()) selectable->RefreshState();
}

}  // namespace Engine
