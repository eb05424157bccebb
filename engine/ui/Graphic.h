#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/VertexHelper.h"

#include <memory>
#include <vector>

namespace Engine {

class Canvas;
class Component;
class Material;
class RectTransform;

// Base of everything the UI draws (images, raw images, texts): a colour, a tint
// that state changes and fades drive (the drawn colour is colour x tint x the
// alpha of the canvas groups above), whether it takes raycasts, and whether
// masks above clip it. Derived graphics describe their own content; the draw list
// and raycasts find them through their rect transform. Main thread only.
class Graphic : public Behaviour {
public:
    // --- look
    [[nodiscard]] Color GetColor() const { return m_Color; }
    void SetColor(Color color);
    [[nodiscard]] bool GetRaycastTarget() const { return m_RaycastTarget; }
    void SetRaycastTarget(bool isTarget);
    [[nodiscard]] bool IsMaskable() const { return m_IsMaskable; }
    void SetMaskable(bool isMaskable) { m_IsMaskable = isMaskable; }

    // --- tint (control states, fades)
    [[nodiscard]] Color GetTintColor() const { return m_Tint; }
    // Sets the tint at once, ending a running fade.
    void SetTintColor(Color tint);
    // Fades the tint to target over duration seconds of real time (ignoreTimeScale) or
    // game time; useAlpha and useRgb choose which channels move. 0 s sets it at once.
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRgb = true);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    [[nodiscard]] bool IsFading() const { return m_Fade.isRunning; }

    // --- place
    [[nodiscard]] RectTransform* GetRectTransform() const;
    // The nearest canvas at or above this object, or nullptr outside any canvas.
    [[nodiscard]] Canvas* GetCanvas() const;

    // --- raycasts
    // Asked after the point fell inside the rectangle; localPoint is in this graphic's space.
    [[nodiscard]] virtual bool IsRaycastLocationValid(Vector2 localPoint) const {
        (void)localPoint;
        return true;
    }

    // --- changes
    // The preferred size may have changed: the layout above rebuilds at the end of the frame.
    void SetLayoutDirty();
    // Something a renderer draws changed.
    void SetVerticesDirty() { ++m_Version; }
    // Bumped on every change of what is drawn, so a renderer can keep what it built.
    [[nodiscard]] int GetVersion() const { return m_Version; }

    // Advances a running fade (the UI pass calls it once per frame); false when it ended.
    bool AdvanceFade(float realDeltaSeconds, float gameDeltaSeconds);

    // --- material: effect values the desktop drawing reads (a circular wipe's "_Radium");
    // null draws the graphic plainly. Shared with whoever set it.
    [[nodiscard]] const std::shared_ptr<Material>& GetMaterial() const { return m_Material; }
    void SetMaterial(std::shared_ptr<Material> material);

    // --- geometry modifiers (components implementing IMeshModifier on this object)
    // Re-reads the enabled modifiers of the object; they call it when they come and go.
    void RefreshMeshModifiers();
    [[nodiscard]] bool HasMeshModifiers() const { return !m_MeshModifiers.empty(); }
    // The rectangle's quad (vertices in the graphic's colour, uvs 0..1) reworked by the
    // modifiers, in local space; null without modifiers. Valid until the next call.
    const VertexHelper* BuildModifiedMesh(const Rect& rect);

protected:
    Graphic() = default;
    void Awake() final;
    void OnEnable() final;
    void OnDisable() final;
    void OnDestroy() final;

private:
    void MirrorState(bool isLive);  // onto the rect transform, for raycast walks

    struct Fade {
        Color from;
        Color to;
        float elapsed = 0.f;
        float duration = 0.f;
        bool ignoreTimeScale = true;
        bool isRunning = false;
    };

    Color m_Color = Color::White();
    Color m_Tint = Color::White();
    Fade m_Fade;
    bool m_RaycastTarget = true;
    bool m_IsLive = false;  // between OnEnable and OnDisable
    bool m_IsMaskable = true;
    int m_Version = 0;
    std::shared_ptr<Material> m_Material;
    std::vector<Ref<Component>> m_MeshModifiers;  // enabled IMeshModifier components, in component order
    std::unique_ptr<VertexHelper> m_ModifiedMesh;  // what BuildModifiedMesh last made
};

}  // namespace Engine
