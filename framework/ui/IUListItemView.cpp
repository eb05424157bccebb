/*
 * Reports the item's own rectangle as its size for every index, caching the rectangle on first
 * use.
 */
#include "framework/ui/IUListItemView.h"

#include "engine/assets/ComponentRegistry.h"

namespace Halvern {

Engine::RectTransform* IUListItemView::rectTransform() {
    // An empty reference is looked up again on the next call, so a failed lookup is not
    // remembered.
    if (!m_RectTransform) m_RectTransform = Engine::RectTransform::From(GetTransform());
    return m_RectTransform.Get();
}

Engine::Vector2 IUListItemView::GetItemSize(int index) {
    (void)index;
    Engine::RectTransform* rect = rectTransform();
    return rect ? rect->GetRect().size() : Engine::Vector2{};
}

void IUListItemView::RegisterComponent(Engine::ComponentRegistry& registry) { registry.Add<IUListItemView>(); }

}  // namespace Halvern
