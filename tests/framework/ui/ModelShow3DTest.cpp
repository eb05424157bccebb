/*
 * Checks a widget that renders a camera of its own into a pooled texture and shows that texture in
 * a raw image. Each show is built from JSON; its camera is then moved under a shared manager, away
 * from the widget's own hierarchy, and parked at a distance from other shows. Destroying the show
 * must therefore also remove the camera that stands elsewhere and give the texture back to the
 * pool. The pool is shared state, so the fixture empties it around each test to keep the counts
 * exact.
 */
#include "framework/ui/ModelShow3D.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RawImage.h"
#include "framework/core/LayerDefine.h"
#include "framework/ui/ModelShow3DMgr.h"
#include "tests/framework/ui/WidgetCanvasFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace Halvern::Testing {
namespace {

// Model shows as a hero panel carries them: a raw image and a camera of its own.
class ModelShow3DTest : public WidgetCanvasFixture {
protected:
    void SetUp() override {
        WidgetCanvasFixture::SetUp();
        Engine::RenderTexture::ClearPool();
    }
    void TearDown() override {
        WidgetCanvasFixture::TearDown();
        // Runs after the base teardown, so textures returned to the pool during it are dropped as
        // well.
        Engine::RenderTexture::ClearPool();
    }
    // Without a camera just the reference is left out; the Cam child is still built. Gives null
    // when the JSON does not build.
    ModelShow3D* MakeShow(const std::string& name, bool withCamera = true) {
        const std::string camera = withCamera ? R"("m_Camera": { "ref": "Cam:Camera" },)" : "";
        const std::string json = R"({ "name": ")" + name + R"(", "rect": { "size": [512, 256] },
            "components": [ { "type": "ModelShow3D", "m_Image": { "ref": "Image:RawImage" }, )" + camera + R"(
                "m_Config": { "size": [512, 256], "depth": 24, "format": 1, "filterMode": 0, "wrapMode": 0 } } ],
            "children": [ { "name": "Image", "rect": {}, "components": [ { "type": "RawImage" } ] },
                          { "name": "Cam", "components": [ { "type": "Camera" } ],
                            "children": [ { "name": "Model" } ] } ] })";
        Engine::GameObject* show = Build(json);
        return show ? show->GetComponent<ModelShow3D>() : nullptr;
    }
    static float CameraX(const ModelShow3D* show) { return show->cameraRoot()->GetPosition().x; }
};

TEST_F(ModelShow3DTest, DrawsItsCameraIntoATextureTheImageShows) {
    ModelShow3D* show = MakeShow("Hero");
    ASSERT_NE(show, nullptr);
    const auto& texture = show->renderTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_TRUE(texture->IsCreated());
    EXPECT_EQ(texture->GetWidth(), 512);
    EXPECT_EQ(texture->GetHeight(), 256);
    EXPECT_EQ(texture->GetDepth(), 24);
    // The config holds plain numbers: format 1 comes out as kARGB32, filter mode 0 as kPoint and
    // wrap mode 0 as kRepeat.
    EXPECT_EQ(texture->GetFormat(), Engine::RenderTextureFormat::kARGB32);
    EXPECT_EQ(texture->GetFilterMode(), Engine::FilterMode::kPoint);
    EXPECT_EQ(texture->GetWrapMode(), Engine::TextureWrapMode::kRepeat);
    EXPECT_EQ(show->camera()->GetTargetTexture(), texture);
    // 512 / 256 = 2.
    EXPECT_FLOAT_EQ(show->camera()->GetAspect(), 2.f);  // follows the texture again
    const auto* image = show->GetTransform()->Find("Image")->GetGameObject()->GetComponent<Engine::RawImage>();
    // The image refers to the texture by name, so two shows must not share a name or one would
    // display the other's model.
    EXPECT_EQ(image->GetTexture(), texture->GetName());
    EXPECT_EQ(image->GetTextureSize(), (Engine::Vector2{512, 256}));

    // The camera (and the model in front of it) is parked under the manager on the show layer.
    ModelShow3DMgr* mgr = ModelShow3DMgr::S();
    EXPECT_EQ(show->cameraRoot()->GetParent(), mgr->GetTransform());
    EXPECT_EQ(show->cameraRoot()->GetGameObject()->GetLayer(), LayerDefine::LAYER_AVATAR_SHOW);
    EXPECT_EQ(show->cameraRoot()->Find("Model")->GetGameObject()->GetLayer(), LayerDefine::LAYER_AVATAR_SHOW);
}

TEST_F(ModelShow3DTest, ParksCamerasApartAndRestartsWhenAllAreGone) {
    ModelShow3D* first = MakeShow("First");
    ModelShow3D* second = MakeShow("Second");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Cameras are parked 100 units apart along x, the first at 100. The count starts over once no
    // show is left, which is why the third show below gets 100 again and not 300.
    EXPECT_FLOAT_EQ(CameraX(first), 100.f);
    EXPECT_FLOAT_EQ(CameraX(second), 200.f);
    EXPECT_NE(first->renderTexture()->GetName(), second->renderTexture()->GetName());

    // The reference turns false once its object is destroyed, so it can still be tested after the
    // step, when a plain pointer would dangle.
    const Engine::Ref<Engine::GameObject> firstCamera(first->cameraRoot()->GetGameObject());
    Engine::Object::Destroy(first->GetGameObject());
    Engine::Object::Destroy(second->GetGameObject());
    Step();
    EXPECT_FALSE(firstCamera);  // destroyed with its show, although it stood elsewhere
    EXPECT_EQ(Engine::RenderTexture::GetPooledCount(), 2);  // both textures back in the pool

    ModelShow3D* third = MakeShow("Third");
    ASSERT_NE(third, nullptr);
    EXPECT_FLOAT_EQ(CameraX(third), 100.f);
    // Two textures were pooled and the third show has the same size and format, so it reuses one
    // and leaves 2 - 1 = 1.
    EXPECT_EQ(Engine::RenderTexture::GetPooledCount(), 1);  // took one of them
}

TEST_F(ModelShow3DTest, WithoutCameraTheImageStaysEmptyAndNothingIsParked) {
    ModelShow3D* show = MakeShow("Broken", false);
    ASSERT_NE(show, nullptr);
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kWarning, "ModelShow3D: Broken has no camera"));
    EXPECT_EQ(show->cameraRoot(), nullptr);
    Engine::Object::Destroy(show->GetGameObject());
    Step();
    // The pool was empty at the start, so this one texture is the show's: it was taken even
    // without a camera and must still be given back.
    EXPECT_EQ(Engine::RenderTexture::GetPooledCount(), 1);
}

}  // namespace
}  // namespace Halvern::Testing
