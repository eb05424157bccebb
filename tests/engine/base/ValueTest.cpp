/*
 * Checks a variant-like value that holds null, flags, numbers, text, enums, vectors, colors,
 * object handles or shared objects. The type it is built from fixes its kind, and that kind then
 * decides its text, what it can be read back as and what it equals. Reading converts between
 * numbers where the content fits, whereas type queries and equality stay strict about the kind.
 * The object text hook is static state shared by all values, so its test has to clear it again.
 */
#include "engine/base/Value.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace ValueTestIds {
enum class EventID { OnHpZero = 12, OnClearSuccess = 13 };
// Registers the names that the text form prints. Plain below is left unregistered on purpose for
// the tests, and its values print as numbers.
ENGINE_ENUM_NAMES(EventID, OnHpZero, OnClearSuccess)
enum class Plain { kOne = 1 };
}  // namespace ValueTestIds

namespace {

using Engine::Value;
using Engine::ValueKind;

// Has a ToString of its own, which a value holding it uses for its text. Opaque has none, so its
// type name is printed instead.
struct Reward {
    int id = 0;
    std::string ToString() const { return "Reward " + std::to_string(id); }
};
struct Opaque {
    int n = 0;
};

TEST(ValueTest, TextFormsTheGameCompares) {
    struct Case {
        Value value;
        const char* text;
    };
    // Floats print their shortest digits and change to an exponent when they grow too long:
    // 1234567 stays plain with seven digits, 1e7f becomes "1E+07". Doubles get more room, fifteen
    // digits still being plain. Small numbers change between 0.0001 and 0.00001, and negative zero
    // loses its sign. A null pointer of either sort gives empty text, but an object handle with id
    // 0 gives "null".
    const Case cases[] = {
        {Value(), ""},
        {nullptr, ""},
        {static_cast<const char*>(nullptr), ""},
        {true, "True"},
        {false, "False"},
        {42, "42"},
        {-7, "-7"},
        {std::int64_t{1} << 40, "1099511627776"},
        {std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"},
        {1.0f, "1"},
        {0.1f, "0.1"},
        {0.1, "0.1"},
        {1.5f, "1.5"},
        {-0.0f, "0"},
        {123456.75f, "123456.75"},
        {1234567.f, "1234567"},
        {1e7f, "1E+07"},
        {1e15, "1E+15"},
        {123456789012345.0, "123456789012345"},
        {0.0001, "0.0001"},
        {0.00001f, "1E-05"},
        {1.0 / 3.0, "0.3333333333333333"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
        {"text", "text"},
        {std::string("\xe5\x90\x8d"), "\xe5\x90\x8d"},
        {'c', "c"},
        {ValueTestIds::EventID::OnHpZero, "OnHpZero"},
        {static_cast<ValueTestIds::EventID>(5), "5"},
        {ValueTestIds::Plain::kOne, "1"},
        {Engine::Vector2(1.f, 0.5f), "(1, 0.5)"},
        {Engine::Vector3(-2.f, 0.f, 0.1f), "(-2, 0, 0.1)"},
        {Engine::Color(1.f, 0.5f, 0.f, 1.f), "RGBA(1.000, 0.500, 0.000, 1.000)"},
        {Engine::ObjectRef{7, "GameObject"}, "GameObject #7"},
        {Engine::ObjectRef{0, "GameObject"}, "null"},
        {std::make_shared<Reward>(Reward{3}), "Reward 3"},
        {std::make_shared<Opaque>(), "Opaque"},
        {std::shared_ptr<Opaque>(), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.value.ToString(), c.text);
    }
}

TEST(ValueTest, KindsFollowTheConstructedType) {
    EXPECT_EQ(Value(std::int16_t{3}).Kind(), ValueKind::kInt32);
    EXPECT_EQ(Value(std::uint16_t{3}).Kind(), ValueKind::kInt32);
    // An unsigned 32-bit number may exceed the signed range, so it is widened to 64 bits, while
    // both 16-bit types fit in 32.
    EXPECT_EQ(Value(3u).Kind(), ValueKind::kInt64);
    EXPECT_EQ(Value(std::size_t{3}).Kind(), ValueKind::kInt64);
    EXPECT_EQ(Value(std::string_view("a")).Kind(), ValueKind::kString);
    EXPECT_EQ(Value(ValueTestIds::EventID::OnHpZero).Kind(), ValueKind::kEnum);
    EXPECT_EQ(Value(ValueTestIds::EventID::OnHpZero).TypeName(), "EventID");
    EXPECT_EQ(Value(std::make_shared<Opaque>()).TypeName(), "Opaque");
    EXPECT_EQ(Value(2.f).TypeName(), "float");
    EXPECT_TRUE(Value().IsNull());
    EXPECT_TRUE(Value(5).Is<int>());
    // Is asks for the stored kind, not whether a conversion would work: 5 is an int here and
    // nothing else, though TryGet could widen it.
    EXPECT_FALSE(Value(5).Is<std::int64_t>());
    EXPECT_FALSE(Value(5).Is<float>());
    EXPECT_TRUE(Value("x").Is<std::string>());
    EXPECT_TRUE(Value(ValueTestIds::EventID::OnHpZero).Is<ValueTestIds::EventID>());
    EXPECT_FALSE(Value(ValueTestIds::EventID::OnHpZero).Is<ValueTestIds::Plain>());
    EXPECT_FALSE(Value(12).Is<ValueTestIds::EventID>());
    EXPECT_TRUE(Value(std::make_shared<Reward>()).Is<Reward>());
    EXPECT_TRUE(Value(std::make_shared<Reward>()).Is<std::shared_ptr<Reward>>());
    EXPECT_FALSE(Value(std::make_shared<Reward>()).Is<Opaque>());
}

TEST(ValueTest, ReadBackConvertsOnlyWhereNothingIsLost) {
    int i = -1;
    EXPECT_TRUE(Value(std::int64_t{70}).TryGet(i));
    EXPECT_EQ(i, 70);
    // 2^40 doesn't fit in 32 bits. The read fails instead of cutting the number down, and the next
    // check sees the 70 from before.
    EXPECT_FALSE(Value(std::int64_t{1} << 40).TryGet(i));
    EXPECT_EQ(i, 70);  // unchanged on failure
    EXPECT_FALSE(Value(2.5f).TryGet(i));
    EXPECT_FALSE(Value("12").TryGet(i));  // text is never parsed
    EXPECT_TRUE(Value(ValueTestIds::EventID::OnClearSuccess).TryGet(i));
    EXPECT_EQ(i, 13);
    std::uint8_t small = 0;
    // The range is checked against the target type: 300 is above 255 and -1 below 0, so neither
    // wraps around.
    EXPECT_FALSE(Value(300).TryGet(small));
    EXPECT_FALSE(Value(-1).TryGet(small));

    ValueTestIds::EventID id = ValueTestIds::EventID::OnHpZero;
    EXPECT_TRUE(Value(13).TryGet(id));
    EXPECT_EQ(id, ValueTestIds::EventID::OnClearSuccess);
    ValueTestIds::Plain plain = ValueTestIds::Plain::kOne;
    // A plain number converts to an enum, but an enum value doesn't convert to a different enum,
    // even though both are integers underneath.
    EXPECT_FALSE(Value(ValueTestIds::EventID::OnHpZero).TryGet(plain));

    EXPECT_EQ(Value(3).Get<float>(), 3.f);
    EXPECT_EQ(Value(0.5).Get<float>(), 0.5f);
    EXPECT_EQ(Value(true).Get<bool>(), true);
    // Numbers aren't taken as flags: a stored 1 would be true, so getting the fallback false shows
    // that the read was refused.
    EXPECT_EQ(Value(1).Get<bool>(false), false);
    EXPECT_EQ(Value().Get<int>(9), 9);
    EXPECT_EQ(Value("abc").Get<std::string>(), "abc");
    EXPECT_EQ(Value(5).Get<std::string>("none"), "none");
    EXPECT_EQ(Value(Engine::Vector2(1, 2)).Get<Engine::Vector2>(), Engine::Vector2(1, 2));
    // A read of the wrong type without a given fallback returns a default-built result, here the
    // zero vector, and doesn't pad the two components.
    EXPECT_EQ(Value(Engine::Vector2(1, 2)).Get<Engine::Vector3>(), Engine::Vector3());
    EXPECT_EQ(Value(Engine::ObjectRef{4, "Image"}).Get<Engine::ObjectRef>().instanceId, 4);
}

TEST(ValueTest, SharedObjectsReadBackOnlyAsTheirOwnType) {
    auto reward = std::make_shared<Reward>(Reward{8});
    Value boxed(reward);
    EXPECT_EQ(boxed.GetShared<Reward>(), reward);
    EXPECT_EQ(boxed.GetShared<Opaque>(), nullptr);
    std::shared_ptr<Reward> out;
    EXPECT_TRUE(boxed.TryGet(out));
    EXPECT_EQ(out->id, 8);

    // Box puts the list into a shared object, as there is no kind for lists. It is read back
    // through the exact vector type, and its elements are values with kinds of their own.
    Value list = Value::Box(std::vector<Value>{1, "two"});
    ASSERT_NE(list.GetShared<std::vector<Value>>(), nullptr);
    EXPECT_EQ(list.GetShared<std::vector<Value>>()->at(1).ToString(), "two");
}

TEST(ValueTest, EqualityNeedsTheSameKindAndContent) {
    auto reward = std::make_shared<Reward>();
    EXPECT_EQ(Value(), Value(nullptr));
    EXPECT_EQ(Value(3), Value(3));
    EXPECT_NE(Value(3), Value(std::int64_t{3}));
    EXPECT_NE(Value(3), Value(3.f));
    EXPECT_EQ(Value("a"), Value(std::string("a")));
    EXPECT_NE(Value("a"), Value("b"));
    EXPECT_EQ(Value(ValueTestIds::EventID::OnHpZero), Value(ValueTestIds::EventID::OnHpZero));
    EXPECT_NE(Value(ValueTestIds::EventID::OnHpZero), Value(12));
    EXPECT_EQ(Value(reward), Value(reward));
    // Shared objects are equal when they are the same object. These two hold the same id and still
    // differ.
    EXPECT_NE(Value(reward), Value(std::make_shared<Reward>()));
    EXPECT_EQ(Value(Engine::Color(1, 0, 0)), Value(Engine::Color(1, 0, 0)));
}

std::string NameOf(const Engine::ObjectRef& ref) { return "Hero (" + ref.typeName + ")"; }

TEST(ValueTest, ObjectTextHookNamesObjectHandles) {
    // The hook applies to every object handle in the process. Setting it to null brings back the
    // "type #id" form, which the text table above depends on.
    Value::SetObjectTextHook(&NameOf);
    EXPECT_EQ(Value(Engine::ObjectRef{3, "GameObject"}).ToString(), "Hero (GameObject)");
    Value::SetObjectTextHook(nullptr);
    EXPECT_EQ(Value(Engine::ObjectRef{3, "GameObject"}).ToString(), "GameObject #3");
}

}  // namespace
