/*
 * Reads the resource and bundle folders once and keeps the names found there in sets and maps,
 * which the Has and ModelOf queries then look up. Build has to run first, since the queries only
 * read what it filled. Each resource file is sorted by the kind the engine's own loader gives it,
 * then its JSON is searched for sprites, bones, animations, sounds or language keys. Bundle files
 * are gone through twice: as templates for their keys and button sounds, and through a freshly
 * built index for the sounds the game can find.
 */
#include "tools/content_check/ResourceIndex.h"

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/base/StringUtil.h"
#include "engine/platform/SafeFile.h"
#include "framework/res/AssetDataTable.h"
#include "framework/res/ResPathConfig.h"
#include "framework/res/eResType.h"
#include "tools/bundle/BundleBuilder.h"
#include "tools/content_check/ContentProblems.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <unistd.h>

namespace Tools {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Names passed to the queries start with this prefix while the stored paths do not, so each query
// tests for it and cuts it off, slash included.
constexpr std::string_view kLoaderPrefix = "Resources/";
// Components whose field names a language key for the text beside them.
constexpr std::string_view kTranslatingComponents[] = {"AutoTranslation", "AutoTranslate"};
// Button components and their field that names the sound a touch plays.
constexpr std::pair<std::string_view, std::string_view> kSoundFields[] = {{"SoundButton", "m_ClickSound"},
                                                                         {"ButtonSoundCompo", "soundName"}};
constexpr std::string_view kClipSuffix = ".clip.json";

bool ReadText(const fs::path& path, std::string& out) {
    return Engine::SafeFile::ReadAll(path.string(), out) == Engine::SafeFile::ReadResult::kOk;
}

std::vector<std::string> FilesUnder(const fs::path& root) {
    std::vector<std::string> files;
    std::error_code ec;
    // A missing or empty folder name yields an empty list rather than an error, so Build works
    // without a bundles folder.
    if (!fs::is_directory(root, ec)) return files;
    for (fs::recursive_directory_iterator it(root, ec), end; it != end; it.increment(ec)) {
        if (ec) break;
        if (!it->is_regular_file()) continue;
        const std::string name = it->path().filename().string();
        // Dot-files are left out, as they are not content.
        if (name.empty() || name[0] == '.') continue;
        // Paths are relative and use forward slashes on every platform, which prefix tests such as
        // "Effects/" depend on.
        files.push_back(fs::relative(it->path(), root).generic_string());
    }
    // Directory order is unspecified. Sorting keeps the reports, and the choice of which of two
    // clashing files counts as first, the same on each machine.
    std::sort(files.begin(), files.end());
    return files;
}

// Every component object of a template, nested templates' overrides included.
void WalkComponents(const json& node, const std::function<void(const json&)>& visit) {
    // A node that is not an object ends this branch quietly, so odd entries in a children list or
    // a root that is an array do no harm.
    if (!node.is_object()) return;
    if (const auto components = node.find("components"); components != node.end() && components->is_array()) {
        for (const json& component : *components) {
            if (component.is_object()) visit(component);
        }
    }
    if (const auto children = node.find("children"); children != node.end() && children->is_array()) {
        for (const json& child : *children) WalkComponents(child, visit);
    }
}

}  // namespace

void ResourceIndex::Build(const std::string& resourcesFolder, const std::string& bundlesFolder,
                          ContentProblems& problems) {
    m_Root = resourcesFolder;
    for (const std::string& file : FilesUnder(resourcesFolder)) {
        std::string path;
        const std::type_info* kind = Engine::Resources::GetKindOfFile(file, &path);
        // A null kind means the loader does not know this file type, and nothing about it is
        // indexed. Otherwise the call has also filled in the path the loader knows the file by.
        if (!kind) continue;
        // The path is entered before the file is read, so an unreadable file gives one fault here
        // and not a second one for each table that names it.
        m_Paths.insert(path);
        std::string text;
        if (!ReadText(fs::path(resourcesFolder) / file, text)) {
            problems.Fault(file, "cannot be read");
            continue;
        }
        // Without a slash rfind returns npos, and adding 1 wraps to 0, so the whole path becomes
        // the stem.
        const std::string stem = path.substr(path.rfind('/') + 1);
        if (path.starts_with("Effects/") && (file.ends_with(".particles.json") || file.ends_with(".json"))) {
            // Effects share one namespace whatever their folder: Effects/a/Hit and Effects/b/Hit
            // both have the stem Hit. The first file stays in the map and the second is reported
            // against it.
            const auto [at, isNew] = m_Effects.emplace(stem, file);
            if (!isNew && at->second != file) {
                problems.Fault(file, "the effect name " + stem + " is also " + at->second + "; effects are found by name");
            }
        }
        if (file.ends_with(".sprites.json")) ReadSpriteSet(file, text, problems);
        if (file.ends_with(".model.json")) {
            const json model = json::parse(text, nullptr, false);
            if (model.is_discarded()) continue;  // the template checker reports broken descriptors
            // The entry is created even when the model lists no bones or animations, so a known
            // but empty model stays distinct from an unknown one, for which ModelOfTemplate
            // returns null.
            Model& entry = m_Models[path];
            for (const json& bone : model.value("bones", json::array())) {
                if (bone.is_string()) entry.bones.insert(bone.get<std::string>());
            }
            for (const json& animation : model.value("animations", json::array())) {
                if (animation.is_object() && animation.contains("name") && animation["name"].is_string()) {
                    entry.animations.insert(animation["name"].get<std::string>());
                }
            }
        } else if (kind == &typeid(Engine::Template)) {
            ReadTemplate(path, file, text);
        }
    }
    // Bundle templates name language keys too.
    for (const std::string& file : FilesUnder(bundlesFolder)) {
        if (!file.ends_with(".json")) continue;
        std::string text;
        // The empty path tells ReadTemplate that this template has no loader path, so its model is
        // not recorded. The "bundles/" prefix marks where the file lies when a key or sound of it
        // is reported.
        if (ReadText(fs::path(bundlesFolder) / file, text)) ReadTemplate("", "bundles/" + file, text);
    }
    ReadBundleIndex(bundlesFolder, problems);
}

// The game finds a sound by its plain name through the bundle index, so the index is made
// here by the bundle builder the build runs and read back by the framework's own reader.
void ResourceIndex::ReadBundleIndex(const std::string& bundlesFolder, ContentProblems& problems) {
    std::error_code ec;
    if (bundlesFolder.empty() || !fs::is_directory(bundlesFolder, ec)) return;
    std::string error;
    const std::vector<BundleBuilder::BundleSource> sources = BundleBuilder::Collect(bundlesFolder, error);
    // The process id in the folder name keeps two checks running at once from overwriting each
    // other. A folder left behind by an earlier process with the same id is cleared before the
    // build.
    const fs::path out = fs::temp_directory_path(ec) / ("content_check-" + std::to_string(::getpid()));
    fs::remove_all(out, ec);
    // Success is judged by the error text alone, so the returned value is dropped. A failure in
    // Collect skips the build and is reported by the same test below.
    if (error.empty()) (void)BundleBuilder::Build(bundlesFolder, out.string(), error);
    if (!error.empty()) {
        problems.Fault("bundles", "the bundle builder fails: " + error);
        fs::remove_all(out, ec);
        return;
    }
    Halvern::AssetDataTable index;
    const fs::path bundleRoot = out / "assets" / std::string(Halvern::ResPathConfig::kABRelativePath);
    for (const std::string& file : FilesUnder(bundleRoot)) {
        // Index files are picked up at any depth and all loaded into the one index, so that
        // clashes between packages show up in the lookup below.
        if (fs::path(file).filename() == Halvern::ResPathConfig::kIndexFileName) {
            index.LoadPackageFromFile((bundleRoot / file).string());
        }
    }
    index.SwitchLanguage("cn");  // as the game's start-up leaves it
    // The temporary folder can go now because the index files have been loaded. The early return
    // above removes it as well, so neither way out leaves it behind.
    fs::remove_all(out, ec);
    for (const BundleBuilder::BundleSource& bundle : sources) {
        for (const std::string& file : bundle.files) {
            if (!file.ends_with(kClipSuffix)) continue;
            const std::string name = BundleBuilder::AssetNameOf(file);
            // A clip counts only if the index knows its name, lists it as a bundle asset and
            // resolves it to this very bundle. When two bundles hold the same name, the one the
            // index does not choose adds nothing.
            const Halvern::AssetData* data = index.GetAssetData(name);
            // A clip whose name another package's asset takes is not what the loader finds.
            if (data && data->assetType() == Halvern::eResType::kABAsset &&
                index.GetAssetBundleName(name, data->assetBundleIndex()) == bundle.name) {
                m_Sounds.insert(name);
            }
        }
    }
}

// The asked name is lowered, so a match relies on AssetNameOf giving lower-case names when the set
// is filled.
bool ResourceIndex::HasSound(std::string_view name) const { return m_Sounds.contains(Engine::ToLower(name)); }

void ResourceIndex::ReadSpriteSet(const std::string& file, const std::string& text, ContentProblems& problems) {
    const json set = json::parse(text, nullptr, false);
    if (set.is_discarded() || !set.is_object()) {
        problems.Fault(file, "is not a sprite set");
        return;
    }
    for (const json& sprite : set.value("sprites", json::array())) {
        if (sprite.is_object() && sprite.contains("name") && sprite["name"].is_string()) {
            // Sprites of all sets go into one set of names, so the same name in two files merges
            // and its origin is not kept.
            m_Sprites.insert(sprite["name"].get<std::string>());
        }
    }
}

void ResourceIndex::ReadTemplate(const std::string& path, const std::string& file, const std::string& text) {
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded()) return;  // the template checker reports it
    WalkComponents(root, [&](const json& component) {
        const std::string type = component.value("type", "");
        if (type == "SkeletonAnimation" && component.contains("model") && component["model"].is_string()) {
            // A template keeps one model. The walk visits a node's own components before its
            // children, and a later SkeletonAnimation replaces an earlier one.
            if (!path.empty()) m_TemplateModels[path] = component["model"].get<std::string>();
        }
        for (const auto& [soundComponent, soundField] : kSoundFields) {
            if (type != soundComponent) continue;
            const auto sound = component.find(std::string(soundField));
            // A button with an empty sound name refers to no sound, so it is not recorded.
            if (sound != component.end() && sound->is_string() && !sound->get<std::string>().empty()) {
                m_TemplateSounds.push_back({file, sound->get<std::string>()});
            }
        }
        for (std::string_view translating : kTranslatingComponents) {
            if (type != translating) continue;
            if (const auto key = component.find("m_Key"); key != component.end() && key->is_string()) {
                m_TemplateKeys.push_back({file, key->get<std::string>()});
            }
        }
    });
}

bool ResourceIndex::HasLoaderPath(std::string_view name) const {
    // "Resources/UI/Shop" is looked up as "UI/Shop"; a name without the prefix is refused even if
    // the rest would match.
    return name.starts_with(kLoaderPrefix) && HasPath(name.substr(kLoaderPrefix.size()));
}

const ResourceIndex::Model* ResourceIndex::ModelOfTemplate(std::string_view loaderName) const {
    if (!loaderName.starts_with(kLoaderPrefix)) return nullptr;
    const auto model = m_TemplateModels.find(std::string(loaderName.substr(kLoaderPrefix.size())));
    if (model == m_TemplateModels.end()) return nullptr;
    // The text in the component's model field is used as the key unchanged, so it must be the path
    // the loader gives the model, without the prefix. Null covers three cases: no prefix, a
    // template without a skeleton, and a model that was not indexed.
    const auto found = m_Models.find(model->second);
    return found == m_Models.end() ? nullptr : &found->second;
}

}  // namespace Tools
