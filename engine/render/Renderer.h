#pragma once

#include "engine/render/Bounds.h"
#include "engine/scene/Behaviour.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class ComponentRegistry;
class Material;

// Base of everything drawn in the world: sprite renderers, the particle and mesh
// renderers of effects and models. Holds the sorting layer and order that decide
// what draws on top, and the material: shared with other renderers until this one
// asks for its own copy. Owned by its game object; main thread only.
class Renderer : public Behaviour {
public:
    // --- templates
    static void RegisterComponent(ComponentRegistry& registry);

    // --- sorting
    [[nodiscard]] int GetSortingLayerId() const { return m_SortingLayerId; }
    // An id that is not registered is refused with a warning (the layer stays).
    void SetSortingLayerId(int id);
    [[nodiscard]] std::string GetSortingLayerName() const;
    // An unknown name is refused with a warning (the layer stays).
    void SetSortingLayerName(std::string_view name);
    [[nodiscard]] int GetSortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order) { m_SortingOrder = order; }
    // Whether this renderer draws over other: higher layer value, then higher order,
    // then nearer the camera (smaller world z).
    [[nodiscard]] bool DrawsAbove(const Renderer& other) const;

    // --- material
    // The shared material (may be null).
    [[nodiscard]] const std::shared_ptr<Material>& GetSharedMaterial() const { return m_SharedMaterial; }
    // Sets the shared material and drops this renderer's own copy.
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own copy, made from the shared material on first use (an empty
    // material when there is none); later changes to it touch no other renderer.
    [[nodiscard]] const std::shared_ptr<Material>& GetMaterial();
    // Installs material as this renderer's own.
    void SetMaterial(std::shared_ptr<Material> material);
    [[nodiscard]] bool HasOwnMaterial() const { return m_HasOwnMaterial; }

    // --- extent
    // World-space box around what is drawn; a flat box at the object's position by default.
    [[nodiscard]] virtual Bounds GetBounds() const;

private:
    int m_SortingLayerId = 0;
    int m_SortingOrder = 0;
    std::shared_ptr<Material> m_SharedMaterial;
    bool m_HasOwnMaterial = false;  // m_SharedMaterial is this renderer's copy
};

}  // namespace Engine
