/*
 * Ties a background's id to the resource names that make it up. Columns() binds the table's
 * columns to members, getters return them, and the table class gives the table name and takes the
 * key from iD(). A default-built row has zero numbers and empty names.
 */
#pragma once

#include "framework/data/TDRow.h"
#include "framework/data/TDTable.h"

#include <string_view>
#include <tuple>

namespace Fenmark::Game {

// A battle background: the scene object and the HUD's top foreground.
class TDSceneBGConfig : public Halvern::TDRow<TDSceneBGConfig> {
public:
    static constexpr auto Columns() {
        return std::tuple{
            Halvern::TableColumn{"ID", &TDSceneBGConfig::m_ID},
            Halvern::TableColumn{"SpriteDataName", &TDSceneBGConfig::m_SpriteDataName},
            Halvern::TableColumn{"Target", &TDSceneBGConfig::m_Target},
            Halvern::TableColumn{"SceneResName", &TDSceneBGConfig::m_SceneResName},
            Halvern::TableColumn{"TopBgName", &TDSceneBGConfig::m_TopBgName},
            Halvern::TableColumn{"BottomBgName", &TDSceneBGConfig::m_BottomBgName}
        };
    }

    // --- columns
    [[nodiscard]] int iD() const { return m_ID; }
    [[nodiscard]] std::string_view spriteDataName() const { return m_SpriteDataName; }
    [[nodiscard]] int target() const { return m_Target; }
    [[nodiscard]] std::string_view sceneResName() const { return m_SceneResName; }
    [[nodiscard]] std::string_view topBgName() const { return m_TopBgName; }
    [[nodiscard]] std::string_view bottomBgName() const { return m_BottomBgName; }

private:
    int m_ID = 0;
    // A view holds no copy of the name, so the text it points into must outlive every use of it.
    std::string_view m_SpriteDataName;
    int m_Target = 0;
    std::string_view m_SceneResName;
    std::string_view m_TopBgName;
    std::string_view m_BottomBgName;
};

class TDSceneBGConfigTable : public Halvern::TDTable<TDSceneBGConfigTable, TDSceneBGConfig, int> {
public:
    static constexpr std::string_view kTableName = "SceneBGConfig";
    // Must return the int that the base's third template argument calls for; a row with ID 7 is
    // keyed as 7.
    [[nodiscard]] static int KeyOf(const TDSceneBGConfig& row) { return row.iD(); }
};

}  // namespace Fenmark::Game
