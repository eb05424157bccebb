/*
 * Holds one index package in memory and answers look-ups by asset or bundle name. An asset entry
 * carries a position in the bundle array, and the look-ups go from name to entry to that position,
 * so bundles are appended and not moved or removed singly. A bundle is found the same way, through
 * an entry with its own name. The entry map and the order list grow together in AddAssetData and
 * are emptied together in Reset, which lets the stored form keep the order of adding.
 */
#include "framework/res/AssetDataPackage.h"

#include "engine/base/Format.h"
#include "engine/base/StringUtil.h"
#include "engine/platform/SafeFile.h"
#include "framework/core/Log.h"
#include "framework/res/ResFileReader.h"
#include "framework/res/AssetDataCodec.h"
#include "framework/res/ResPathConfig.h"

#include <filesystem>

namespace Halvern {

namespace {

bool EndsWithBlank(std::string_view text) {
    if (text.empty()) return false;
    const char c = text.back();
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

}  // namespace

AssetDataPackage::AssetDataPackage(std::string key, std::string exportPath, std::int64_t buildTime)
    : m_Key(std::move(key)), m_BuildTime(buildTime), m_ExportPath(std::move(exportPath)) {}

AssetDataPackage::AssetDataPackage(const SerializeData& data, std::string path) : m_FolderPath(std::move(path)) {
    SetSerizlizeData(data);
}

void AssetDataPackage::SetSerizlizeData(const SerializeData& data) {
    m_Key = data.key;
    m_BuildTime = data.buildTime;
    // The bundles go in before the assets because AddAssetData looks up bundle names when it
    // reports a duplicate. Assets are added to what is already there, which is why LoadFromFile
    // calls Reset first.
    m_ABUnitArray = data.abUnitArray;
    for (const AssetData& asset : data.assetDataArray) AddAssetData(asset);
}

bool AssetDataPackage::LoadFromFile(const std::string& path) {
    bool isTooLarge = false;
    const std::optional<std::vector<std::uint8_t>> bytes =
        ResFileReader::ReadAll(path, AssetDataCodec::kMaxFileBytes, &isTooLarge);
    SerializeData data;
    std::string why;
    const AssetDataCodec::Result result =
        bytes ? AssetDataCodec::Decode(*bytes, data, why) : AssetDataCodec::Result::kBroken;
    if (!bytes) why = isTooLarge ? "the file is too large" : "the file cannot be read";
    if (result == AssetDataCodec::Result::kForeign) {
        Log::e("Failed Load AssetDataTable:{0}", path);
        LOG_W("index file refused: {0}", why);
        return false;
    }
    if (result != AssetDataCodec::Result::kOk) {
        Log::e("Failed Deserialize AssetDataTable:{0}", path);
        LOG_W("index file refused: {0}", why);
        return false;
    }
    Reset();
    m_FolderPath = path;
    SetSerizlizeData(data);
    return true;
}

AssetDataPackage::SerializeData AssetDataPackage::GetSerializeData() const {
    SerializeData data;
    data.key = m_Key;
    data.buildTime = m_BuildTime;
    data.abUnitArray = m_ABUnitArray;
    data.assetDataArray.reserve(m_AssetOrder.size());
    // The look-up by at() finds its key, since AddAssetData puts a new key in both the list and
    // the map. The entries keep the name's original case; only the keys are lower-cased.
    for (const std::string& key : m_AssetOrder) data.assetDataArray.push_back(m_AssetDataMap.at(key));
    return data;
}

bool AssetDataPackage::Save(const std::string& outFolder) const {
    // No separator is put between the first two parts, so outFolder has to bring its own: "out/"
    // and "ui" give "out/ui/" plus the file name.
    const std::string path = Engine::Format("{0}{1}/{2}", outFolder, m_ExportPath, ResPathConfig::abConfigfileName());
    std::error_code ec;
    // The error_code form reports a failure without throwing a filesystem error; the returned
    // result rests on the write alone.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    const std::vector<std::uint8_t> bytes = AssetDataCodec::Encode(GetSerializeData());
    const bool saved = Engine::SafeFile::WriteAtomically(
        path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    if (saved) {
        Log::i("Success Save AssetDataTable:{0}", path);
    } else {
        Log::e("Failed Save AssetDataTable:{0}", path);
    }
    return saved;
}

void AssetDataPackage::Reset() {
    m_ABUnitArray.clear();
    m_AssetDataMap.clear();
    m_AssetOrder.clear();
}

const std::string* AssetDataPackage::BundleNameAt(int index) const {
    if (index < 0 || index >= static_cast<int>(m_ABUnitArray.size())) return nullptr;
    return &m_ABUnitArray[static_cast<std::size_t>(index)].abName;
}

bool AssetDataPackage::AddAssetData(const AssetData& data) {
    std::string key = Engine::ToLower(data.assetName());
    // Only logged: a name ending in a blank is still added.
    if (EndsWithBlank(key)) Log::e("Asset Name Is InValid:{0}", key);
    auto found = m_AssetDataMap.find(key);
    if (found != m_AssetDataMap.end()) {
        const std::string* oldBundle = BundleNameAt(found->second.assetBundleIndex());
        const std::string* newBundle = BundleNameAt(data.assetBundleIndex());
        const std::string oldAB = oldBundle ? *oldBundle : std::string();
        const std::string newAB = newBundle ? *newBundle : std::string();
        const std::string message =
            Engine::Format("Already Add AssetData :{0} \n OldAB:{1}      NewAB:{2}", data.assetName(), oldAB, newAB);
        // This choice sets only the log level; the first entry stays either way. An old bundle
        // name containing "anim", or an asset name ending in "spritesdata", makes the duplicate a
        // warning.
        if (Engine::EndsWith(data.assetName(), "spritesdata") || Engine::Contains(oldAB, "anim")) {
            Log::w("{0}", message);
        } else {
            Log::e("{0}", message);
        }
        return false;
    }
    // The key is copied here first because the next line moves it away.
    m_AssetOrder.push_back(key);
    m_AssetDataMap.emplace(std::move(key), data);
    return true;
}

const AssetData* AssetDataPackage::GetAssetData(std::string_view name) const {
    auto found = m_AssetDataMap.find(Engine::ToLower(name));
    return found == m_AssetDataMap.end() ? nullptr : &found->second;
}

const ABUnit* AssetDataPackage::GetABUnit(std::string_view assetName) const {
    const AssetData* data = GetAssetData(assetName);
    if (!data) return nullptr;
    const int index = data->assetBundleIndex();
    // An entry given to AddAssetData is stored without a check of its index, and a default
    // AssetData carries -1, so the range is tested here.
    if (index < 0 || index >= static_cast<int>(m_ABUnitArray.size())) return nullptr;
    return &m_ABUnitArray[static_cast<std::size_t>(index)];
}

ABUnit* AssetDataPackage::GetABUnit(std::string_view assetName) {
    // The const overload does the search; const can be dropped again because this overload is
    // called on a non-const package.
    return const_cast<ABUnit*>(static_cast<const AssetDataPackage*>(this)->GetABUnit(assetName));
}

bool AssetDataPackage::GetAssetBundleDepends(std::string_view abName, std::vector<std::string>& result) const {
    const ABUnit* unit = GetABUnit(abName);
    if (!unit) return false;
    result = unit->abDepends;
    return true;
}

bool AssetDataPackage::GetAssetBundleName(std::string_view assetName, int index, std::string& result) const {
    const std::string* bundle = BundleNameAt(index);
    if (!bundle) return false;
    if (!m_AssetDataMap.contains(std::string(assetName))) return false;
    result = *bundle;
    return true;
}

bool AssetDataPackage::GetAssetBundlePath(std::string_view assetName, std::string& result) const {
    const ABUnit* unit = GetABUnit(assetName);
    if (!unit) return false;
    result = m_FolderPath + unit->abName;
    return true;
}

int AssetDataPackage::GetAssetBundleIndex(std::string_view name) const {
    for (std::size_t i = 0; i < m_ABUnitArray.size(); ++i) {
        // Compared exactly, case included, unlike the look-ups through the entry map.
        if (m_ABUnitArray[i].abName == name) return static_cast<int>(i);
    }
    Log::w("Failed Find AssetBundleIndex By Name:{0}", name);
    return -1;
}

int AssetDataPackage::AddAssetBundleName(const std::string& name, const std::vector<std::string>& depends,
                                         const std::string& md5, std::int32_t fileSize, std::int64_t buildTime) {
    if (name.empty()) return -1;
    // An entry of this name counts whatever its case: adding "UI/a" after "ui/a" returns the first
    // index, and the new dependencies, md5, size and time are dropped.
    if (const AssetData* existing = GetAssetData(name)) return existing->assetBundleIndex();
    // The size before the append is the new bundle's position: with two bundles held, the third
    // gets 2.
    const int index = static_cast<int>(m_ABUnitArray.size());
    m_ABUnitArray.emplace_back(name, depends, md5, buildTime, fileSize);
    AddAssetData(AssetData(name, index, 0));
    return index;
}

void AssetDataPackage::Dump() const {
    Log::i("#DUMP AssetDataGroup :{0}", m_Key);
    Log::i(" #DUMP AssetBundleNameArray BEGIN");
    for (const ABUnit& unit : m_ABUnitArray) Log::i("{0}", unit.ToString());
    Log::i(" #DUMP AssetBundleNameArray END");
    Log::i("#DUMP AssetDataGroup END");
}

}  // namespace Halvern
