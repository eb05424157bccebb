#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"
#include "tests/engine/scene/WorldFixture.h"

#include <string>

namespace Engine::Testing {

// An empty world with the tween package at its default settings; frames of a
// quarter second (exact in binary, so positions along a tween compare exactly).
class TweenFixture : public WorldFixture {
protected:
    static constexpr float kQuarter = 0.25f;

    void SetUp() override {
        WorldFixture::SetUp();
        TweenManager::Get().ResetSettings();
    }
    void TearDown() override {
        WorldFixture::TearDown();
        TweenManager::Get().ResetSettings();
    }

    static void Quarters(int count) {
        for (int i = 0; i < count; ++i) Step(kQuarter);
    }
    static Transform* NewTransform(const std::string& name = "Item") { return GameObject::Create(name)->GetTransform(); }
    // The z angle in -180..180, so turns compare across the wrap.
    static float ZAngle(const Transform* t) {
        const float z = t->GetLocalEulerAngles().z;
        return z > 180.f ? z - 360.f : z;
    }
};

}  // namespace Engine::Testing
