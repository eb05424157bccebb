// The template loader: the bytes read as a template and as each JSON descriptor kind
// (sprite sets, clips, models, particles, meshes, shaders, materials), with every engine and
// framework component registered as at start-up and the built-in resources of data/ behind
// nested templates, as a downloaded bundle's files would be read.
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FolderResourceProvider.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/setup/EngineSetup.h"
#include "framework/ui/FrameworkComponents.h"
#include "tests/fuzz/FuzzSupport.h"

#include <memory>
#include <string>
#include <vector>

namespace {

void SetUpOnce() {
    static const bool s_Done = [] {
        Engine::RegisterAllEngineComponents(Engine::ComponentRegistry::Get());
        Halvern::RegisterFrameworkComponents(Engine::ComponentRegistry::Get());
        Engine::Resources::SetProvider(std::make_shared<Engine::FolderResourceProvider>(FM_SOURCE_DIR "/data/Resources"));
        return true;
    }();
    (void)s_Done;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzSupport::QuietLog();
    SetUpOnce();
    const std::string bytes(FuzzSupport::Text(data, size));
    for (const char* file : {"Fuzz/Input.json", "Fuzz/Input.sprites.json", "Fuzz/Input.clip.json", "Fuzz/Input.model.json",
                             "Fuzz/Input.particles.json", "Fuzz/Input.meshes.json", "Fuzz/Input.shader.json",
                             "Fuzz/Input.material.json"}) {
        std::vector<Engine::TemplateProblem> problems;
        std::shared_ptr<const Engine::Asset> asset = Engine::Resources::ParseFile(file, bytes, problems);
        if (auto loaded = std::dynamic_pointer_cast<const Engine::Template>(asset)) {
            if (loaded->GetNodes().size() > Engine::Template::kMaxNodes) FuzzSupport::Fail("a template past the object limit");
        }
    }
    return 0;
}
