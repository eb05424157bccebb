#pragma once

#include "framework/data/JsonFieldTable.h"

#include <memory>
#include <string>
#include <string_view>

namespace Fenmark::Game {

// Two guide positions kept for one object template, as written by the editor's tools.
class GuideInfo {
public:
    std::string Position1;
    std::string Position2;

    static const Halvern::JsonFieldTable<GuideInfo>& JsonFields();
};

// Guide position files: "guide_<template name>.bin" holding the record as plain JSON text
// (the name ends in ".bin" though the text is JSON). The editor keeps them in a GuideInfo
// folder beside the engine's data folder; the game reads them from the streaming assets'
// "GuideInfo/" (a downloaded copy first). Static; main thread.
class GuideInfoHelper {
public:
    GuideInfoHelper() = delete;

    // "GuideInfo/guide_<name>.bin", relative to the streaming assets.
    [[nodiscard]] static std::string GetRuntimeSavePath(std::string_view name);
    // "<data folder>/../GuideInfo/guide_<name>.bin"; the folder is created when missing.
    [[nodiscard]] static std::string GetEditorSavePath(std::string_view name);
    // Writes the record to the editor's path and to the streaming assets' path; false
    // (logged) when either write fails.
    static bool SaveGuideInfo(std::string_view name, const GuideInfo& info);
    // The record of the runtime path; null when the file is missing or does not parse
    // (a broken file is logged).
    [[nodiscard]] static std::unique_ptr<GuideInfo> GetGuideInfo(std::string_view name);
    // Replaces the streaming assets' "GuideInfo/" with every record of the editor's folder,
    // re-written; logs "Export Success". Stops at the first file that cannot be read or
    // written and returns false; the files exported before it stay.
    static bool ExportAllGuideInfos();

private:
    [[nodiscard]] static std::string EditorFolder();
};

}  // namespace Fenmark::Game
