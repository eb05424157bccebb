/*
 * Plays tweens on sprites, cameras and material properties and reads the values back after
 * quarter-second steps. The second test is about ownership: a tween on a material does not keep it
 * alive and ends when the last shared pointer goes.
 */
#include "engine/tween/RenderTweens.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/tween/TweenFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace Engine::Testing {
namespace {

using RenderTweensTest = TweenFixture;

TEST_F(RenderTweensTest, SpritesCamerasAndMaterialPropertiesMoveToTheirEnds) {
    auto* sprite = GameObject::Create("Star")->AddComponent<SpriteRenderer>();
    sprite->SetColor({0.f, 1.f, 0.f, 1.f});
    auto* camera = GameObject::Create("Cam")->AddComponent<Camera>();
    auto material = std::make_shared<Material>("UI/Wipe");
    material->SetFloat("_Radium", 0.46f);
    RenderTweens::Fade(sprite, 0.f, 1.f);
    RenderTweens::OrthographicSize(camera, 7.f, 1.f);
    RenderTweens::Float(material, "_Radium", -0.1f, 1.f).SetEase(Ease::kInQuad);
    RenderTweens::Vector(material, "_Rect", {4.f, 4.f, 4.f, 4.f}, 1.f);
    Quarters(2);
    EXPECT_EQ(sprite->GetColor(), Color(0.f, 1.f, 0.f, 0.5f));
    // The size reads 6 halfway to 7, so the camera started at 5.
    EXPECT_FLOAT_EQ(camera->GetOrthographicSize(), 6.f);
    // In-quad at half time gives 0.25, so the value has gone a quarter of the way from 0.46 to
    // -0.1: 0.46 - 0.14 = 0.32.
    EXPECT_FLOAT_EQ(material->GetFloat("_Radium"), 0.46f - 0.56f * 0.25f);
    EXPECT_EQ(material->GetVector("_Rect"), (Vector4{2.f, 2.f, 2.f, 2.f}));
    Quarters(2);
    EXPECT_FLOAT_EQ(material->GetFloat("_Radium"), -0.1f);
}

TEST_F(RenderTweensTest, AMaterialTweenEndsWithItsLastOwnerAndIsFoundByTheMaterial) {
    auto kept = std::make_shared<Material>("A");
    auto dropped = std::make_shared<Material>("B");
    Tween keptTween = RenderTweens::Float(kept, "_Glow", 1.f, 1.f);
    Tween droppedTween = RenderTweens::Color(dropped, "_Color", Color::White(), 1.f);
    dropped.reset();
    Quarters(1);
    EXPECT_FALSE(droppedTween.IsActive());
    EXPECT_TRUE(keptTween.IsActive());
    // Passing true finishes the tween as it is killed, so the value jumps to its end after only a
    // quarter of the time.
    EXPECT_EQ(RenderTweens::Kill(kept.get(), true), 1);
    EXPECT_FLOAT_EQ(kept->GetFloat("_Glow"), 1.f);
}

}  // namespace
}  // namespace Engine::Testing
