/*
 * Connects a camera to a raw image through a temporary render texture. Awake allocates the texture
 * from the configured settings, gives it to the camera and the image, and then hands the camera to
 * the manager for parking. OnDestroy takes the connection apart again and removes the camera's
 * object. The settings pass through a separate struct of plain fields when a template is read or
 * written.
 */
#include "framework/ui/ModelShow3D.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RawImage.h"
#include "framework/core/Log.h"
#include "framework/ui/ModelShow3DMgr.h"

#include <string>

namespace Halvern {
namespace {

// The render-texture settings as a template writes them:
//   "m_Config": { "size": [512, 512], "depth": 16, "format": 3, "filterMode": 1, "wrapMode": 1 }
// (formats: 0 default, 1 ARGB32, 2 RGB565, 3 ARGBHalf, 4 depth; filters: 0 point, 1 bilinear,
// 2 trilinear; wrap: 0 repeat, 1 clamp, 2 mirror).
struct ConfigFields {
    Engine::Vector2 size;
    int depth = 0;
    Engine::RenderTextureFormat format = Engine::RenderTextureFormat::kDefault;
    Engine::FilterMode filterMode = Engine::FilterMode::kBilinear;
    Engine::TextureWrapMode wrapMode = Engine::TextureWrapMode::kClamp;

    // These names are the keys inside the template's "m_Config" object, so renaming one changes
    // the template format.
    static void RegisterFields(Engine::StructFields<ConfigFields>& fields) {
        fields.Field("size", &ConfigFields::size)
            .Field("depth", &ConfigFields::depth)
            .Field("format", &ConfigFields::format)
            .Field("filterMode", &ConfigFields::filterMode)
            .Field("wrapMode", &ConfigFields::wrapMode);
    }
};

}  // namespace

void ModelShow3D::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<ModelShow3D>()
        .Field("m_Image", &ModelShow3D::m_Image)
        .Field("m_Camera", &ModelShow3D::m_Camera)
        .Property(
            "m_Config",
            [](const ModelShow3D& show) {
                const RenderTextureConfig& c = show.m_Config;
                // The template holds the size as a float vector while the config holds integers,
                // so both directions convert.
                return ConfigFields{{static_cast<float>(c.m_Size.x), static_cast<float>(c.m_Size.y)},
                                    c.m_Depth, c.m_Format, c.m_FilterMode, c.m_WrapMode};
            },
            [](ModelShow3D& show, const ConfigFields& fields) {
                RenderTextureConfig& c = show.m_Config;
                // The cast drops the fraction: a size of 512.7 becomes 512.
                c.m_Size = {static_cast<int>(fields.size.x), static_cast<int>(fields.size.y)};
                c.m_Depth = fields.depth;
                c.m_Format = fields.format;
                c.m_FilterMode = fields.filterMode;
                c.m_WrapMode = fields.wrapMode;
            });
}

Engine::Transform* ModelShow3D::cameraRoot() const {
    const Engine::Camera* cam = m_Camera.Get();
    // The null result is what makes AddModelShow ignore a show without a camera.
    return cam ? cam->GetTransform() : nullptr;
}

void ModelShow3D::Awake() {
    m_RenderTexture = m_Config.Allocate();
    // Pooled targets all start with one name; the desktop backend finds a target by its
    // name, so each show names its own.
    m_RenderTexture->SetName("ModelShow3D_" + std::to_string(GetInstanceId()));
    Engine::Camera* cam = m_Camera.Get();
    if (cam) {
        cam->SetTargetTexture(m_RenderTexture);
        cam->ResetAspect();
    }
    if (Engine::RawImage* image = m_Image.Get()) {
        // The image refers to the texture by name, so this has to come after SetName; otherwise it
        // would hold the shared pool name. The size passed is that of the allocated texture, not
        // of the config.
        image->SetTexture(m_RenderTexture->GetName(), {static_cast<float>(m_RenderTexture->GetWidth()),
                                                       static_cast<float>(m_RenderTexture->GetHeight())});
    }
    // Checked only now, so a show without a camera still has its texture and its image set up; it
    // is just not parked.
    if (!cam) {
        Log::w("ModelShow3D: {0} has no camera; its image stays empty", GetGameObject()->GetName());
        return;
    }
    // Without a manager the camera keeps its own parent and position.
    if (ModelShow3DMgr* mgr = ModelShow3DMgr::S()) mgr->AddModelShow(this);
}

void ModelShow3D::OnDestroy() {
    Engine::RenderTexture::ReleaseTemporary(m_RenderTexture);
    Engine::RawImage* image = m_Image.Get();
    // The image is cleared only while it still shows this texture, so one assigned by other code
    // stays. The member is reset after this because its name is needed for the comparison.
    if (image && m_RenderTexture && image->GetTexture() == m_RenderTexture->GetName()) image->SetTexture({});
    m_RenderTexture.reset();
    if (Engine::Camera* cam = m_Camera.Get()) {
        cam->SetTargetTexture(nullptr);
        // Parking moved the camera under the manager's object, so it would not go away with this
        // show's hierarchy and has to be destroyed explicitly.
        Engine::Object::Destroy(cam->GetGameObject());
    }
}

}  // namespace Halvern
