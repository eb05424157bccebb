/*
 * Keeps the index packages and answers look-ups across them. One list owns the packages; the
 * active list holds plain pointers into it, so a package must leave the active list or be swapped
 * there before its owner frees it. Asset look-ups walk the active list from its end and take the
 * first hit, while GetABUnit, GetAllABUnit, saving and dumps use the owning list and so include
 * packages a language switch has left out. Packages arrive from index files or are created by
 * AddAssetBundleName.
 */
#include "framework/res/AssetDataTable.h"

#include "engine/base/Format.h"
#include "engine/base/StringUtil.h"
#include "engine/base/WallClock.h"
#include "framework/core/Log.h"
#include "framework/res/ResPathConfig.h"

#include <algorithm>

namespace Halvern {

void AssetDataTable::LoadPackageFromFile(const std::string& path) {
    if (path.empty()) return;
    auto package = std::make_unique<AssetDataPackage>(std::string(), std::string(), 0);
    if (!package->LoadFromFile(path)) return;
    for (std::unique_ptr<AssetDataPackage>& loaded : m_AllAssetDataPackages) {
        if (loaded->key() != package->key()) continue;
        // A copy with an equal build time still replaces the loaded one: with 5 held, a new 5 goes
        // on and a new 4 stops.
        if (package->buildTime() < loaded->buildTime()) return;  // an older copy changes nothing
        // The active list is patched while both pointers are still known: the move below frees the
        // old package and empties the new pointer. If a language switch left the old package out,
        // nothing matches and the new copy stays out too. Pointers into the old package, as given
        // by earlier look-ups, end with it.
        std::replace(m_ActiveAssetDataPackages.begin(), m_ActiveAssetDataPackages.end(), loaded.get(), package.get());
        loaded = std::move(package);
        return;
    }
    m_ActiveAssetDataPackages.push_back(package.get());
    m_AllAssetDataPackages.push_back(std::move(package));
}

void AssetDataTable::Reset() {
    for (std::unique_ptr<AssetDataPackage>& package : m_AllAssetDataPackages) package->Reset();
    m_ActiveAssetDataPackages.clear();
    m_AllAssetDataPackages.clear();
}

void AssetDataTable::SwitchLanguage(const std::string& key) {
    m_ActiveAssetDataPackages.clear();
    const std::string mark = Engine::Format("[{0}]", key);
    // Rebuilt from the last package to the first; look-ups walk the active list from its end.
    for (auto it = m_AllAssetDataPackages.rbegin(); it != m_AllAssetDataPackages.rend(); ++it) {
        const std::string& packageKey = (*it)->key();
        // A package without "i18res" in its key stays for each language; one with it needs the
        // bracketed mark. For "en", "i18res/[en]" stays and "i18res/[fr]" goes. The brackets,
        // written by GetPackageKey, keep "en" from matching other text in the key.
        if (!Engine::Contains(packageKey, "i18res") || Engine::Contains(packageKey, mark)) {
            m_ActiveAssetDataPackages.push_back(it->get());
        }
    }
    Log::i("AssetDataTable Switch 2 Language:{0}", key);
}

const AssetData* AssetDataTable::GetAssetData(std::string_view assetName) const {
    for (auto it = m_ActiveAssetDataPackages.rbegin(); it != m_ActiveAssetDataPackages.rend(); ++it) {
        if (const AssetData* data = (*it)->GetAssetData(assetName)) return data;
    }
    return nullptr;
}

std::string AssetDataTable::GetAssetBundleName(std::string_view assetName, int index) const {
    std::string result;
    for (auto it = m_ActiveAssetDataPackages.rbegin(); it != m_ActiveAssetDataPackages.rend(); ++it) {
        if ((*it)->GetAssetBundleName(assetName, index, result)) return result;
    }
    Log::w("Failed GetAssetBundleName : {0} - Index:{1}", assetName, index);
    return {};
}

std::string AssetDataTable::GetAssetBundlePath(std::string_view assetName) const {
    std::string result;
    for (auto it = m_ActiveAssetDataPackages.rbegin(); it != m_ActiveAssetDataPackages.rend(); ++it) {
        if ((*it)->GetAssetBundlePath(assetName, result)) return result;
    }
    Log::w("Failed GetAssetBundlePath : {0}", assetName);
    return {};
}

std::vector<std::string> AssetDataTable::GetAllDependenciesByUrl(std::string_view url) const {
    const std::string name = ResPathConfig::AssetBundleUrl2Name(url);
    std::vector<std::string> result;
    for (auto it = m_ActiveAssetDataPackages.rbegin(); it != m_ActiveAssetDataPackages.rend(); ++it) {
        // A bundle with no dependencies also ends the search, with an empty list, so a caller
        // cannot tell it from an unknown bundle.
        if ((*it)->GetAssetBundleDepends(name, result)) return result;
    }
    return {};
}

const ABUnit* AssetDataTable::GetABUnit(std::string_view name) const {
    for (auto it = m_AllAssetDataPackages.rbegin(); it != m_AllAssetDataPackages.rend(); ++it) {
        if (const ABUnit* unit = static_cast<const AssetDataPackage&>(**it).GetABUnit(name)) return unit;
    }
    return nullptr;
}

ABUnit* AssetDataTable::GetABUnit(std::string_view name) {
    return const_cast<ABUnit*>(static_cast<const AssetDataTable*>(this)->GetABUnit(name));
}

// The pointers aim into the packages' own arrays and last until a bundle is appended there, or the
// package is reset or replaced.
std::vector<const ABUnit*> AssetDataTable::GetAllABUnit() const {
    std::vector<const ABUnit*> result;
    for (auto it = m_AllAssetDataPackages.rbegin(); it != m_AllAssetDataPackages.rend(); ++it) {
        for (const ABUnit& unit : (*it)->GetAllABUnit()) result.push_back(&unit);
    }
    return result;
}

AssetDataPackage* AssetDataTable::GetAssetDataPackage(std::string_view key) const {
    for (auto it = m_AllAssetDataPackages.rbegin(); it != m_AllAssetDataPackages.rend(); ++it) {
        if ((*it)->key() == key) return it->get();
    }
    return nullptr;
}

// The key is the first folder of the bundle name, "ui/shop" giving "ui", unless the name contains
// "i18res" or "subres". Then the folder after the word goes into brackets: "i18res/en/a" gives the
// key "i18res/[en]" and the export path "i18res/en". "i18res" is tried first, and only one word is
// used.
void AssetDataTable::GetPackageKey(std::string_view bundleName, std::string& key, std::string& exportPath) {
    const std::size_t slash = bundleName.find('/');
    key = std::string(slash == std::string_view::npos ? bundleName : bundleName.substr(0, slash));
    exportPath = key;
    for (const std::string_view word : {std::string_view("i18res"), std::string_view("subres")}) {
        const std::size_t at = bundleName.find(word);
        if (at == std::string_view::npos) continue;
        // The prefix runs up to and including the character after the word.
        const std::size_t prefixEnd = std::min(bundleName.size(), at + word.size() + 1);
        const std::string_view prefix = bundleName.substr(0, prefixEnd);
        // When the name ends with the word, as in "ui/subres", the capped prefix is the whole
        // name, sub is empty and the key stays "ui".
        std::string_view sub = bundleName.substr(prefixEnd);
        if (const std::size_t subSlash = sub.find('/'); subSlash != std::string_view::npos) sub = sub.substr(0, subSlash);
        if (!sub.empty()) {
            key = Engine::Format("{0}[{1}]", prefix, sub);
            exportPath = Engine::Format("{0}{1}", prefix, sub);
        }
        return;
    }
}

int AssetDataTable::AddAssetBundleName(const std::string& name, const std::vector<std::string>& depends,
                                       const std::string& md5, std::int32_t fileSize, std::int64_t buildTime,
                                       AssetDataPackage** package) {
    // Cleared first, so both early returns below hand back null together with -1. A name such as
    // "/x" has an empty first folder, hence an empty key, and takes the second one.
    if (package) *package = nullptr;
    if (name.empty()) return -1;
    std::string key;
    std::string exportPath;
    GetPackageKey(name, key, exportPath);
    if (key.empty()) return -1;
    AssetDataPackage* target = GetAssetDataPackage(key);
    if (!target) {
        auto created = std::make_unique<AssetDataPackage>(key, exportPath, Engine::WallClock::UtcNow().Ticks());
        target = created.get();
        m_AllAssetDataPackages.push_back(std::move(created));
        m_ActiveAssetDataPackages.push_back(target);
        Log::i("#Create Config Group:{0}", key);
    }
    if (package) *package = target;
    return target->AddAssetBundleName(name, depends, md5, fileSize, buildTime);
}

bool AssetDataTable::AddAssetData(std::string_view key, const AssetData& data) {
    AssetDataPackage* package = GetAssetDataPackage(key);
    if (!package) {
        Log::e("Not Find Group:{0}", key);
        return false;
    }
    return package->AddAssetData(data);
}

void AssetDataTable::Save(const std::string& outFolder) const {
    for (const std::unique_ptr<AssetDataPackage>& package : m_AllAssetDataPackages) package->Save(outFolder);
}

void AssetDataTable::Dump() const {
    Log::i("#DUMP AssetDataTable BEGIN");
    for (const std::unique_ptr<AssetDataPackage>& package : m_AllAssetDataPackages) package->Dump();
    Log::i("#DUMP AssetDataTable END");
}

}  // namespace Halvern
