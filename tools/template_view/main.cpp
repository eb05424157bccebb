// Shows one template as the game would draw it: in a window, or rendered to a PNG.
//   template_view <resource path> [--png out.png] [--window] [--size WxH] [--frames N] [--settle]
//                 [--tables] [--animation NAME] [--mirror] [--ortho SIZE] [--resources <folder>]
//                 [--bundles <folder>] [--package <package.zip>]
//   template_view --list-panels
// The resources come from the application package unless a folder is given
// (data/Resources while authoring, without rebuilding the package); --bundles sees every
// bundle source under a folder (data/bundles) over them, so a panel of a bundle shows by
// its bare load name ("TaskPanel") with the art of the built-in resources. A template
// without a canvas of its own (a widget, an item) is shown on a canvas of the game's
// reference resolution, as is a panel whose canvas has no scaler; one without a camera
// gets a main camera. A PNG is drawn without a window unless --window asks for the
// window backend (a display, or a virtual one, must be there). --settle plays the panel's
// open animation and runs the frames it takes to end. --tables reads the start-up tables
// first, so a panel that fills itself from them as it wakes (menu buttons, texts) shows it.
// --animation plays that animation
// once on every skeletal model of the template (a role's attack, hurt or death, N frames
// of 1/60 s in); --mirror turns the models round as heroes face the monsters; --ortho sets
// the half height in world units that the made camera shows (9.6 by default), to look
// closely at a model. --list-panels prints every registered panel, one line each: its id
// name, its load name and the name of its picture.
#include "engine/backend/sdl/Screenshot.h"
#include "engine/backend/sdl/SdlDriver.h"
#include "engine/base/StringUtil.h"
#include "tools/common/TemplateShow.h"
#include "tools/common/ViewerStart.h"

#include <SDL.h>

#include <algorithm>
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
    std::string bundleFolder;
    Tools::TemplateShowOptions show;
    bool isWindowed = false;
    bool isPanelList = false;
    bool hasTables = false;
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
            options.show.animation = argv[++i];
        } else if (arg == "--ortho" && hasValue) {
            float& size = options.show.orthographicSize;
            options.isValid = TryParseFloat(argv[++i], size) && size > 0.f && size < 1000.f && options.isValid;
        } else if (arg == "--mirror") {
            options.show.isMirrored = true;
        } else if (arg == "--settle") {
            options.show.isOpenSettled = true;
        } else if (arg == "--window") {
            options.isWindowed = true;
        } else if (arg == "--tables") {
            options.hasTables = true;
        } else if (arg == "--list-panels") {
            options.isPanelList = true;
        } else if (arg == "--resources" && hasValue) {
            options.resourceFolder = argv[++i];
        } else if (arg == "--bundles" && hasValue) {
            options.bundleFolder = argv[++i];
        } else if ((arg == "--package" || arg == "--data-dir") && hasValue) {
            ++i;  // read by their owners
        } else if (!arg.empty() && arg[0] != '-' && options.templatePath.empty()) {
            options.templatePath = std::string(arg);
        } else {
            options.isValid = false;
        }
    }
    if (options.templatePath.empty() == !options.isPanelList) options.isValid = false;
    return options;
}

int ListPanels() {
    Tools::ViewerStart::RegisterComponents();  // the layers above supply their panels into the game's list
    for (const Tools::RegisteredPanel& panel : Tools::RegisteredPanels::List()) {
        std::printf("%s %s %s\n", panel.idName.c_str(), panel.loadName.c_str(), panel.shotName.c_str());
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Tools::ViewerStart::InitApplication(argc, argv);
    const Options options = ReadOptions(argc, argv);
    if (!options.isValid) {
        std::fprintf(stderr,
                     "usage: template_view <resource path> [--png out.png] [--window] [--size WxH] [--frames N]\n"
                     "                     [--settle] [--tables] [--animation NAME] [--mirror] [--ortho SIZE]\n"
                     "                     [--resources <folder>] [--bundles <folder>] [--package <package.zip>]\n"
                     "       template_view --list-panels\n");
        return 2;
    }
    if (options.isPanelList) return ListPanels();
    const Tools::ViewerStart start("template_view");
    if (!start.UseResources(options.resourceFolder, options.bundleFolder)) return 1;
    Tools::ViewerStart::RegisterComponents();
    if (options.hasTables && !Tools::ViewerStart::ReadStartupTables()) {
        std::fprintf(stderr, "template_view: a start-up table did not read; showing on with what did\n");
    }
    // With --window the PNG is drawn by the window backend, as the player's screen is.
    const std::string windowlessPng = options.isWindowed ? std::string() : options.pngPath;
    const std::unique_ptr<SdlDriver> driver =
        start.OpenDriver("template_view: " + options.templatePath, options.width, options.height, windowlessPng);
    if (!driver) return 1;
    if (!Tools::TemplateShow::Show(options.templatePath, options.show)) {
        std::fprintf(stderr, "template_view: cannot show '%s'\n", options.templatePath.c_str());
        return 1;
    }
    if (options.pngPath.empty()) return driver->Run();
    const int frames = options.show.isOpenSettled ? std::max(options.frames, Tools::TemplateShow::kSettleFrames)
                                                  : options.frames;
    if (!Tools::ViewerStart::SavePng(*driver, frames, options.pngPath)) return 1;
    std::printf("template_view: %s -> %s (%d x %d)\n", options.templatePath.c_str(), options.pngPath.c_str(),
                options.width, options.height);
    if (SDL_Surface* picture = Screenshot::Read(driver->GetRenderer())) {
        if (Tools::TemplateShow::DrawnShare(*picture) < Tools::TemplateShow::kLeastDrawnShare) {
            std::printf("template_view: note: %s shows nothing but its background\n", options.templatePath.c_str());
        }
        SDL_FreeSurface(picture);
    }
    return 0;
}
