/*
 * Checks how show and hide requests pick animated elements by name and category, and what they
 * count. The elements are set up first, one frame starts them all hidden, and the requests then
 * run in a fixed order because each relies on the states left by the one before.
 */
#include "engine/tween/UIAnimations.h"

#include "engine/ui/RectTransform.h"
#include "tests/engine/tween/TweenFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace Engine::Testing {
namespace {

class UIAnimationsTest : public TweenFixture {
protected:
    // The object is inactive while its settings are written, so its start pass already sees the
    // name, the category and the hidden state.
    static UIAnimatedElement* NewElement(const std::string& objectName, const std::string& elementName,
                                         const std::string& category, bool startHidden) {
        GameObject* go = GameObject::CreateWith<RectTransform>(objectName);
        go->SetActive(false);
        auto* e = go->AddComponent<UIAnimatedElement>();
        e->SetElementName(elementName);
        e->SetCategory(category);
        e->SetStartHidden(startHidden);
        go->SetActive(true);
        return e;
    }
};

TEST_F(UIAnimationsTest, RequestsReachTheElementsOfTheNameOnActiveObjects) {
    UIAnimatedElement* a = NewElement("A", "FriendsInfoPanel_Info", "Uncategorized", true);
    UIAnimatedElement* b = NewElement("B", "FriendsInfoPanel_Info", "Uncategorized", true);
    UIAnimatedElement* otherCategory = NewElement("C", "FriendsInfoPanel_Info", "Popups", true);
    UIAnimatedElement* otherName = NewElement("D", "FriendsInfoPanel_BreakThrough", "Uncategorized", true);
    UIAnimatedElement* inactive = NewElement("E", "FriendsInfoPanel_Info", "Uncategorized", true);
    // Gives the requests an element of the right name and category whose object is switched off.
    inactive->GetGameObject()->SetActive(false);
    Step(0.f, 0.f);

    EXPECT_EQ(UIAnimations::FindElements("FriendsInfoPanel_Info").size(), 3u);
    // A and B are reached. C is left out by its category, D by its name and E by being inactive.
    EXPECT_EQ(UIAnimations::ShowElements("FriendsInfoPanel_Info"), 2);
    EXPECT_TRUE(a->IsVisible());
    EXPECT_TRUE(b->IsVisible());
    EXPECT_FALSE(otherCategory->IsVisible());
    EXPECT_FALSE(otherName->IsVisible());
    EXPECT_EQ(UIAnimations::ShowElements("FriendsInfoPanel_Info"), 0) << "already shown";
    EXPECT_EQ(UIAnimations::ShowElements("FriendsInfoPanel_Info", "Popups"), 1);

    // Hiding takes every category.
    EXPECT_EQ(UIAnimations::HideElements("FriendsInfoPanel_Info", true), 3);
    EXPECT_FALSE(a->IsVisible());
    EXPECT_FALSE(otherCategory->IsVisible());
    // The count covers elements that change, so a second hide finds nothing to do.
    EXPECT_EQ(UIAnimations::HideElements("FriendsInfoPanel_Info"), 0);
    EXPECT_EQ(UIAnimations::ShowElements("Nobody"), 0);
}

}  // namespace
}  // namespace Engine::Testing
