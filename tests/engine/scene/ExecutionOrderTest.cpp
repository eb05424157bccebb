/*
 * Checks that behaviours run by order number, lowest first, and by creation within the same
 * number. The tests put recording behaviours on named objects, run frames through the fixture and
 * compare the journal of hook calls with the expected object names. A number can come from a class
 * constant, an inherited constant or a registration made at run time; a class with none of these
 * counts as 0.
 */
#include "engine/scene/ExecutionOrder.h"

#include "tests/engine/scene/WorldFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Engine::Testing {
namespace {

using ::testing::ElementsAre;

class Late : public LifecycleRecorder {
public:
    static constexpr int kExecutionOrder = 10;
};
class Early : public LifecycleRecorder {
public:
    static constexpr int kExecutionOrder = -5;
};
class Plain : public LifecycleRecorder {};
class LateChild : public Late {};  // inherits the order
class Registered : public LifecycleRecorder {};

class ExecutionOrderTest : public WorldFixture {
protected:
    void TearDown() override {
        // Drops the order a test may have set for this type, so it can't carry over into the next
        // test.
        ExecutionOrder::Clear<Registered>();
        WorldFixture::TearDown();
    }
};

TEST_F(ExecutionOrderTest, OrderNumbersRunLowFirstAndCreationOrderWithinAnOrder) {
    ExecutionOrder::Set<Registered>(-10);
    GameObject::Create("Late1")->AddComponent<Late>();
    GameObject::Create("Plain1")->AddComponent<Plain>();
    GameObject::Create("Early1")->AddComponent<Early>();
    GameObject::Create("LateChild")->AddComponent<LateChild>();
    GameObject::Create("Reg")->AddComponent<Registered>();
    GameObject::Create("Plain2")->AddComponent<Plain>();
    GameObject::Create("Late2")->AddComponent<Late>();
    Step();
    // The numbers are -10, -5, 0, 0, 10, 10, 10. LateChild has the same 10 as its base, so
    // creation order alone puts it between Late1 and Late2.
    const auto expected = ElementsAre("Reg", "Early1", "Plain1", "Plain2", "Late1", "LateChild", "Late2");
    EXPECT_THAT(Calls("Start"), expected);
    EXPECT_THAT(Calls("Update"), expected);
    EXPECT_THAT(Calls("LateUpdate"), expected);
}

TEST_F(ExecutionOrderTest, LaterCreatedLowerOrderSlotsInBeforeEarlierHigherOrder) {
    GameObject::Create("Late1")->AddComponent<Late>();
    Step();
    GameObject::Create("Early1")->AddComponent<Early>();
    GameObject::Create("Plain1")->AddComponent<Plain>();
    // Late1 already ran in the first frame; its entries must go so that only the second frame is
    // compared.
    s_Journal.clear();
    Step();
    EXPECT_THAT(Calls("Update"), ElementsAre("Early1", "Plain1", "Late1"));
}

TEST_F(ExecutionOrderTest, OfReadsTheRegistrationBeforeTheConstant) {
    EXPECT_EQ(ExecutionOrder::Of<Late>(), 10);
    EXPECT_EQ(ExecutionOrder::Of<Plain>(), 0);
    ExecutionOrder::Set<Registered>(42);
    EXPECT_EQ(ExecutionOrder::Of<Registered>(), 42);
    EXPECT_EQ(GameObject::Create("R")->AddComponent<Registered>()->GetExecutionOrder(), 42);
}

}  // namespace
}  // namespace Engine::Testing
