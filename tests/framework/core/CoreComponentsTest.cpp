/*
 * Registers the core components and then looks up types and fields by their text names, as a scene
 * template would. A renamed or unregistered entry fails the lookup here.
 */
#include "framework/core/CoreComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ComponentType.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Scene templates name these classes and fields.
TEST(CoreComponentsTest, EveryCoreComponentAndItsFieldsAreRegistered) {
    auto& registry = Engine::ComponentRegistry::Get();
    Halvern::RegisterCoreComponents(registry);
    Halvern::RegisterCoreComponents(registry);  // a second entry call changes nothing
    struct Case {
        std::string type, field;
    } cases[] = {{"FollowTarget", "m_Target"},   {"FollowTarget", "m_Offset"}, {"FollowTarget", "m_Axis"},
                 {"FollowTarget", "m_LookAtTarget"}, {"Power", "m_endPos"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type + "." + c.field);
        const Engine::ComponentType* type = registry.Find(c.type);
        // A missing type ends the test here, because the next lines go through the pointer.
        ASSERT_NE(type, nullptr);
        EXPECT_NE(type->FindField(c.field), nullptr);
        // Finding the type is not enough: it must also be possible to create it.
        EXPECT_TRUE(type->CanCreate());
    }
}

}  // namespace
