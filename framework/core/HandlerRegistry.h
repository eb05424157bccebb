#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

#include "engine/base/TypeName.h"

namespace Halvern {

// Base of every class that tables name and the game creates by that name (daily task
// handlers and the like).
class ICreatableByName {
public:
    virtual ~ICreatableByName() = default;
};

// Classes made by name: each module registers its classes once at start-up under their
// full name, namespace included ("Game::LoginTaskHandler").
class HandlerRegistry {
public:
    using Factory = std::function<std::unique_ptr<ICreatableByName>()>;

    static HandlerRegistry& Get();

    // False, with an error, when the name is empty or already taken.
    bool Add(std::string fullName, Factory factory);
    template <class T>
        requires std::is_base_of_v<ICreatableByName, T>
    bool Add(std::string fullName) {
        return Add(std::move(fullName), [] { return std::unique_ptr<ICreatableByName>(new T()); });
    }

    [[nodiscard]] const Factory* Find(std::string_view fullName) const;
    void Remove(std::string_view fullName);

private:
    HandlerRegistry() = default;
    std::unordered_map<std::string, Factory> m_Factories;
};

}  // namespace Halvern
