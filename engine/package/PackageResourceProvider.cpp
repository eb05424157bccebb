/*
 * Serves built-in resources out of a zip archive by putting the root prefix in front of each
 * requested path and looking the result up with exact letter case. Listing goes the other way: it
 * keeps the entries under the prefix and cuts it off, so a listed path can be passed straight back
 * to a read. Without an archive, look-ups fail and the list is empty.
 */
#include "engine/package/PackageResourceProvider.h"

#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/package/ApplicationPackage.h"

#include <algorithm>

namespace Engine {

PackageResourceProvider::PackageResourceProvider(std::shared_ptr<const ZipArchive> archive) : m_Archive(std::move(archive)) {}

bool PackageResourceProvider::UseApplicationPackage() {
    std::shared_ptr<const ZipArchive> archive = ApplicationPackage::GetArchive();
    if (!archive) {
        LOG_E("PackageResourceProvider: no package, built-in resources unchanged");
        return false;
    }
    Resources::SetProvider(std::make_shared<PackageResourceProvider>(std::move(archive)));
    return true;
}

bool PackageResourceProvider::Exists(std::string_view file) const {
    return m_Archive && m_Archive->HasEntry(std::string(kRoot) + std::string(file), false);
}

bool PackageResourceProvider::Read(std::string_view file, std::string& out) const {
    if (!m_Archive) return false;
    auto bytes = m_Archive->Read(std::string(kRoot) + std::string(file), false);
    if (!bytes) return false;
    // Written only on success, so the caller's text survives a failed read; an empty entry
    // succeeds and leaves out empty.
    out.assign(bytes->begin(), bytes->end());
    return true;
}

std::vector<std::string> PackageResourceProvider::List() const {
    std::vector<std::string> files;
    if (!m_Archive) return files;
    for (const std::string& entry : m_Archive->GetEntryNames()) {
        // "Resources/ui/a.png" is listed as "ui/a.png".
        if (StartsWith(entry, kRoot)) files.push_back(entry.substr(kRoot.size()));
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::string PackageResourceProvider::Describe() const {
    return "package " + (m_Archive ? m_Archive->GetPath() : std::string("(none)"));
}

}  // namespace Engine
