#pragma once

#include <unordered_map>

namespace Engine {

class Object;

// Pairs every object of a copied hierarchy (game objects, transforms, components)
// with its copy, so references inside the copy can be bound to the copy's own
// objects. Objects outside the copied hierarchy map to themselves. Lives for one
// Instantiate call; main thread only.
class ObjectRemap {
public:
    void Add(const Object* original, Object* copy) { m_Copies[original] = copy; }
    // The copy of original, or original itself when it lies outside the copy.
    [[nodiscard]] Object* Map(Object* original) const {
        auto it = m_Copies.find(original);
        return it == m_Copies.end() ? original : it->second;
    }

private:
    std::unordered_map<const Object*, Object*> m_Copies;
};

}  // namespace Engine
