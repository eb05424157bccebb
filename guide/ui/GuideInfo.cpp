/*
 * Saves, loads and exports small records of two positions, one JSON file per name. Saving writes
 * the same record twice, first to the editor's folder and then to the streaming assets, while
 * loading reads only the runtime path. The export rebuilds the runtime folder from the editor's
 * one, so the editor's files are the source and whatever else lay in the runtime folder is lost.
 * Both sides build file names with the same function, which keeps them matching.
 */
#include "guide/ui/GuideInfo.h"

#include "engine/platform/Application.h"
#include "framework/core/Log.h"
#include "framework/data/FilePath.h"
#include "framework/data/SerializeHelper.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

namespace Fenmark::Game {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kFolder = "GuideInfo";

std::string FileName(std::string_view name) { return "guide_" + std::string(name) + ".bin"; }

bool MakeFolder(const std::string& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) Halvern::Log::e("Guide positions: cannot create " + folder + ": " + error.message());
    // The error code decides, because create_directories also returns false when the folder
    // already exists.
    return !error;
}

}  // namespace

const Halvern::JsonFieldTable<GuideInfo>& GuideInfo::JsonFields() {
    static const Halvern::JsonFieldTable<GuideInfo> table{
        HALVERN_JSON_FIELD(GuideInfo, Position1),
        HALVERN_JSON_FIELD(GuideInfo, Position2),
    };
    return table;
}

std::string GuideInfoHelper::GetRuntimeSavePath(std::string_view name) {
    return std::string(kFolder) + "/" + FileName(name);
}

std::string GuideInfoHelper::EditorFolder() { return Engine::Application::GetDataPath() + "/../" + std::string(kFolder); }

std::string GuideInfoHelper::GetEditorSavePath(std::string_view name) {
    const std::string folder = EditorFolder();
    // A failure is logged there and the path is returned all the same.
    MakeFolder(folder);
    return folder + "/" + FileName(name);
}

bool GuideInfoHelper::SaveGuideInfo(std::string_view name, const GuideInfo& info) {
    // The editor's copy goes first; when it fails, the runtime file is left as it was.
    if (!Halvern::SerializeHelper::SerializeJson(GetEditorSavePath(name), &info, false)) return false;
    const std::string runtime = Halvern::FilePath::streamingAssetsPath() + GetRuntimeSavePath(name);
    // Cuts the file name off at the last slash, leaving the folder to create.
    if (!MakeFolder(runtime.substr(0, runtime.rfind('/')))) return false;
    return Halvern::SerializeHelper::SerializeJson(runtime, &info, false);
}

std::unique_ptr<GuideInfo> GuideInfoHelper::GetGuideInfo(std::string_view name) {
    return Halvern::SerializeHelper::DeserializeJsonRelativePath<GuideInfo>(GetRuntimeSavePath(name), false);
}

bool GuideInfoHelper::ExportAllGuideInfos() {
    const std::string target = Halvern::FilePath::streamingAssetsPath() + std::string(kFolder) + "/";
    std::error_code error;
    // A folder that does not exist is no error for remove_all, so a first export passes here.
    fs::remove_all(target, error);
    if (error || !MakeFolder(target)) {
        Halvern::Log::e("Guide positions: cannot empty " + target);
        return false;
    }
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(EditorFolder(), error)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    // Directory order is unspecified; sorted, the files before a stop are the same on every run.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        // Each record is parsed and written anew instead of copied, so a file that does not parse
        // ends the export.
        const std::unique_ptr<GuideInfo> info = Halvern::SerializeHelper::DeserializeJson<GuideInfo>(file.string(), false);
        if (!info || !Halvern::SerializeHelper::SerializeJson(target + file.filename().string(), info.get(), false)) {
            Halvern::Log::e("Guide positions: export stopped at " + file.string());
            return false;
        }
    }
    Halvern::Log::i("Export Success");
    return true;
}

}  // namespace Fenmark::Game
