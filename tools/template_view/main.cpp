// Shows one template as the game would draw it: in a window, or rendered to a PNG
// without one.
//   template_view <resource path> [--png out.png] [--size WxH] [--frames N]
//                 [--animation NAME] [--mirror] [--ortho SIZE] [--resources <folder>] [--package <package.zip>]
// The resources come from the application package unless a folder is given
// (data/Resources while authoring, without rebuilding the package). A template
// without a canvas of its own (a widget, an item) is shown on a canvas of the
// game's reference resolution; one without a camera gets a main camera. --animation
// plays that animation once on every skeletal model of the template (a role's attack,
// hurt or death, N frames of 1/60 s in); --mirror turns the models round as heroes face
// the monsters; --ortho sets the half height in world units that the made camera shows
// (9.6 by default), to look closely at a model.
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Instantiator.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/backend/sdl/SdlDriver.h"
#include "engine/base/StringUtil.h"
#include "engine/render/Camera.h"
#include "engine/render/SkeletonAnimation.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEventSystem.h"
#include "tools/common/ViewerStart.h"

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

using namespace Engine;

namespace {

struct Options {
    std::string templatePath;
    std::string pngPath;
    std::string resourceFolder;
    std::string animation;
    bool isMirrored = false;
    float orthographicSize = 9.6f;
    int width = 540;
    int height = 960;
    int frames = 2;
    bool isValid = true;
};

bool ReadSize(std::string_view text, int& width, int& height) {
    const size_t x = text.find('x');
    if (x == std::string_view::npos) return false;
    return TryParseInt(text.substr(0, x), width) && TryParseInt(text.substr(x + 1), height) && width > 0 &&
           height > 0 && width <= 8192 && height <= 8192;
}

Options ReadOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--png" && hasValue) {
            options.pngPath = argv[++i];
        } else if (arg == "--size" && hasValue) {
            options.isValid = ReadSize(argv[++i], options.width, options.height) && options.isValid;
        } else if (arg == "--frames" && hasValue) {
            options.isValid = TryParseInt(argv[++i], options.frames) && options.frames >= 1 && options.isValid;
        } else if (arg == "--animation" && hasValue) {
            options.animation = argv[++i];
        } else if (arg == "--ortho" && hasValue) {
            options.isValid = TryParseFloat(argv[++i], options.orthographicSize) && options.orthographicSize > 0.f &&
                              options.orthographicSize < 1000.f && options.isValid;
        } else if (arg == "--mirror") {
            options.isMirrored = true;
        } else if (arg == "--resources" && hasValue) {
            options.resourceFolder = argv[++i];
        } else if ((arg == "--package" || arg == "--data-dir") && hasValue) {
            ++i;  // read by their owners
        } else if (!arg.empty() && arg[0] != '-' && options.templatePath.empty()) {
            options.templatePath = std::string(arg);
        } else {
            options.isValid = false;
        }
    }
    if (options.templatePath.empty()) options.isValid = false;
    return options;
}

// A canvas of the game's reference resolution for templates that bring none.
Transform* MakeCanvas() {
    GameObject* go = GameObject::CreateWith<RectTransform>("TemplateViewCanvas");
    go->SetLayer(5);
    go->AddComponent<Canvas>();
    auto* scaler = go->AddComponent<CanvasScaler>();
    scaler->SetUIScaleMode(CanvasScaler::ScaleMode::kScaleWithScreenSize);
    scaler->SetReferenceResolution({1080.f, 1920.f});
    scaler->SetMatchWidthOrHeight(0.5f);
    go->AddComponent<GraphicRaycaster>();
    return go->GetTransform();
}

void MakeCameraIfNone(float orthographicSize) {
    if (Camera::GetMain()) return;
    GameObject* go = GameObject::Create("TemplateViewCamera");
    go->SetTag(Camera::kMainCameraTag);
    go->GetTransform()->SetPosition({0.f, 0.f, -10.f});
    Camera* camera = go->AddComponent<Camera>();
    camera->SetOrthographicSize(orthographicSize);
    camera->SetBackgroundColor({0.09f, 0.11f, 0.16f, 1.f});
}

bool Show(const Options& options) {
    std::shared_ptr<const Template> tmpl = Resources::Load<Template>(options.templatePath);
    if (!tmpl) return false;  // the load logged why
    const TemplateNode& root = tmpl->GetRoot();
    bool hasCanvas = false;
    for (const TemplateComponent& component : root.components) {
        hasCanvas = hasCanvas || (component.type && component.type->GetName() == "Canvas");
    }
    GameObject::Create("EventSystem")->AddComponent<UIEventSystem>();
    Transform* parent = root.rect && !hasCanvas ? MakeCanvas() : nullptr;
    GameObject* shown = Instantiator::Instantiate(*tmpl, parent);
    if (!shown) return false;
    MakeCameraIfNone(options.orthographicSize);
    for (SkeletonAnimation* model : shown->GetComponentsInChildren<SkeletonAnimation>()) {
        if (options.isMirrored) model->SetScaleX(-model->GetScaleX());
        if (!options.animation.empty() && !model->SetAnimation(0, options.animation, false)) return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Tools::ViewerStart::InitApplication(argc, argv);
    const Options options = ReadOptions(argc, argv);
    if (!options.isValid) {
        std::fprintf(stderr,
                     "usage: template_view <resource path> [--png out.png] [--size WxH] [--frames N]\n"
                     "                     [--animation NAME] [--mirror] [--ortho SIZE] [--resources <folder>]\n"
                     "                     [--package <package.zip>]\n");
        return 2;
    }
    const Tools::ViewerStart start("template_view");
    if (!start.UseResources(options.resourceFolder)) return 1;
    Tools::ViewerStart::RegisterComponents();
    const std::unique_ptr<SdlDriver> driver =
        start.OpenDriver("template_view: " + options.templatePath, options.width, options.height, options.pngPath);
    if (!driver) return 1;
    if (!Show(options)) {
        std::fprintf(stderr, "template_view: cannot show '%s'\n", options.templatePath.c_str());
        return 1;
    }
    if (options.pngPath.empty()) return driver->Run();
    if (!Tools::ViewerStart::SavePng(*driver, options.frames, options.pngPath)) return 1;
    std::printf("template_view: %s -> %s (%d x %d)\n", options.templatePath.c_str(), options.pngPath.c_str(),
                options.width, options.height);
    return 0;
}
