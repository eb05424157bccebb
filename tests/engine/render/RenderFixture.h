#pragma once

#include "engine/platform/Screen.h"
#include "engine/render/SortingLayer.h"
#include "tests/engine/scene/WorldFixture.h"

namespace Engine::Testing {

// An empty world on the default 1080 x 1920 screen with only the "Default" sorting layer.
class RenderFixture : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Screen::ResetForTest();
        SortingLayer::ResetForTest();
    }
    void TearDown() override {
        WorldFixture::TearDown();
        SortingLayer::ResetForTest();
        Screen::ResetForTest();
    }
};

}  // namespace Engine::Testing
