#pragma once

#include <memory>
#include <string>

namespace Engine {
class SdlDriver;
}

namespace Tools {

// The start every viewer of the tools shares (template_view, board_view, role_view): the
// application and its package from the command line, the resources from a folder or the
// package, every engine, framework and game component registered, and the driver: a window,
// or a windowless frame buffer when a PNG is asked for. Each step prints its failure under
// the viewer's name. Main thread, once per process.
class ViewerStart {
public:
    explicit ViewerStart(std::string viewerName) : m_Name(std::move(viewerName)) {}

    // --- before the viewer reads its own options
    static void InitApplication(int argc, char** argv);

    // --- after them
    // The resources from the folder (authoring, without rebuilding the package), else from
    // the application package; false when there is neither. With a bundle folder
    // (data/bundles) every bundle source under it is seen over them; false when it holds none.
    [[nodiscard]] bool UseResources(const std::string& resourceFolder, const std::string& bundleFolder = {}) const;
    // Every layer's components and panel classes, as the game registers them at start-up, for
    // templates (the viewers and the template checker).
    static void RegisterComponents();
    // Every start-up table read now, from the package's streaming assets, as the boot reads
    // them (the layers above installed first for theirs), so panels that fill themselves from
    // the tables as they wake (menus, texts) show it. False when any table failed (logged).
    static bool ReadStartupTables();
    // A window of that size, or a windowless one when pngPath is set; nullptr (with the
    // reason) when there is no display for a window or the driver does not open.
    [[nodiscard]] std::unique_ptr<Engine::SdlDriver> OpenDriver(const std::string& title, int width, int height,
                                                                const std::string& pngPath) const;
    // Runs the frames and writes the last one to the PNG; false when it cannot be written.
    static bool SavePng(Engine::SdlDriver& driver, int frames, const std::string& pngPath);

private:
    std::string m_Name;  // prefixes the viewer's messages
};

}  // namespace Tools
