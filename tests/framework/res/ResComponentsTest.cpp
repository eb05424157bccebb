#include "framework/res/ResComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ComponentType.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Templates name these classes and fields; a class left out of the entry would only
// show up when a panel fails to build.
TEST(ResComponentsTest, EveryResourceComponentAndItsFieldsAreRegistered) {
    auto& registry = Engine::ComponentRegistry::Get();
    Halvern::RegisterResComponents(registry);
    struct Case {
        std::string type, field;
    } cases[] = {{"PoolObjectComponent", ""},
                 {"SoundButton", "m_ClickSound"},
                 {"SoundButton", "m_UseDefaultSound"},
                 {"ButtonSoundCompo", "soundName"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type + "." + c.field);
        const Engine::ComponentType* type = registry.Find(c.type);
        ASSERT_NE(type, nullptr);
        if (!c.field.empty()) {
            EXPECT_NE(type->FindField(c.field), nullptr);
        }
    }
}

}  // namespace
