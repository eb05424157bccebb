/*
 * Checks that sorting layers get rising values in the order they are added, and what lookups
 * return for unknown names and ids.
 */
#include "engine/render/SortingLayer.h"

#include "tests/engine/render/RenderFixture.h"

#include <gtest/gtest.h>

namespace Engine::Testing {
namespace {

using SortingLayerTest = RenderFixture;

TEST_F(SortingLayerTest, LayersStackInTheOrderTheyAreAddedAboveDefault) {
    int battle = SortingLayer::Add("Battle");
    int effects = SortingLayer::Add("Effects");
    EXPECT_EQ(SortingLayer::Add("Battle"), battle) << "a name is registered once";
    struct Case {
        const char* name;
        int expectedValue;
    };
    // An unknown name gets the value 0, the same as "Default"; NameToId tells them apart by
    // returning -1.
    const Case cases[] = {{"Default", 0}, {"Battle", 1}, {"Effects", 2}, {"Missing", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SortingLayer::GetLayerValueFromName(c.name), c.expectedValue);
    }
    EXPECT_EQ(SortingLayer::IdToName(effects), "Effects");
    EXPECT_EQ(SortingLayer::NameToId("Missing"), -1);
    EXPECT_EQ(SortingLayer::IdToName(999), "");
    // "Default" and the two added layers; adding "Battle" again made no new one.
    EXPECT_EQ(SortingLayer::GetLayers().size(), 3u);
}

}  // namespace
}  // namespace Engine::Testing
