/*
 * Sets an image and a text side by side, image first, as one block centred on x = 0 of their
 * parent. Widths are the preferred ones from the layout utility, and a null argument leaves both
 * untouched.
 */
#include "framework/ui/UICenterHelper.h"

#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Halvern {

void UICenterHelper::CenterImageWithText(Engine::Image* image, Engine::Text* text, float offset) {
    if (!image || !text) return;
    const float wt = Engine::LayoutUtility::GetPreferredWidth(Engine::RectTransform::From(text->GetTransform()));
    const float wi = Engine::LayoutUtility::GetPreferredWidth(Engine::RectTransform::From(image->GetTransform()));
    // The block's left edge: text 60, image 40 and offset 10 give -55, so the image's middle goes
    // to -35 and the text starts at -5 and ends at 55.
    const float left = -(wt + wi + offset) / 2.f;
    Engine::Transform* imageTransform = image->GetTransform();
    Engine::Vector3 p = imageTransform->GetLocalPosition();
    imageTransform->SetLocalPosition({left + wi / 2.f, p.y, p.z});
    Engine::Transform* textTransform = text->GetTransform();
    p = textTransform->GetLocalPosition();
    textTransform->SetLocalPosition({left + wi + offset, p.y, p.z});
}

}  // namespace Halvern
