/*
 * Checks that type names come out short and readable, without namespaces, enclosing classes,
 * references or outer const. The fixture types cover nesting, templates and inheritance, and are
 * looked up as static types, through an object and from raw name strings. The last test asks for
 * one name from eight threads at once.
 */
#include "engine/base/TypeName.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <thread>
#include <vector>

namespace TypeNameFixture::Inner {
struct GameData {};
template <class T>
struct TSingleton {};
struct Outer {
    struct Inner {};
};
struct Shape {
    // A virtual member makes typeid on a Shape reference report the object's real class; without
    // one, the Circle below would be named Shape.
    virtual ~Shape() = default;
};
struct Circle : Shape {};
}  // namespace TypeNameFixture::Inner

namespace {
struct Local {};
}  // namespace

TEST(TypeNameTest, ShortNamesDropNamespacesEverywhere) {
    using namespace TypeNameFixture::Inner;
    EXPECT_EQ(Engine::TypeName<GameData>(), "GameData");
    EXPECT_EQ(Engine::TypeName<const GameData&>(), "GameData");
    EXPECT_EQ(Engine::TypeName<TSingleton<GameData>>(), "TSingleton<GameData>");
    // Shortening removes qualifiers but keeps the spacing of the name it was given, hence the
    // space between the closing brackets.
    EXPECT_EQ(Engine::TypeName<TSingleton<TSingleton<Outer::Inner>>>(), "TSingleton<TSingleton<Inner> >");
    EXPECT_EQ(Engine::TypeName<Outer::Inner>(), "Inner");
    EXPECT_EQ(Engine::TypeName<Local>(), "Local");
    EXPECT_EQ(Engine::TypeName<int>(), "int");
    using Map = std::map<int, GameData*>;
    // Compares just the first 18 characters, up to and including the star, because the comparator
    // and allocator that follow are spelled differently between standard libraries.
    EXPECT_EQ(Engine::TypeName<Map>().substr(0, 18), "map<int, GameData*");

    Circle circle;
    const Shape& shape = circle;
    EXPECT_EQ(Engine::TypeNameOf(shape), "Circle");
}

TEST(TypeNameTest, ShortenKeepsGroupsAndPointers) {
    // Qualifiers are dropped separately for each template argument, while brackets, commas, stars
    // and ampersands stay where they were.
    EXPECT_EQ(Engine::ShortenTypeName("a::b::C<d::E*, f::G<h::I>&>"), "C<E*, G<I>&>");
    EXPECT_EQ(Engine::ShortenTypeName("(anonymous namespace)::Local"), "Local");
    EXPECT_EQ(Engine::ShortenTypeName("ns::Fn()::Inner"), "Inner");
    EXPECT_EQ(Engine::ShortenTypeName("Plain"), "Plain");
}

TEST(TypeNameTest, CacheIsSafeFromSeveralThreads) {
    std::vector<std::thread> threads;
    // Sized before any thread starts, so each writes its own element and the vector never
    // reallocates under them.
    std::vector<std::string> seen(8);
    for (size_t t = 0; t < seen.size(); ++t) {
        threads.emplace_back([&seen, t] { seen[t] = Engine::TypeName(typeid(TypeNameFixture::Inner::TSingleton<double>)); });
    }
    for (auto& th : threads) th.join();
    for (const std::string& name : seen) EXPECT_EQ(name, "TSingleton<double>");
}
