#include "tools/common/TemplateShow.h"

#include "engine/assets/ComponentType.h"
#include "engine/assets/FolderResourceProvider.h"
#include "engine/assets/Instantiator.h"
#include "engine/assets/LayeredResourceProvider.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/base/StringUtil.h"
#include "engine/render/Camera.h"
#include "engine/render/SkeletonAnimation.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/UIAnimatedElement.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEventSystem.h"
#include "framework/data/PathHelper.h"
#include "framework/ui/FrameworkPanels.h"
#include "framework/ui/PanelList.h"
#include "game/boot/GamePanels.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <set>
#include <unordered_map>

namespace Tools {

namespace fs = std::filesystem;
using namespace Engine;

namespace {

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

bool HasComponent(const TemplateNode& node, std::string_view type) {
    return std::any_of(node.components.begin(), node.components.end(),
                       [type](const TemplateComponent& c) { return c.type && c.type->GetName() == type; });
}

// The bundle sources as the bundle index sees them: an asset of any bundle by its file name
// whatever its letter case (the first bundle in sorted order holds a name two bundles have).
class BundleSources final : public ResourceProvider {
public:
    explicit BundleSources(const std::vector<fs::path>& folders) {
        for (const fs::path& folder : folders) {
            auto provider = std::make_shared<FolderResourceProvider>(folder.string());
            for (std::string& file : provider->List()) {
                if (file == "depends.txt") continue;  // the bundle builder's dependency list
                std::string key = ToLower(file);
                m_Files.emplace(std::move(key), Entry{provider, std::move(file)});
            }
        }
    }

    [[nodiscard]] bool Exists(std::string_view file) const override { return Find(file) != nullptr; }
    bool Read(std::string_view file, std::string& out) const override {
        const Entry* entry = Find(file);
        return entry && entry->folder->Read(entry->file, out);
    }
    [[nodiscard]] std::vector<std::string> List() const override {
        std::vector<std::string> files;
        for (const auto& [key, entry] : m_Files) files.push_back(entry.file);
        std::sort(files.begin(), files.end());
        return files;
    }
    [[nodiscard]] std::string Describe() const override { return "the bundle sources"; }

private:
    struct Entry {
        std::shared_ptr<FolderResourceProvider> folder;
        std::string file;
    };
    [[nodiscard]] const Entry* Find(std::string_view file) const {
        const auto it = m_Files.find(ToLower(file));
        return it == m_Files.end() ? nullptr : &it->second;
    }

    std::map<std::string, Entry, std::less<>> m_Files;  // lower-case file name -> its bundle's file
};

// The panel as it stands once opened and its animations ended: every animated element on an
// active object shown (an animated panel hides them all as it wakes; opening it shows its own,
// its code the others as the player gets to them).
void PlayOpen(GameObject& shown) {
    for (UIAnimatedElement* element : shown.GetComponentsInChildren<UIAnimatedElement>()) {
        if (!element->IsInitialised()) element->Initialise();
        element->Show();
    }
}

}  // namespace

GameObject* TemplateShow::Show(const std::string& templatePath, const TemplateShowOptions& options) {
    std::shared_ptr<const Template> tmpl = Resources::Load<Template>(templatePath);
    if (!tmpl) return nullptr;  // the load logged why
    const TemplateNode& root = tmpl->GetRoot();
    // A screen of its own (a canvas with its scaler) stands alone; any other UI goes under the
    // reference canvas, as panels hang under the UI root's canvas in the game.
    const bool isOwnScreen = HasComponent(root, "Canvas") && HasComponent(root, "CanvasScaler");
    GameObject::Create("EventSystem")->AddComponent<UIEventSystem>();
    Transform* parent = root.rect && !isOwnScreen ? MakeCanvas() : nullptr;
    GameObject* shown = Instantiator::Instantiate(*tmpl, parent);
    if (!shown) return nullptr;
    MakeCameraIfNone(options.orthographicSize);
    for (SkeletonAnimation* model : shown->GetComponentsInChildren<SkeletonAnimation>()) {
        if (options.isMirrored) model->SetScaleX(-model->GetScaleX());
        if (!options.animation.empty() && !model->SetAnimation(0, options.animation, false)) {
            std::fprintf(stderr, "%s: no animation '%s' on a model\n", templatePath.c_str(), options.animation.c_str());
            return nullptr;
        }
    }
    if (options.isOpenSettled) PlayOpen(*shown);
    return shown;
}

double TemplateShow::DrawnShare(const SDL_Surface& picture) {
    if (picture.w <= 0 || picture.h <= 0 || picture.format->BytesPerPixel != 4) return 0.0;
    std::unordered_map<std::uint32_t, int> counts;
    const auto* bytes = static_cast<const std::uint8_t*>(picture.pixels);
    for (int y = 0; y < picture.h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(bytes + static_cast<std::ptrdiff_t>(y) * picture.pitch);
        for (int x = 0; x < picture.w; ++x) ++counts[row[x]];
    }
    int commonest = 0;
    for (const auto& [colour, count] : counts) commonest = std::max(commonest, count);
    const double total = static_cast<double>(picture.w) * picture.h;
    return (total - commonest) / total;
}

std::vector<fs::path> TemplateShow::BundleFolders(const fs::path& bundles) {
    std::vector<fs::path> folders;
    std::error_code ec;
    if (!fs::is_directory(bundles, ec)) return folders;
    for (const fs::directory_entry& package : fs::directory_iterator(bundles, ec)) {
        if (!package.is_directory()) continue;
        for (const fs::directory_entry& bundle : fs::directory_iterator(package.path(), ec)) {
            if (bundle.is_directory()) folders.push_back(bundle.path());
        }
    }
    std::sort(folders.begin(), folders.end());
    return folders;
}

std::shared_ptr<ResourceProvider> TemplateShow::OverBundleSources(const fs::path& bundles,
                                                                  std::shared_ptr<const ResourceProvider> base) {
    std::vector<std::shared_ptr<const ResourceProvider>> layers{std::make_shared<BundleSources>(BundleFolders(bundles)),
                                                                std::move(base)};
    return std::make_shared<LayeredResourceProvider>(std::move(layers));
}

std::vector<RegisteredPanel> RegisteredPanels::List() {
    std::vector<RegisteredPanel> panels;
    std::set<std::string, std::less<>> seen;
    const auto add = [&panels, &seen](const Halvern::PanelList& list, bool (*isBuiltIn)(int)) {
        for (const Halvern::PanelDeclaration& panel : list.declarations()) {
            const std::string name = Halvern::PathHelper::FullAssetPath2Name(panel.path());
            std::string load = isBuiltIn && isBuiltIn(panel.uiID()) ? kBuiltInFolder + panel.path() : name;
            if (!seen.insert(load).second) continue;
            panels.push_back({panel.idName(), std::move(load), name});
        }
    };
    add(Fenmark::Game::GamePanels::List(), &Fenmark::Game::GamePanels::IsBuiltIn);
    // The framework's own panels load from their bundle; the game declares them too.
    add(Halvern::FrameworkPanels::List(), nullptr);
    return panels;
}

}  // namespace Tools
