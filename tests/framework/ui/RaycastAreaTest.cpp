#include "framework/ui/RaycastArea.h"

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRenderQuery.h"
#include "engine/ui/VertexHelper.h"
#include "framework/core/LayerDefine.h"
#include "tests/framework/ui/WidgetCanvasFixture.h"

#include <gtest/gtest.h>

namespace Halvern::Testing {
namespace {

// Counts the clicks that reach its object.
class ClickCounter : public Engine::Behaviour, public Engine::IPointerClickHandler {
public:
    void OnPointerClick(Engine::PointerEventData& /*eventData*/) override { ++clicks; }
    int clicks = 0;
};

// A 400 x 400 touch area over the middle of the 1080 x 1920 screen, above a visible image.
class RaycastAreaTest : public WidgetCanvasFixture {
protected:
    void SetUp() override {
        WidgetCanvasFixture::SetUp();
        Driver().SetScreenSize(1080, 1920);
        Engine::RectTransform* back = MakeRect("Back", {1080, 1920});
        back->GetGameObject()->AddComponent<Engine::Image>();
        m_BackClicks = back->GetGameObject()->AddComponent<ClickCounter>();
        Engine::RectTransform* area = MakeRect("Area", {400, 400});
        m_Area = area->GetGameObject()->AddComponent<RaycastArea>();
        m_AreaClicks = area->GetGameObject()->AddComponent<ClickCounter>();
        Step();
    }
    // Whether this frame's draw list would put anything of the area on the screen.
    bool IsAreaDrawn() const {
        for (const Engine::UIDrawItem& item : Engine::UIRenderQuery::Collect()) {
            if (item.graphic != m_Area) continue;
            if (!item.mesh || item.mesh->GetCurrentVertCount() > 0) return true;
        }
        return false;
    }

    RaycastArea* m_Area = nullptr;
    ClickCounter* m_AreaClicks = nullptr;
    ClickCounter* m_BackClicks = nullptr;
};

TEST_F(RaycastAreaTest, TakesTouchesButIsNeverDrawn) {
    EXPECT_FALSE(IsAreaDrawn());
    EXPECT_EQ(m_Area->GetGameObject()->GetLayer(), LayerDefine::LAYER_HIDE_UI);
    EXPECT_TRUE(m_Area->IsMaskable());

    Input().TapAt({540, 960});
    EXPECT_EQ(m_AreaClicks->clicks, 1);
    EXPECT_EQ(m_BackClicks->clicks, 0);  // the area is on top
    Input().TapAt({100, 100});
    EXPECT_EQ(m_BackClicks->clicks, 1);  // outside it the image below takes the touch
}

TEST_F(RaycastAreaTest, StaysInvisibleWhenItsPanelIsShownAgain) {
    // Showing a panel puts its objects back on the UI layer; the next geometry build
    // empties the area's mesh and hides it again.
    m_Area->GetGameObject()->SetLayer(LayerDefine::LAYER_UI);
    m_Area->SetColor(Engine::Color(1, 0, 0, 1));
    EXPECT_FALSE(IsAreaDrawn());
    Step();
    EXPECT_EQ(m_Area->GetGameObject()->GetLayer(), LayerDefine::LAYER_HIDE_UI);
    Input().TapAt({540, 960});
    EXPECT_EQ(m_AreaClicks->clicks, 1);
}

TEST_F(RaycastAreaTest, AnAreaMadeDuringAFrameIsNotDrawnBeforeItStarts) {
    Engine::RectTransform* late = MakeRect("Late", {100, 100}, {300, 300});
    auto* area = late->GetGameObject()->AddComponent<RaycastArea>();
    bool isDrawn = false;
    for (const Engine::UIDrawItem& item : Engine::UIRenderQuery::Collect()) isDrawn = isDrawn || item.graphic == area;
    EXPECT_FALSE(isDrawn);
    auto* clicks = late->GetGameObject()->AddComponent<ClickCounter>();
    Input().TapAt({840, 1260});
    EXPECT_EQ(clicks->clicks, 1);
}

TEST_F(RaycastAreaTest, IgnoresTouchesWhenNotARaycastTarget) {
    m_Area->SetRaycastTarget(false);
    Input().TapAt({540, 960});
    EXPECT_EQ(m_AreaClicks->clicks, 0);
    EXPECT_EQ(m_BackClicks->clicks, 1);
}

}  // namespace
}  // namespace Halvern::Testing
