#pragma once

#include "engine/assets/ResourceProvider.h"
#include "engine/package/ZipArchive.h"

#include <memory>
#include <string>

namespace Engine {

// Built-in resources read from the application package: the entries under "Resources/",
// the same layout data/Resources has on disk, so the folder provider and this one serve the
// same paths. Names match with their exact letter case, as on the folder. Shares the
// package's archive (whose reads lock); main thread, as every provider.
class PackageResourceProvider final : public ResourceProvider {
public:
    static constexpr std::string_view kRoot = "Resources/";

    explicit PackageResourceProvider(std::shared_ptr<const ZipArchive> archive);

    // Makes the application package the source of every built-in resource; false (logged)
    // when the package cannot be opened, and the provider stays as it was.
    static bool UseApplicationPackage();

    [[nodiscard]] bool Exists(std::string_view file) const override;
    bool Read(std::string_view file, std::string& out) const override;
    [[nodiscard]] std::vector<std::string> List() const override;
    [[nodiscard]] std::string Describe() const override;

private:
    std::shared_ptr<const ZipArchive> m_Archive;  // null: every resource is missing
};

}  // namespace Engine
