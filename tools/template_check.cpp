// Checks every template and descriptor under <data folder>/Resources, and every
// template of the asset-bundle sources under <data folder>/bundles/<package>/<bundle>:
// unknown component types and fields, references that do not resolve, values of the
// wrong kind, missing nested templates and sprites, malformed JSON. Prints one line
// per problem ("file: place: what") and exits 1 when there is any. Every declared panel's
// template must also be there and carry the panel's class at its root. The build runs it
// over data/ after every change there; so does the test suite.

#include "engine/assets/FolderResourceProvider.h"
#include "engine/base/StringUtil.h"
#include "engine/assets/TemplateChecker.h"
#include "framework/data/PathHelper.h"
#include "framework/ui/FrameworkPanels.h"
#include "framework/ui/PanelList.h"
#include "game/boot/GamePanels.h"
#include "tools/common/TemplateShow.h"
#include "tools/common/ViewerStart.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A bundle's own files, seen over the built-in resources: bundle templates find their
// sprites and nested templates among the built-in resources, as they do in the game.
// Only the bundle's files are listed, so only they are checked in this pass.
class BundleOverResources final : public Engine::ResourceProvider {
public:
    BundleOverResources(std::string bundleRoot, std::string resourcesRoot)
        : m_Bundle(std::move(bundleRoot)), m_Resources(std::move(resourcesRoot)) {}

    [[nodiscard]] bool Exists(std::string_view file) const override {
        return m_Bundle.Exists(file) || m_Resources.Exists(file);
    }
    bool Read(std::string_view file, std::string& out) const override {
        return m_Bundle.Exists(file) ? m_Bundle.Read(file, out) : m_Resources.Read(file, out);
    }
    [[nodiscard]] std::vector<std::string> List() const override {
        std::vector<std::string> files = m_Bundle.List();
        // The bundle builder's dependency list is not a resource.
        std::erase(files, std::string("depends.txt"));
        return files;
    }
    [[nodiscard]] std::string Describe() const override {
        return m_Bundle.Describe() + " over " + m_Resources.Describe();
    }

private:
    Engine::FolderResourceProvider m_Bundle;
    Engine::FolderResourceProvider m_Resources;
};

struct Totals {
    int files = 0;
    int errors = 0;
    int warnings = 0;
};

void Print(const std::string& root, const Engine::TemplateChecker::Report& report, Totals& totals) {
    for (const std::string& problem : report.problems) {
        std::fprintf(stderr, "%s/%s\n", root.c_str(), problem.c_str());
    }
    totals.files += report.fileCount;
    totals.errors += report.errorCount;
    totals.warnings += report.warningCount;
}

// Where a declared panel's template may lie: among the built-in resources under the game's
// panel prefix (a record registered outside bundle mode), or in a bundle under its bare asset
// name (a record registered in bundle mode). Each declaration asks for both; one must be found.
constexpr const char* kBuiltInPanelFolder = Tools::RegisteredPanels::kBuiltInFolder;

// With `isBuiltIn` (the game's registry, which loads each id from one place only) an id it
// names is asked for among the built-in resources only, any other in the bundles only.
std::vector<Engine::TemplateChecker::RootRequirement> PanelRequirements(const Halvern::PanelList& list,
                                                                        bool (*isBuiltIn)(int) = nullptr) {
    std::vector<Engine::TemplateChecker::RootRequirement> requirements;
    for (const Halvern::PanelDeclaration& panel : list.declarations()) {
        const std::string what = "panel " + panel.idName() + " (" + std::to_string(panel.uiID()) + ")";
        const bool askBuiltIn = isBuiltIn == nullptr || isBuiltIn(panel.uiID());
        const bool askBundle = isBuiltIn == nullptr || !isBuiltIn(panel.uiID());
        // A place that is not asked gets a name no file can have, so it is never found.
        const std::string unasked = "\n";
        requirements.push_back({what, askBuiltIn ? kBuiltInPanelFolder + panel.path() : unasked, false, panel.classType()});
        requirements.push_back(
            {what, askBundle ? Halvern::PathHelper::FullAssetPath2Name(panel.path()) : unasked, true, panel.classType()});
    }
    return requirements;
}

// Checks the roots of the declared panels' templates a provider holds and notes which it held:
// the built-in paths among the built-in resources, the asset names in a bundle.
void CheckPanels(const std::string& root, std::shared_ptr<Engine::ResourceProvider> provider, bool isBundle,
                 const std::vector<Engine::TemplateChecker::RootRequirement>& requirements, std::vector<bool>& seen,
                 Totals& totals) {
    std::vector<Engine::TemplateChecker::RootRequirement> asked;
    std::vector<std::size_t> index;
    // The bundle index finds asset names whatever their case, so a name differing only in case
    // from a bundle file is held to that file, unless another declared panel has exactly that
    // name: the file is that panel's, and the other one is only noted (it would get this
    // template if it were ever opened).
    const std::vector<std::string> files = isBundle ? provider->List() : std::vector<std::string>{};
    const auto isDeclaredExactly = [&requirements](const std::string& name) {
        return std::any_of(requirements.begin(), requirements.end(),
                           [&name](const auto& r) { return r.isAssetName && r.path == name; });
    };
    for (std::size_t i = 0; i < requirements.size(); ++i) {
        if (requirements[i].isAssetName != isBundle) continue;
        Engine::TemplateChecker::RootRequirement requirement = requirements[i];
        bool isShadowed = false;
        for (const std::string& file : files) {
            const std::string stem = fs::path(file).stem().string();
            if (stem == requirement.path || Engine::ToLower(stem) != Engine::ToLower(requirement.path)) continue;
            if (isDeclaredExactly(stem)) {
                std::printf("note: %s: its asset name '%s' differs only in case from '%s' in %s, which is checked "
                            "for the panel of that exact name\n",
                            requirement.what.c_str(), requirement.path.c_str(), stem.c_str(), root.c_str());
                isShadowed = true;
                break;
            }
            requirement.path = stem;
        }
        if (isShadowed) {
            seen[i] = true;
            continue;
        }
        asked.push_back(std::move(requirement));
        index.push_back(i);
    }
    std::vector<bool> found;
    Print(root, Engine::TemplateChecker::CheckRoots(std::move(provider), asked, found), totals);
    for (std::size_t i = 0; i < found.size(); ++i) seen[index[i]] = seen[index[i]] || found[i];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: template_check <data folder>\n");
        return 2;
    }
    const fs::path data(argv[1]);
    const fs::path resources = data / "Resources";
    std::error_code ec;
    if (!fs::is_directory(resources, ec)) {
        std::fprintf(stderr, "template_check: no folder %s\n", resources.string().c_str());
        return 2;
    }
    // Every layer's components, as the game registers them at start-up (the viewers' list).
    Tools::ViewerStart::RegisterComponents();

    Totals totals;
    std::vector<Engine::TemplateChecker::RootRequirement> panels = PanelRequirements(Halvern::FrameworkPanels::List());
    // The game records its boot and world panels as built-in resources, every other in bundle mode.
    for (auto& requirement : PanelRequirements(Fenmark::Game::GamePanels::List(), &Fenmark::Game::GamePanels::IsBuiltIn)) {
        panels.push_back(std::move(requirement));
    }
    std::vector<bool> seen(panels.size(), false);
    const auto builtIn = std::make_shared<Engine::FolderResourceProvider>(resources.string());
    Print(resources.string(), Engine::TemplateChecker::Check(builtIn), totals);
    CheckPanels(resources.string(), builtIn, false, panels, seen, totals);
    for (const fs::path& bundle : Tools::TemplateShow::BundleFolders(data / "bundles")) {
        const auto provider = std::make_shared<BundleOverResources>(bundle.string(), resources.string());
        Print(bundle.string(), Engine::TemplateChecker::Check(provider), totals);
        CheckPanels(bundle.string(), provider, true, panels, seen, totals);
    }
    for (std::size_t i = 0; i + 1 < panels.size(); i += 2) {
        if (seen[i] || seen[i + 1]) continue;
        std::fprintf(stderr, "%s: no template '%s' among the built-in resources or the bundles\n",
                     panels[i].what.c_str(), panels[i + 1].path.c_str());
        ++totals.errors;
    }
    std::printf("template_check: %d files, %d errors, %d warnings\n", totals.files, totals.errors, totals.warnings);
    return totals.errors == 0 && totals.warnings == 0 ? 0 : 1;
}
