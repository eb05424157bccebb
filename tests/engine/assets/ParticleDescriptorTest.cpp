/*
 * Writes small JSON effects through the fixture, loads them by resource path and compares the
 * parsed values with what was written. Fields left out must come back with their defaults, while a
 * negative number must make the load return nothing and log an error that names the file.
 */
#include "engine/assets/ParticleDescriptor.h"

#include "tests/engine/assets/AssetsFixture.h"

#include <gtest/gtest.h>

namespace Engine::Testing {
namespace {

using ParticleDescriptorTest = AssetsFixture;

TEST_F(ParticleDescriptorTest, AnEffectKeepsItsValuesAndDefaultsTheRest) {
    // The set gives no atlas name, so its sprites go by the file name: that makes "fx/spark"
    // resolvable for the effect below.
    Write("Sprites/fx.sprites.json", R"({ "sprites": [ { "name": "spark", "size": [8, 8], "shape": "circle" } ] })");
    Write("Effects/hit.particles.json", R"({ "duration": 0.6, "burst": 12, "maxParticles": 24,
        "startColor": "#FFE08A", "endColor": "#FFE08A00", "gravity": 2, "sprite": "fx/spark" })");
    auto effect = Resources::Load<ParticleDescriptor>("Effects/hit");
    ASSERT_TRUE(effect);
    const ParticleDescriptor::Data& data = effect->GetData();
    EXPECT_EQ(data.duration, 0.6f);
    EXPECT_EQ(data.burst, 12);
    EXPECT_EQ(data.maxParticles, 24);
    EXPECT_EQ(data.endColor.a, 0.f);
    EXPECT_EQ(data.gravity, 2.f);
    EXPECT_EQ(data.sprite.GetFullName(), "fx/spark");
    EXPECT_FALSE(data.loop);
    EXPECT_EQ(data.lifetime, 1.f);
}

TEST_F(ParticleDescriptorTest, NegativeCountsRefuseTheEffect) {
    const char* cases[] = {R"({ "duration": -1 })", R"({ "burst": -3 })", R"({ "maxParticles": -1 })"};
    for (const char* json : cases) {
        SCOPED_TRACE(json);
        // Every round reuses one path, so the cache is emptied to make the load read the new text.
        Resources::ClearCache();
        Write("Effects/bad.particles.json", json);
        EXPECT_FALSE(Resources::Load<ParticleDescriptor>("Effects/bad"));
        EXPECT_TRUE(Log().Contains(LogKind::kError, "Effects/bad.particles.json: durations, rates and counts must not be negative"));
    }
}

}  // namespace
}  // namespace Engine::Testing
