/*
 * Picks registered elements by name and passes the request on to those whose state it would
 * change. The count covers requests made, not animations finished.
 */
#include "engine/tween/UIAnimations.h"

#include "engine/scene/GameObject.h"

namespace Engine {

std::vector<UIAnimatedElement*> UIAnimations::FindElements(std::string_view elementName) {
    std::vector<UIAnimatedElement*> found;
    for (UIAnimatedElement* e : UIAnimatedElement::GetAll()) {
        // Inactive objects and those already due for destruction are left out.
        if (e->GetElementName() == elementName && e->GetGameObject()->IsActiveInHierarchy() && !e->IsDestroyRequested()) {
            found.push_back(e);
        }
    }
    return found;
}

int UIAnimations::ShowElements(std::string_view elementName, std::string_view category) {
    int count = 0;
    // A shown element's listeners may open or close others; the list was taken first.
    for (UIAnimatedElement* e : FindElements(elementName)) {
        // Visibility is checked here although Show checks it too, so that elements already shown
        // are not counted.
        if (e->GetCategory() != category || e->IsVisible() || !e->IsAlive()) continue;
        e->Show();
        ++count;
    }
    return count;
}

int UIAnimations::HideElements(std::string_view elementName, bool isInstant) {
    int count = 0;
    for (UIAnimatedElement* e : FindElements(elementName)) {
        // An element already hiding is not visible, so even an instant request passes it over.
        if (!e->IsAlive() || !e->IsVisible()) continue;
        e->Hide(isInstant);
        ++count;
    }
    return count;
}

}  // namespace Engine
