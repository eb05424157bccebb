/*
 * Checks an event that passes a game object to its listeners, first on its own and then as a field
 * of a component. The caller invokes it with a reference that reads as null once the object is
 * destroyed, and Receiver keeps whatever arrives. HoldControl makes the event reachable from a
 * template, so parsing and copying can be tested too. Listeners are added in code only, and
 * neither a template nor a copy brings any along.
 */
#include "framework/ui/ObjectEvent.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Instantiator.h"
#include "engine/assets/Template.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Halvern::Testing {
namespace {

// A press-and-hold control as the game's is built: two object events set in its template.
class HoldControl : public Engine::Behaviour {
public:
    // The names given here are the keys that the templates in these tests must use.
    static void RegisterComponent(Engine::ComponentRegistry& registry) {
        registry.Add<HoldControl>().Field("onHoldStart", &HoldControl::onHoldStart).Field("onHoldEnd", &HoldControl::onHoldEnd);
    }
    ObjectEvent onHoldStart;
    ObjectEvent onHoldEnd;
};

// Records what the event handed over.
class Receiver {
public:
    // Null is stored like any other value, so the size of the list counts calls even when the
    // target is gone.
    void OnHold(Engine::GameObject* target) { received.push_back(target); }
    std::vector<Engine::GameObject*> received;
};

class ObjectEventTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::ComponentRegistry::Get().Register<HoldControl>();
    }
    // The text is spliced in right after the "type" entry and its comma, so events must hold at
    // least one complete "key": value pair.
    static std::shared_ptr<const Engine::Template> Parse(const std::string& events,
                                                         std::vector<Engine::TemplateProblem>& problems) {
        return Engine::Template::Parse("Hold", R"({ "name": "Hold", "components": [ { "type": "HoldControl", )" + events + " } ] }",
                                       problems);
    }
};

TEST_F(ObjectEventTest, HandsTheObjectToItsListenersAndNullOnceItIsDestroyed) {
    ObjectEvent event;
    Receiver receiver;
    event.AddListener(&receiver, &Receiver::OnHold);
    Engine::GameObject* hero = Engine::GameObject::Create("Hero");
    // Taken while the object is alive and used for both calls, so the change to null comes from
    // the destruction and not from a new reference.
    const Engine::Ref<Engine::GameObject> heroRef(hero);
    event.Invoke(heroRef);
    Engine::Object::Destroy(hero);
    Step();  // torn down at the end of the frame
    event.Invoke(heroRef);
    // A size of two shows that the listener is still called for a destroyed target.
    ASSERT_EQ(receiver.received.size(), 2u);
    // Only the pointer's value is compared, since by now hero points to a destroyed object and
    // must not be dereferenced.
    EXPECT_EQ(receiver.received[0], hero);
    EXPECT_EQ(receiver.received[1], nullptr);

    // A listener is found again by the same object and method pair that added it.
    EXPECT_TRUE(event.RemoveListener(&receiver, &Receiver::OnHold));
    event.Invoke(heroRef);
    EXPECT_EQ(receiver.received.size(), 2u);
}

TEST_F(ObjectEventTest, AThrowingListenerIsLoggedAndTheCallerGoesOn) {
    ObjectEvent event;
    event.AddListener([](Engine::GameObject*) { throw std::runtime_error("hold broke"); });
    // An exception that escaped Invoke would fail the test here, before the log is checked.
    event.Invoke(Engine::Ref<Engine::GameObject>(Engine::GameObject::Create("Target")));
    EXPECT_TRUE(Log().Contains("hold broke"));
}

TEST_F(ObjectEventTest, TemplatesGiveEmptyEventsOnly) {
    struct Case {
        const char* events;
        bool isAccepted;
    };
    // An empty object, null and an empty array all mean no listeners, and a field may be left out.
    // Anything that tries to name a listener is refused.
    const Case cases[] = {
        {R"("onHoldStart": {}, "onHoldEnd": null)", true},
        {R"("onHoldStart": [])", true},
        {R"("onHoldStart": [ { "target": "Hero", "method": "Play" } ])", false},
        {R"("onHoldStart": "Play")", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.events);
        std::vector<Engine::TemplateProblem> problems;
        auto tmpl = Parse(c.events, problems);
        // A template that parses but reports a problem counts as refused, so both conditions are
        // needed.
        EXPECT_EQ(tmpl != nullptr && problems.empty(), c.isAccepted);
    }
}

TEST_F(ObjectEventTest, ACopiedControlStartsWithoutTheOriginalsListeners) {
    std::vector<Engine::TemplateProblem> problems;
    auto tmpl = Parse(R"("onHoldStart": {})", problems);
    ASSERT_NE(tmpl, nullptr);
    Engine::GameObject* original = Engine::Instantiate(tmpl);
    Receiver receiver;
    original->GetComponent<HoldControl>()->onHoldStart.AddListener(&receiver, &Receiver::OnHold);
    // The copy is made from the live object, not from the template, at a time when the original
    // already has a listener that could be carried over.
    Engine::GameObject* copy = Engine::Instantiate(*original);
    HoldControl* copied = copy->GetComponent<HoldControl>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->onHoldStart.GetListenerCount(), 0);
    copied->onHoldStart.Invoke(Engine::Ref<Engine::GameObject>(copy));
    EXPECT_TRUE(receiver.received.empty());
    EXPECT_EQ(original->GetComponent<HoldControl>()->onHoldStart.GetListenerCount(), 1);
}

}  // namespace
}  // namespace Halvern::Testing
