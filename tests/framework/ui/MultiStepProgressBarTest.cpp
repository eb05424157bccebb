/*
 * Checks how a bar made of several images turns one overall progress value into a fill amount for
 * each image. An image fills with the progress left over by the shares before it, divided by its
 * own share and held between 0 and 1. The first test sets images and shares by hand, while the
 * second lets a template build them from the image widths.
 */
#include "framework/ui/MultiStepProgressBar.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/EngineComponents.h"
#include "engine/assets/Instantiator.h"
#include "engine/assets/Template.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class MultiStepProgressBarTest : public Engine::Testing::EngineTest {
protected:
    Engine::Image* MakeFill(const char* name, Engine::Transform* parent, float width) {
        Engine::GameObject* go = Engine::GameObject::CreateWith<Engine::RectTransform>(name, parent);
        Engine::RectTransform::From(go->GetTransform())->SetSizeDelta({width, 20});
        return go->AddComponent<Engine::Image>();
    }
};

TEST_F(MultiStepProgressBarTest, FillsTheImagesOneAfterTheOther) {
    auto* bar = Engine::GameObject::CreateWith<Engine::RectTransform>("Bar")->AddComponent<Halvern::MultiStepProgressBar>();
    Engine::Image* first = MakeFill("First", bar->GetTransform(), 50);
    Engine::Image* second = MakeFill("Second", bar->GetTransform(), 50);
    bar->SetTargetImages({first, nullptr, second});
    // Shares pair with the images by index, including the null one. At 0.75 the first two shares
    // use up 0.7, which leaves 0.05 of the last 0.3, a fill of about 0.167.
    bar->SetPrecents({0.5f, 0.2f, 0.3f});
    struct Case {
        float progress, stored, first, second;
    };
    // The last two rows go outside the range and are stored as 1 and 0. Because progress also
    // falls between rows, an image that was filled has to empty again.
    const Case cases[] = {
        {0.75f, 0.75f, 1.f, 0.05f / 0.3f},  // the missing middle image still takes its share
        {0.25f, 0.25f, 0.5f, 0.f},
        {1.3f, 1.f, 1.f, 1.f},
        {-1.f, 0.f, 0.f, 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress);
        bar->SetProgress(c.progress);
        EXPECT_FLOAT_EQ(bar->progress(), c.stored);
        EXPECT_NEAR(first->GetFillAmount(), c.first, 1e-5f);
        EXPECT_NEAR(second->GetFillAmount(), c.second, 1e-5f);
    }
}

TEST_F(MultiStepProgressBarTest, AutoBuildTakesEachImagesShareFromItsWidth) {
    auto& registry = Engine::ComponentRegistry::Get();
    // Both registrations must come before Parse, which looks up the component types named in the
    // template.
    Engine::RegisterEngineComponents(registry);
    registry.Register<Halvern::MultiStepProgressBar>();
    std::vector<Engine::TemplateProblem> problems;
    auto tmpl = Engine::Template::Parse("Bar", R"({ "name": "Bar", "rect": { "size": [100, 20] },
        "components": [ { "type": "MultiStepProgressBar", "m_AutoBiild": true,
                          "m_TargetImages": [ { "ref": "First:Image" }, { "ref": "Second:Image" } ] } ],
        "children": [ { "name": "First", "rect": { "size": [50, 20] }, "components": [ { "type": "Image" } ] },
                      { "name": "Second", "rect": { "size": [50, 20] }, "components": [ { "type": "Image" } ] } ] })",
                                        problems);
    ASSERT_NE(tmpl, nullptr) << (problems.empty() ? "" : problems[0].text);
    auto* bar = Engine::Instantiate(tmpl)->GetComponent<Halvern::MultiStepProgressBar>();
    ASSERT_NE(bar, nullptr);
    // Two images of equal width get equal shares of 0.5.
    ASSERT_EQ(bar->precents().size(), 2u);
    EXPECT_FLOAT_EQ(bar->precents()[0], 0.5f);
    EXPECT_FLOAT_EQ(bar->precents()[1], 0.5f);
    // The first share takes 0.5 of the progress, and the remaining 0.25 fills half of the second
    // image.
    bar->SetProgress(0.75f);
    EXPECT_FLOAT_EQ(bar->targetImages()[0]->GetFillAmount(), 1.f);
    EXPECT_FLOAT_EQ(bar->targetImages()[1]->GetFillAmount(), 0.5f);
}

}  // namespace
