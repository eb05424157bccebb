/*
 * Turns a tree of package and bundle folders into encoded bundle files and one index per package.
 * Build takes the sorted list from Collect, then reads, encodes and writes one bundle at a time
 * while adding its rows to a record of its package. The indexes go out last, once every bundle is
 * on disk. Collect reports failure only through the error text, so a caller must pass that text in
 * empty.
 */
#include "tools/bundle/BundleBuilder.h"

#include "framework/res/AssetBundle.h"
#include "framework/res/AssetDataCodec.h"
#include "framework/res/AssetDataPackage.h"
#include "framework/res/AssetDataTable.h"
#include "framework/res/ResPathConfig.h"

#include <openssl/evp.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace Tools {

namespace {

// Compared with the path relative to the bundle folder, so only a file at the top of that folder
// is read as the dependency list.
constexpr const char* kDependsFile = "depends.txt";

// The cast to unsigned char is needed because std::tolower is undefined for negative values, which
// a plain char may hold.
std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool IsSkipped(const fs::path& path) {
    const std::string name = path.filename().string();
    return name.empty() || name.front() == '.' || name.back() == '~';
}

bool ReadBytes(const fs::path& path, std::vector<std::uint8_t>& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), {});
    // Reaching the end does not count as bad, so an empty file reads as success with no bytes.
    return !in.bad();
}

// Written beside the target and moved over it, so a failed build leaves no half file.
bool WriteBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes, std::string& error) {
    std::error_code ec;
    // The error code is not tested here: if the folder could not be made, opening the temporary
    // file below fails and reports it.
    fs::create_directories(path.parent_path(), ec);
    const fs::path temp = path.string() + ".tmp";
    {
        // The stream lives only in this block, so the file is closed before it is renamed, which
        // Windows requires.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Also catches a file that never opened, since writing to such a stream sets its failure
        // state.
        if (!out) {
            error = "cannot write " + temp.string();
            return false;
        }
    }
    fs::rename(temp, path, ec);
    if (ec) {
        error = "cannot move " + temp.string() + " to " + path.string() + ": " + ec.message();
        return false;
    }
    return true;
}

// A file that is missing or unreadable gives 0, which never wins the std::max in Build, so a
// bundle without a dependency list needs no special case.
std::int64_t ModifiedSeconds(const fs::path& path) {
    std::error_code ec;
    const auto time = fs::last_write_time(path, ec);
    if (ec) return 0;
    const auto system = std::chrono::file_clock::to_sys(time);
    return std::chrono::duration_cast<std::chrono::seconds>(system.time_since_epoch()).count();
}

}  // namespace

// Cuts at the first dot, not the last: "Common/Hero.atlas.json" gives "hero". Files that differ
// only in suffix or folder therefore get the same name, which Build refuses within a package.
std::string BundleBuilder::AssetNameOf(const std::string& relativeFile) {
    std::string name = fs::path(relativeFile).filename().string();
    const std::size_t dot = name.find('.');
    if (dot != std::string::npos && dot > 0) name.resize(dot);
    return Lower(name);
}

std::string BundleBuilder::Md5Of(const std::vector<std::uint8_t>& bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_md5(), nullptr);
    std::string hex;
    char two[3];
    for (unsigned int i = 0; i < size; ++i) {
        // Two digits for each byte, keeping a leading zero (10 becomes "0a"), so the text length
        // does not depend on the value.
        std::snprintf(two, sizeof(two), "%02x", digest[i]);
        hex += two;
    }
    return hex;
}

std::vector<BundleBuilder::BundleSource> BundleBuilder::Collect(const std::string& sourceFolder, std::string& error) {
    std::vector<BundleSource> bundles;
    std::error_code ec;
    if (!fs::is_directory(sourceFolder, ec)) return bundles;
    for (const fs::directory_entry& package : fs::directory_iterator(sourceFolder, ec)) {
        if (!package.is_directory() || IsSkipped(package.path())) continue;
        for (const fs::directory_entry& folder : fs::directory_iterator(package.path(), ec)) {
            if (!folder.is_directory() || IsSkipped(folder.path())) continue;
            BundleSource bundle;
            // The name is lowered and joined with a forward slash on every platform, while the
            // folder keeps its own letter case so it still opens on a case-sensitive file system.
            bundle.name = Lower(package.path().filename().string() + "/" + folder.path().filename().string() + ".ab");
            bundle.folder = folder.path().string();
            // The name becomes a path below the output folder in Build, so one unsuitable name
            // stops the whole collection.
            if (!Halvern::AssetDataCodec::IsSafeBundleName(bundle.name)) {
                error = "bundle name \"" + bundle.name + "\" is not a plain relative path";
                return {};
            }
            for (const fs::directory_entry& file : fs::recursive_directory_iterator(folder.path(), ec)) {
                if (!file.is_regular_file() || IsSkipped(file.path())) continue;
                const std::string relative = fs::relative(file.path(), folder.path()).generic_string();
                if (relative == kDependsFile) {
                    std::ifstream in(file.path());
                    for (std::string line; std::getline(in, line);) {
                        // Drops whitespace anywhere in the line, including the carriage return of
                        // Windows line endings; lines left empty are ignored.
                        line.erase(std::remove_if(line.begin(), line.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); }),
                                   line.end());
                        if (!line.empty()) bundle.depends.push_back(Lower(line));
                    }
                    continue;
                }
                bundle.files.push_back(relative);
            }
            // Directory iteration has no fixed order; sorting here settles the order of entries
            // inside the bundle, and the sort by name below settles the bundles' positions in
            // their index.
            std::sort(bundle.files.begin(), bundle.files.end());
            bundles.push_back(std::move(bundle));
        }
    }
    std::sort(bundles.begin(), bundles.end(), [](const BundleSource& a, const BundleSource& b) { return a.name < b.name; });
    return bundles;
}

bool BundleBuilder::Build(const std::string& sourceFolder, const std::string& outputFolder, std::string& error) {
    const std::vector<BundleSource> bundles = Collect(sourceFolder, error);
    if (!error.empty()) return false;
    const fs::path bundleRoot = fs::path(outputFolder) / "assets" / std::string(Halvern::ResPathConfig::kABRelativePath);

    struct Package {
        std::string exportPath;
        Halvern::AssetDataPackage::SerializeData data;
        std::set<std::string> assetNames;
    };
    std::map<std::string, Package> packages;  // by key
    for (const BundleSource& bundle : bundles) {
        std::vector<Halvern::AssetBundle::Entry> entries;
        // Starts from the dependency list's time, so editing only that list still moves the build
        // time forward.
        std::int64_t newest = ModifiedSeconds(fs::path(bundle.folder) / kDependsFile);
        for (const std::string& file : bundle.files) {
            Halvern::AssetBundle::Entry entry{AssetNameOf(file), file, {}};
            const fs::path path = fs::path(bundle.folder) / file;
            if (!ReadBytes(path, entry.bytes)) {
                error = "cannot read " + path.string();
                return false;
            }
            newest = std::max(newest, ModifiedSeconds(path));
            entries.push_back(std::move(entry));
        }
        // The same encoded bytes are written, hashed and measured, so the index describes exactly
        // the file on disk.
        const std::vector<std::uint8_t> bytes = Halvern::AssetBundle::Encode(entries);
        if (!WriteBytes(bundleRoot / bundle.name, bytes, error)) return false;

        std::string key;
        std::string exportPath;
        Halvern::AssetDataTable::GetPackageKey(bundle.name, key, exportPath);
        // The first bundle of a package creates its record here; later ones with the same key add
        // to it.
        Package& package = packages[key];
        package.exportPath = exportPath;
        package.data.key = key;
        package.data.buildTime = std::max(package.data.buildTime, newest);
        // Taken before the append, so it is the position the new unit gets: 0 for a package's
        // first bundle, 1 for its second. The asset rows below refer to their bundle by it.
        const int index = static_cast<int>(package.data.abUnitArray.size());
        package.data.abUnitArray.emplace_back(bundle.name, bundle.depends, Md5Of(bytes), newest,
                                              static_cast<std::int32_t>(bytes.size()));
        package.data.assetDataArray.emplace_back(bundle.name, index, 0);
        package.assetNames.insert(bundle.name);
        // The name set spans all bundles of the package, so "icon.png" in one bundle and
        // "Icon.json" in another collide as "icon".
        for (const Halvern::AssetBundle::Entry& entry : entries) {
            if (!package.assetNames.insert(entry.name).second) {
                error = "asset name \"" + entry.name + "\" (" + bundle.name + "/" + entry.fileName + ") is taken in package " + key;
                return false;
            }
            package.data.assetDataArray.emplace_back(entry.name, index, 1);
        }
    }
    // Reached only when every bundle succeeded; an earlier failure leaves the index files as they
    // were, though bundles already written stay.
    for (const auto& [key, package] : packages) {
        const fs::path indexPath = bundleRoot / package.exportPath / std::string(Halvern::ResPathConfig::kIndexFileName);
        if (!WriteBytes(indexPath, Halvern::AssetDataCodec::Encode(package.data), error)) return false;
    }
    return true;
}

}  // namespace Tools
