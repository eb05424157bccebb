/*
 * Runs ObjectPool on shipped templates in the headless engine and follows copies as they are
 * taken, used and given back. The fixture points Resources at the data folder and registers the
 * component types; MakePool then loads a template and steps once so that the pool fills itself.
 * The tests cover how copies are counted and reused, how a refill Block fades in below the board
 * line and comes back whole from the pool, and how a burst returns when its time is up.
 */
#include "game/board/kit/ObjectPool.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FolderResourceProvider.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/ui/FrameworkComponents.h"
#include "game/board/kit/Block.h"
#include "game/board/kit/BoardKitComponents.h"
#include "game/board/kit/PooledObject.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace Tessan::Core {
namespace {

using namespace Tessan::Game::Common;

// A pool of the shipped tile or burst template, on the headless engine.
class TilePoolTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        const std::string resources =
            (std::filesystem::path(__FILE__).parent_path() / "../../../../data/Resources").lexically_normal().string();
        // Provider and component types are in place before a test calls MakePool, whose template
        // is read through the one and built from the other.
        Engine::Resources::SetProvider(std::make_shared<Engine::FolderResourceProvider>(resources));
        Halvern::RegisterFrameworkComponents(Engine::ComponentRegistry::Get());
        RegisterBoardKitComponents(Engine::ComponentRegistry::Get());
    }
    void TearDown() override {
        // The engine goes down first, while the provider is still set; clearing it last leaves
        // none behind for the next test.
        EngineTest::TearDown();
        Engine::Resources::SetProvider(nullptr);
    }
    ObjectPool* MakePool(const std::string& templatePath, int initialSize) {
        Engine::GameObject* holder = Engine::GameObject::Create("Pool");
        auto* pool = holder->AddComponent<ObjectPool>();
        pool->tileTemplate = Engine::Resources::Load<Engine::Template>(templatePath);
        EXPECT_TRUE(pool->tileTemplate) << templatePath;
        // Set before Step, because the pool makes its resting copies when it starts there.
        pool->initialSize = initialSize;
        Step();  // the pool starts
        return pool;
    }
};

TEST_F(TilePoolTest, APoolHandsOutItsCopiesThenMakesMoreAndTakesEachBackOnce) {
    ObjectPool* pool = MakePool("Board/Tiles/Block1", 2);
    EXPECT_EQ(pool->GetRestingCount(), 2);
    Engine::GameObject* copies[3] = {pool->GetObject(), pool->GetObject(), pool->GetObject()};
    EXPECT_EQ(pool->GetRestingCount(), 0);
    for (Engine::GameObject* copy : copies) {
        ASSERT_NE(copy, nullptr) << "an empty pool makes a new copy";
        EXPECT_TRUE(copy->IsActiveSelf());
        EXPECT_EQ(copy->GetTransform()->GetParent(), pool->GetTransform());
        ASSERT_NE(copy->GetComponent<PooledObject>(), nullptr);
        EXPECT_EQ(copy->GetComponent<PooledObject>()->pool.Get(), pool);
        EXPECT_EQ(copy->GetComponent<Block>()->type, BlockType::Block1);
    }
    EXPECT_NE(copies[0], copies[2]);

    pool->ReturnObject(copies[0]);
    EXPECT_FALSE(copies[0]->IsActiveSelf());
    pool->ReturnObject(copies[0]);
    EXPECT_EQ(pool->GetRestingCount(), 1) << "a copy given back twice rests once";
    EXPECT_GT(Log().Count(Engine::LogKind::kWarning), 0);
    EXPECT_EQ(pool->GetObject(), copies[0]) << "the last copy given back is the next one out";

    // All three copies are out again here, so Reset brings back 3, one more than the initial size:
    // the extra copy stays with the pool.
    pool->Reset();
    EXPECT_EQ(pool->GetRestingCount(), 3);
    for (Engine::GameObject* copy : copies) EXPECT_FALSE(copy->IsActiveSelf());
}

TEST_F(TilePoolTest, ARefillBlockStaysHiddenAboveTheBoardLineAndFadesInBelowIt) {
    ObjectPool* pool = MakePool("Board/Tiles/Block2", 1);
    Engine::GameObject* object = pool->GetObject();
    Block* block = object->GetComponent<Block>();
    auto* renderer = object->GetComponent<Engine::SpriteRenderer>();
    // Gives the block a mark first, so that SetCheckPosition has one to clear.
    block->ShowCombinePrediction(Engine::Sprite{}, BlockCombineType::Vertical);
    EXPECT_EQ(block->combineType, BlockCombineType::Vertical);

    object->GetTransform()->SetPosition({0.f, 2.f, 0.f});
    block->SetCheckPosition(true);
    EXPECT_EQ(block->combineType, BlockCombineType::None) << "a refill block shows no mark";
    EXPECT_FLOAT_EQ(renderer->GetColor().a, 0.f);
    StepFrames(10);
    EXPECT_FLOAT_EQ(renderer->GetColor().a, 0.f) << "hidden while above world Y 0";
    object->GetTransform()->SetPosition({0.f, -0.5f, 0.f});
    StepFrames(3);
    EXPECT_GT(renderer->GetColor().a, 0.f);
    EXPECT_LT(renderer->GetColor().a, 1.f);
    // 3 + 12 frames are 15, or 0.25 s at 60 frames a second, past the 0.2 s fade; after the first
    // 3 (0.05 s) it was still partway.
    StepFrames(12);
    EXPECT_FLOAT_EQ(renderer->GetColor().a, 1.f) << "opaque 0.2 s after it crossed";

    // Back in its pool and out again it is whole: opaque, upright, at its own size.
    object->GetTransform()->SetLocalScale({0.3f, 0.3f, 1.f});
    pool->ReturnObject(object);
    Engine::GameObject* again = pool->GetObject();
    ASSERT_EQ(again, object);
    EXPECT_EQ(again->GetTransform()->GetLocalScale(), (Engine::Vector3{1.f, 1.f, 1.f}));
    EXPECT_FLOAT_EQ(renderer->GetColor().a, 1.f);
}

TEST_F(TilePoolTest, ABurstGoesBackToItsPoolByItselfAfterItsTime) {
    ObjectPool* pool = MakePool("Board/Particles/Block1Burst", 1);
    Engine::GameObject* burst = pool->GetObject();
    StepFrames(50);  // 0.83 s of the burst's 1 s
    EXPECT_TRUE(burst->IsActiveSelf());
    // 50 + 12 frames make 62, about 1.03 s, just past the burst's 1 s.
    StepFrames(12);
    EXPECT_FALSE(burst->IsActiveSelf());
    EXPECT_EQ(pool->GetRestingCount(), 1);
    EXPECT_EQ(pool->GetObject(), burst);
    // Had the clock run on from the first use, 112 frames (1.87 s) would have ended the burst by
    // now.
    StepFrames(50);
    EXPECT_TRUE(burst->IsActiveSelf()) << "its clock starts again when it is taken again";
}

}  // namespace
}  // namespace Tessan::Core
