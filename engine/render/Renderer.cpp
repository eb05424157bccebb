/*
 * Decides which renderer draws on top and keeps one material pointer that is either shared or
 * private. The sorting setters ask SortingLayer first, so a refused id or name never replaces the
 * stored layer. The material methods change the pointer and m_HasOwnMaterial together, because the
 * flag alone tells whether a change to the material could reach other renderers.
 */
#include "engine/render/Renderer.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/base/Log.h"
#include "engine/render/Material.h"
#include "engine/render/SortingLayer.h"

namespace Engine {

void Renderer::RegisterComponent(ComponentRegistry& registry) {
    registry.Add<Renderer>()
        .BaseOnly()
        .Property("sortingLayerName", &Renderer::GetSortingLayerName,
                  [](Renderer& r, const std::string& name) { r.SetSortingLayerName(name); })
        .Property("sortingOrder", &Renderer::GetSortingOrder, &Renderer::SetSortingOrder);
}

void Renderer::SetSortingLayerId(int id) {
    if (!SortingLayer::IsValid(id)) {
        LOG_W("Renderer: no sorting layer with id {0} on '{1}'", id, GetName());
        return;
    }
    m_SortingLayerId = id;
}

std::string Renderer::GetSortingLayerName() const { return SortingLayer::IdToName(m_SortingLayerId); }

void Renderer::SetSortingLayerName(std::string_view name) {
    int id = SortingLayer::NameToId(name);
    if (id < 0) {
        LOG_W("Renderer: no sorting layer named '{0}' on '{1}'", name, GetName());
        return;
    }
    m_SortingLayerId = id;
}

bool Renderer::DrawsAbove(const Renderer& other) const {
    // Ids only identify layers, so both are turned into layer values before they are compared.
    // When layer, order and z are all equal the answer is false both ways, as a strict ordering
    // needs.
    int layer = SortingLayer::GetLayerValueFromId(m_SortingLayerId);
    int otherLayer = SortingLayer::GetLayerValueFromId(other.m_SortingLayerId);
    if (layer != otherLayer) return layer > otherLayer;
    if (m_SortingOrder != other.m_SortingOrder) return m_SortingOrder > other.m_SortingOrder;
    return GetTransform()->GetPosition().z < other.GetTransform()->GetPosition().z;
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    m_SharedMaterial = std::move(material);
    m_HasOwnMaterial = false;
}

const std::shared_ptr<Material>& Renderer::GetMaterial() {
    if (!m_HasOwnMaterial) {
        // The copy takes the place of the shared pointer, so GetSharedMaterial returns the copy
        // too from here on.
        m_SharedMaterial = m_SharedMaterial ? m_SharedMaterial->Clone() : std::make_shared<Material>();
        m_HasOwnMaterial = true;
    }
    return m_SharedMaterial;
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
    m_SharedMaterial = std::move(material);
    // Null counts as having no own material, so the next GetMaterial makes an empty one.
    m_HasOwnMaterial = m_SharedMaterial != nullptr;
}

Bounds Renderer::GetBounds() const { return Bounds{GetTransform()->GetPosition(), Vector3::Zero()}; }

}  // namespace Engine
