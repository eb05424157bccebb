#pragma once

#include "engine/package/ZipArchive.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

// Finds and opens the application package: the zip the build makes from data/, with the
// streaming assets under "assets/" (tables, bundles and their index) and the built-in
// resources under "Resources/". Fills the application's data path (the package file) and
// streaming assets path (package file + "/!/assets"). Process-wide state behind one lock;
// any thread.
class ApplicationPackage {
public:
    static constexpr std::string_view kFileName = "package.zip";
    static constexpr std::string_view kOption = "--package";
    static constexpr const char* kVariable = "FENMARK_PACKAGE";
    // Between the package file and an entry name in a package path: "<package>/!/assets/x".
    static constexpr std::string_view kEntrySeparator = "/!/";

    // --- start-up
    // Reads "--package <path>" (or "--package=<path>"); other arguments are left to their owners.
    static void Initialize(int argc, const char* const* argv);

    // --- the package
    // The package file: the application's data path when already set, else "--package",
    // else $FENMARK_PACKAGE, else package.zip beside the executable, else one folder up
    // (the build folder, whose app/ holds the executable). Settled on first use, then
    // written to the application's data and streaming assets paths.
    [[nodiscard]] static std::string GetPath();
    // The opened package, shared by every reader; null when it cannot be opened (logged
    // once per path). Opened again when the path changed (tests).
    [[nodiscard]] static std::shared_ptr<const ZipArchive> GetArchive();
    // The streaming assets folder inside a package file.
    [[nodiscard]] static std::string StreamingAssetsPathOf(std::string_view packagePath);

    // --- tests
    // Forgets the option and the opened archive (the application's paths are reset by
    // Application::ResetForTest).
    static void ResetForTest();
};

}  // namespace Engine
