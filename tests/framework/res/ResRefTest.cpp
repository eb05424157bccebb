/*
 * Checks that a handle adds one reference to a resource and gives it back when it is reset,
 * replaced or destroyed. A fake resource, made through the manager, exposes its count, asset and
 * state, so the effect of each step on the handles can be read from the resource. The last test
 * destroys the manager first and shows that a handle left over then reads as empty.
 */
#include "framework/res/ResRef.h"

#include "engine/scene/GameObject.h"
#include "framework/res/ResMgr.h"
#include "framework/res/eResState.h"
#include "tests/framework/res/FakeRes.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

using Halvern::IRes;
using Halvern::ResMgr;
using Halvern::ResRef;
using ResTesting::FakeRes;

class ResRefTest : public ResTesting::FakeResTest {
protected:
    static IRes* Make(const std::string& name) { return ResMgr::S()->GetRes(name, true); }
};

TEST_F(ResRefTest, AHandleHoldsOneReferenceForAsLongAsItLives) {
    IRes* res = Make("Fake:a");
    ASSERT_NE(res, nullptr);
    ASSERT_TRUE(res->LoadSync());
    {
        ResRef first(res);
        EXPECT_EQ(res->refCount(), 1);
        ResRef moved = std::move(first);
        EXPECT_EQ(res->refCount(), 1) << "moving hands the one reference over";
        EXPECT_EQ(first.Get(), nullptr);  // NOLINT: read after move on purpose
        EXPECT_TRUE(moved.Holds(res));
        ResRef second(res);
        EXPECT_EQ(res->refCount(), 2);
        second = ResRef();
        EXPECT_EQ(res->refCount(), 1) << "replaced, it gave its reference back";
        EXPECT_NE(res->asset(), nullptr);
    }
    // All three handles have ended here, yet only moved still held a reference: first lost its own
    // to the move and second to the assignment, so the count drops from 1 to 0.
    EXPECT_EQ(res->refCount(), 0);
    EXPECT_EQ(res->asset(), nullptr) << "the last reference freed the asset at once";
    EXPECT_EQ(res->resState(), Halvern::eResState::kWaiting);
    EXPECT_FALSE(ResRef(nullptr)) << "a handle of nothing holds nothing";
}

TEST_F(ResRefTest, AHandleOutlivingItsManagerReadsNullAndGivesNothingBack) {
    ResRef held(Make("Fake:a"));
    ASSERT_TRUE(held);
    Engine::Object::Destroy(ResMgr::S()->GetGameObject());
    Step();
    EXPECT_EQ(ResMgr::Find(), nullptr);
    EXPECT_EQ(FakeRes::Get().alive, 0) << "the resource went with its manager";
    EXPECT_FALSE(held);
    held.Reset();  // touches nothing freed
    SUCCEED();
}

}  // namespace
