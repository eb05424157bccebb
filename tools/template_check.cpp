// Checks every template and descriptor under <data folder>/Resources: unknown
// component types and fields, references that do not resolve, values of the wrong
// kind, missing nested templates and sprites, malformed JSON. Prints one line per
// problem ("file: place: what") and exits 1 when there is any. The build runs it
// over data/ after every change there; so does the test suite.

#include "engine/assets/FolderResourceProvider.h"
#include "engine/assets/TemplateChecker.h"
#include "engine/setup/EngineSetup.h"
#include "framework/ui/FrameworkComponents.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: template_check <data folder>\n");
        return 2;
    }
    std::filesystem::path resources = std::filesystem::path(argv[1]) / "Resources";
    std::error_code ec;
    if (!std::filesystem::is_directory(resources, ec)) {
        std::fprintf(stderr, "template_check: no folder %s\n", resources.string().c_str());
        return 2;
    }
    // Every layer's components, as the game registers them at start-up.
    Engine::RegisterAllEngineComponents(Engine::ComponentRegistry::Get());
    Halvern::RegisterFrameworkComponents(Engine::ComponentRegistry::Get());

    Engine::TemplateChecker::Report report =
        Engine::TemplateChecker::Check(std::make_shared<Engine::FolderResourceProvider>(resources.string()));
    for (const std::string& problem : report.problems) {
        std::fprintf(stderr, "%s/%s\n", resources.string().c_str(), problem.c_str());
    }
    std::printf("template_check: %d files, %d errors, %d warnings\n", report.fileCount, report.errorCount,
                report.warningCount);
    return report.IsClean() ? 0 : 1;
}
