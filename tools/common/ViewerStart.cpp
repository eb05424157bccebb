/*
 * Gives the viewers their common start: resource provider, component registration, start-up tables
 * and driver. Most of it works by changing process-wide engine state, namely the current resource
 * provider and the component registry; only the viewer's name lives in the object, for messages.
 * UseResources builds its provider in layers, so its steps depend on each other. Failures come
 * back as false or null and leave the decision to stop with the caller.
 */
#include "tools/common/ViewerStart.h"

#include "cash/setup/CashSetup.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FolderResourceProvider.h"
#include "engine/assets/Resources.h"
#include "engine/backend/sdl/SdlDriver.h"
#include "engine/package/ApplicationPackage.h"
#include "engine/package/PackageResourceProvider.h"
#include "engine/platform/Application.h"
#include "engine/setup/EngineSetup.h"
#include "framework/data/TDConstTable.h"
#include "framework/data/TableReadThreadWork.h"
#include "framework/ui/FrameworkComponents.h"
#include "game/boot/GameComponents.h"
#include "game/core/GameEnums.h"
#include "game/tables/TableModule.h"
#include "guide/setup/GuideSetup.h"
#include "services/ads/AdComponents.h"
#include "services/setup/ServicesSetup.h"
#include "services/app/AppServiceComponents.h"
#include "tools/common/TemplateShow.h"
#include "services/facebook/FacebookComponents.h"

#include <cstdio>

namespace Tools {

void ViewerStart::InitApplication(int argc, char** argv) {
    Engine::Application::Initialize(argc, argv);
    Engine::ApplicationPackage::Initialize(argc, argv);
}

// A named folder wins over the application package, which is then not tried at all. The bundle
// layer is optional and comes second because it wraps whichever provider was chosen first.
bool ViewerStart::UseResources(const std::string& resourceFolder, const std::string& bundleFolder) const {
    if (!resourceFolder.empty()) {
        Engine::Resources::SetProvider(std::make_shared<Engine::FolderResourceProvider>(resourceFolder));
    } else if (!Engine::PackageResourceProvider::UseApplicationPackage()) {
        std::fprintf(stderr, "%s: no application package; name a folder with --resources\n", m_Name.c_str());
        return false;
    }
    if (bundleFolder.empty()) return true;
    // BundleFolders also returns an empty list for a path that does not exist, so a mistyped
    // folder is reported here instead of quietly showing the base resources alone.
    if (TemplateShow::BundleFolders(bundleFolder).empty()) {
        std::fprintf(stderr, "%s: no bundle sources (<package>/<bundle> folders) under %s\n", m_Name.c_str(),
                     bundleFolder.c_str());
        return false;
    }
    // GetProvider returns the provider installed above, which becomes the lower layer. Setting the
    // bundle layer any earlier would wrap the wrong base.
    Engine::Resources::SetProvider(TemplateShow::OverBundleSources(bundleFolder, Engine::Resources::GetProvider()));
    return true;
}

void ViewerStart::RegisterComponents() {
    // The registry is a single shared object, so what is registered here holds for every template
    // loaded afterwards.
    Engine::ComponentRegistry& registry = Engine::ComponentRegistry::Get();
    Engine::RegisterAllEngineComponents(registry);
    Halvern::RegisterFrameworkComponents(registry);    // the framework's panels too
    Fenmark::Game::RegisterGameComponents(registry);  // roles, board, UI kit, meta and boot
    Fenmark::Game::InstallGuideLayer();               // the guide's hand and mask panels
    Halvern::RegisterAdComponents(registry);          // the ad views and test panels
    Halvern::RegisterAppServiceComponents(registry);  // cross-promotion, purchase test
    Halvern::RegisterFacebookComponents(registry);    // the Facebook and login panels
    Fenmark::Game::RegisterCashComponents(registry);  // the cash panels and screens
    Fenmark::Game::ProvideServicesPanels();           // the ad displayer
}

// Both layers must be installed before BuildPreloadList is called, or the list would be built
// without their tables.
bool ViewerStart::ReadStartupTables() {
    Fenmark::Game::InstallServicesLayer();  // their tables' places in the start-up list
    Fenmark::Game::InstallCashLayer();
    // Failures are counted rather than ending the loop, so one run tries every table and a single
    // bad one does not keep the others from loading.
    int failed = 0;
    for (const Halvern::TDTableMetaData& table : Fenmark::Game::TableModule::BuildPreloadList()) {
        if (!Halvern::TableReadThreadWork::ReadSync(table.onParse, table.tableName)) ++failed;
    }
    // Runs even after a failure, so a viewer that chooses to carry on still has the arrays built
    // from what was read.
    Halvern::TDConstTable::InitArrays<Fenmark::Game::ConstType>();  // as the table module does once all are read
    return failed == 0;
}

std::unique_ptr<Engine::SdlDriver> ViewerStart::OpenDriver(const std::string& title, int width, int height,
                                                           const std::string& pngPath) const {
    // A PNG path alone decides the mode: it asks for a windowless driver and skips the display
    // test, so pictures can be made on a machine without a screen.
    const bool isWindowless = !pngPath.empty();
    if (!isWindowless && !Engine::SdlDriver::IsDisplayAvailable()) {
        std::fprintf(stderr, "%s: no display; render to a file with --png out.png, or run under xvfb-run\n",
                     m_Name.c_str());
        return nullptr;
    }
    Engine::SdlDriverOptions options;
    options.width = width;
    options.height = height;
    options.title = title;
    options.isWindowless = isWindowless;
    options.hasAudio = false;
    auto driver = std::make_unique<Engine::SdlDriver>(options);
    // A constructor cannot return a failure, so the driver is asked whether it opened; if not, it
    // is destroyed here and the caller gets null.
    if (!driver->IsOpen()) return nullptr;
    return driver;
}

bool ViewerStart::SavePng(Engine::SdlDriver& driver, int frames, const std::string& pngPath) {
    // Stepping comes first because the screenshot shows the state the last frame left; a picture
    // of a settled animation needs enough frames to reach its end.
    driver.StepFrames(frames);
    return driver.SaveScreenshot(pngPath);
}

}  // namespace Tools
