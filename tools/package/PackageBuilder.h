#pragma once

#include <string>
#include <vector>

namespace Tools {

// Packs the game's data folder into the application package: every file under
// data/assets/ becomes the entry "assets/...", every file under data/Resources/ the entry
// "Resources/...", the same relative layout the folder resource provider reads during
// development. Hidden files (a name starting with ".") and editor backups ("~" at the end)
// stay out. Entries are sorted and carry a fixed time, so the same data always gives the
// same bytes. The zip is written beside the target and renamed over it, so a failed build
// never leaves half a package.
class PackageBuilder {
public:
    static constexpr const char* kRoots[] = {"assets", "Resources"};

    // The entry names the data folder gives, sorted; folders themselves are not entries.
    [[nodiscard]] static std::vector<std::string> CollectEntries(const std::string& dataFolder);
    // False, with the reason in error, when the package could not be written.
    static bool Build(const std::string& dataFolder, const std::string& packagePath, std::string& error);
    // The same over several folders laid out alike (data/ and the built bundles); an entry
    // that two folders both give is an error, never a silent pick.
    static bool Build(const std::vector<std::string>& dataFolders, const std::string& packagePath,
                      std::string& error);
};

}  // namespace Tools
