/*
 * Stores layout wishes set by hand and asks for a rebuild when one changes. Awake binds the
 * component to its RectTransform as both layout element and ignorer, which is how groups find it,
 * and OnDestroy removes that binding. While the component is inactive, changes are only stored;
 * OnEnable then requests the rebuild that takes them in.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace Engine {

void LayoutElement::SetIgnoreLayout(bool ignore) {
    if (m_IgnoreLayout == ignore) return;
    m_IgnoreLayout = ignore;
    SetDirty();
}

void LayoutElement::SetMinWidth(float value) { Set(m_MinWidth, value); }
void LayoutElement::SetMinHeight(float value) { Set(m_MinHeight, value); }
void LayoutElement::SetPreferredWidth(float value) { Set(m_PreferredWidth, value); }
void LayoutElement::SetPreferredHeight(float value) { Set(m_PreferredHeight, value); }
void LayoutElement::SetFlexibleWidth(float value) { Set(m_FlexibleWidth, value); }
void LayoutElement::SetFlexibleHeight(float value) { Set(m_FlexibleHeight, value); }

void LayoutElement::SetLayoutPriority(int priority) {
    if (m_LayoutPriority == priority) return;
    m_LayoutPriority = priority;
    SetDirty();
}

// Shared by the six size setters, so writing the same value again asks for no rebuild.
void LayoutElement::Set(float& field, float value) {
    if (field == value) return;
    field = value;
    SetDirty();
}

void LayoutElement::SetDirty() {
    if (IsActiveAndEnabled()) LayoutRebuilder::MarkLayoutForRebuild(RectTransform::From(GetTransform()));
}

void LayoutElement::Awake() {
    UISystem::Get().EnsureInstalled();
    if (RectTransform* rect = RectTransform::Require(GetGameObject())) {
        rect->BindLayout(LayoutBinding{this, this, nullptr, LayoutControllerKind::kNone, this}, true);
    }
}

void LayoutElement::OnEnable() { SetDirty(); }

// Calls the rebuilder directly because SetDirty does nothing for a component that isn't active and
// enabled, and the layout must drop these wishes.
void LayoutElement::OnDisable() { LayoutRebuilder::MarkLayoutForRebuild(RectTransform::From(GetTransform())); }

void LayoutElement::OnDestroy() {
    if (RectTransform* rect = RectTransform::From(GetTransform())) rect->BindLayout(LayoutBinding{this}, false);
}

}  // namespace Engine
