/*
 * Checks the positions that centre an icon and its text as one group, using fixed widths in place
 * of real sprites and fonts.
 */
#include "framework/ui/UICenterHelper.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

namespace {

class UICenterHelperTest : public Engine::Testing::EngineTest {};

TEST_F(UICenterHelperTest, CentresIconAndTextTogether) {
    // The group is wi + wt + offset wide and centred on 0. The image's x is its middle and the
    // text's x its left edge: 40 + 100 + 10 = 150 starts at -75, giving -75 + 20 = -55 and -75 +
    // 40 + 10 = -25. A negative offset makes the two overlap.
    const struct {
        float wi, wt, offset, imageX, textX;
    } cases[] = {{40, 100, 10, -55, -25}, {0, 60, 0, -30, -30}, {50, 50, -10, -20, -5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wi);
        Engine::GameObject* icon = Engine::GameObject::CreateWith<Engine::RectTransform>("Icon");
        auto* image = icon->AddComponent<Engine::Image>();
        icon->AddComponent<Engine::LayoutElement>()->SetPreferredWidth(c.wi);
        Engine::GameObject* label = Engine::GameObject::CreateWith<Engine::RectTransform>("Price");
        auto* text = label->AddComponent<Engine::Text>();
        auto* element = label->AddComponent<Engine::LayoutElement>();
        element->SetPreferredWidth(c.wt);
        element->SetLayoutPriority(10);  // wins over the text's own measure
        // Non-zero y and z reveal whether the helper changes anything but x.
        icon->GetTransform()->SetLocalPosition({0, 7, 1});
        Halvern::UICenterHelper::CenterImageWithText(image, text, c.offset);
        EXPECT_FLOAT_EQ(icon->GetTransform()->GetLocalPosition().x, c.imageX);
        EXPECT_FLOAT_EQ(icon->GetTransform()->GetLocalPosition().y, 7.f);
        EXPECT_FLOAT_EQ(icon->GetTransform()->GetLocalPosition().z, 1.f);
        EXPECT_FLOAT_EQ(label->GetTransform()->GetLocalPosition().x, c.textX);
    }
    Halvern::UICenterHelper::CenterImageWithText(nullptr, nullptr, 0.f);  // nothing to place
}

}  // namespace
