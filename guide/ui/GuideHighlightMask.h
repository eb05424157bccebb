#pragma once

#include "engine/base/EnumNames.h"
#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include <memory>

namespace Engine {
class ComponentRegistry;
class Material;
class MaterialDescriptor;
class RawImage;
class RectTransform;
}  // namespace Engine

namespace Halvern {

// Feeds the highlight mask's material with the rectangle of its target node each frame: the
// hole's centre and half extents in viewport units, its shape, the screen's height over its
// width, and the viewport of a scroll view around the target when there is one (the hole
// shows only inside it). Draws through the raw image on its object (or the one it names),
// which gets the material and black. Owned by its scene object; main thread only.
class GuideHighlightMask : public Engine::Behaviour {
public:
    enum class Shape { NONE = 0, Square = 1, Circle = 2, CircleSquare = 3 };
    ENGINE_ENUM_NAMES_IN_CLASS(Shape, NONE, Square, Circle, CircleSquare)
    // The share of the target's size the hole's half extents take (a little under half).
    static constexpr float kHalfExtent = 0.49f;

    static void RegisterComponent(Engine::ComponentRegistry& registry);

    [[nodiscard]] Shape shape() const { return m_Shape; }
    void SetShape(Shape shape) { m_Shape = shape; }
    [[nodiscard]] float radiumRadio() const { return m_RadiumRadio; }
    void SetRadiumRadio(float ratio) { m_RadiumRadio = ratio; }
    [[nodiscard]] Engine::RectTransform* target() const { return m_Target.Get(); }
    // A new target is looked at again (its scroll view) at the next frame.
    void SetTarget(Engine::RectTransform* target);
    [[nodiscard]] const std::shared_ptr<Engine::Material>& material() const { return m_MaterialInstance; }
    // Draws with this material instead of the one made from the template's.
    void SetMaterialInstance(std::shared_ptr<Engine::Material> material) { m_MaterialInstance = std::move(material); }
    // The properties for the target now (what each frame does).
    void Apply();

protected:
    void Awake() override;
    void Update() override;

private:
    Shape m_Shape = Shape::Square;
    Engine::Ref<Engine::RectTransform> m_Target;
    std::shared_ptr<const Engine::MaterialDescriptor> m_Material;  // set on the template
    std::shared_ptr<Engine::Material> m_MaterialInstance;          // made from m_Material when waking
    Engine::Ref<Engine::RawImage> m_RawImage;
    float m_Radio = 1.f;          // the screen's height over its width
    float m_RadiumRadio = 1.f;    // the rounded corners' radius over the smaller half extent
    bool m_IsDirty = true;
    Engine::Vector4 m_Edge{};     // the scroll view's viewport (min x, min y, max x, max y)
    bool m_NeedCheckEdge = false;
};

}  // namespace Halvern
