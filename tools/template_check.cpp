// Checks every template and descriptor under <data folder>/Resources, and every
// template of the asset-bundle sources under <data folder>/bundles/<package>/<bundle>:
// unknown component types and fields, references that do not resolve, values of the
// wrong kind, missing nested templates and sprites, malformed JSON. Prints one line
// per problem ("file: place: what") and exits 1 when there is any. The build runs it
// over data/ after every change there; so does the test suite.

#include "engine/assets/FolderResourceProvider.h"
#include "engine/assets/TemplateChecker.h"
#include "engine/setup/EngineSetup.h"
#include "framework/ui/FrameworkComponents.h"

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

// The bundle source folders: <bundles>/<package>/<bundle>, sorted.
std::vector<fs::path> BundleFolders(const fs::path& bundles) {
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
    // Every layer's components, as the game registers them at start-up.
    Engine::RegisterAllEngineComponents(Engine::ComponentRegistry::Get());
    Halvern::RegisterFrameworkComponents(Engine::ComponentRegistry::Get());

    Totals totals;
    Print(resources.string(),
          Engine::TemplateChecker::Check(std::make_shared<Engine::FolderResourceProvider>(resources.string())), totals);
    for (const fs::path& bundle : BundleFolders(data / "bundles")) {
        Print(bundle.string(),
              Engine::TemplateChecker::Check(
                  std::make_shared<BundleOverResources>(bundle.string(), resources.string())),
              totals);
    }
    std::printf("template_check: %d files, %d errors, %d warnings\n", totals.files, totals.errors, totals.warnings);
    return totals.errors == 0 && totals.warnings == 0 ? 0 : 1;
}
