/*
 * Maps one text id to another: each row pairs an id with a scene id, and the table class names the
 * table that holds the rows.
 */
#pragma once

#include "framework/data/TDRow.h"
#include "framework/data/TDTable.h"

#include <string_view>
#include <tuple>

namespace Halvern {

// The scene id that replaces an ad tag.
class TDAdSceneConfig : public Halvern::TDRow<TDAdSceneConfig> {
public:
    static constexpr auto Columns() {
        return std::tuple{
            Halvern::TableColumn{"Id", &TDAdSceneConfig::m_Id},
            Halvern::TableColumn{"SceneId", &TDAdSceneConfig::m_SceneId}
        };
    }

    // --- columns
    [[nodiscard]] std::string_view id() const { return m_Id; }
    [[nodiscard]] std::string_view sceneId() const { return m_SceneId; }

private:
    // Both are views, valid only while the text they point into is alive.
    std::string_view m_Id;
    std::string_view m_SceneId;
};

class TDAdSceneConfigTable : public Halvern::TDTable<TDAdSceneConfigTable, TDAdSceneConfig, std::string_view> {
public:
    static constexpr std::string_view kTableName = "ad_scene_config";
};

}  // namespace Halvern
