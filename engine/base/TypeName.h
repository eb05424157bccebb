#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

namespace Engine {

// Short class names for logs, singleton object names and module maps:
// "Halvern::TSingleton<Fenmark::Game::GameData>" reads "TSingleton<GameData>".
// Names are demangled once per type and cached; safe from any thread.

// The short name of a run-time type (for the dynamic type of an object: TypeName(typeid(obj))).
const std::string& TypeName(const std::type_info& type);

// The short name of T (cv and reference qualifiers ignored).
template <class T>
const std::string& TypeName() {
    static const std::string& name = TypeName(typeid(T));
    return name;
}

// The short name of the dynamic type of obj (its static type unless T is polymorphic).
template <class T>
const std::string& TypeNameOf(const T& obj) {
    return TypeName(typeid(obj));
}

// Removes every namespace and enclosing-class qualifier from a demangled name,
// inside template arguments too. Exposed for tests.
std::string ShortenTypeName(std::string_view demangled);

}  // namespace Engine
