#pragma once

#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace Engine::Testing {

// A child's box measured from its parent's top-left corner, y growing downwards,
// the way panel layouts are described.
struct Box {
    float x, top, width, height;
};

inline Box BoxInParent(const RectTransform* child) {
    const auto c = child->GetWorldCorners();
    const auto p = child->GetParentRect()->GetWorldCorners();
    return {c[1].x - p[1].x, p[1].y - c[1].y, c[2].x - c[1].x, c[1].y - c[0].y};
}

inline void ExpectBox(const RectTransform* child, Box expected) {
    const Box actual = BoxInParent(child);
    EXPECT_NEAR(actual.x, expected.x, 0.01f) << child->GetName();
    EXPECT_NEAR(actual.top, expected.top, 0.01f) << child->GetName();
    EXPECT_NEAR(actual.width, expected.width, 0.01f) << child->GetName();
    EXPECT_NEAR(actual.height, expected.height, 0.01f) << child->GetName();
}

}  // namespace Engine::Testing
