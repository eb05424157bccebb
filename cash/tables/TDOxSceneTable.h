/*
 * Maps the columns of the scene table to typed, read-only row fields. The table class adds just
 * the table name and the key type; reading and lookup come from the TDTable base.
 */
#pragma once

#include "framework/data/TDRow.h"
#include "framework/data/TDTable.h"

#include <string_view>
#include <tuple>

namespace Fenmark::Game {

// One entrance scene of the cash-reward service's web pages ("ox_scene"); the game's
// start-up reads neither this table nor any scene, so it serves a start-up that does.
class TDOxScene : public Halvern::TDRow<TDOxScene> {
public:
    // Each entry ties a column's header text to the member that receives it, so a new column needs
    // both a member and an entry here.
    static constexpr auto Columns() {
        return std::tuple{
            Halvern::TableColumn{"Key", &TDOxScene::m_Key},
            Halvern::TableColumn{"Name", &TDOxScene::m_Name},
            Halvern::TableColumn{"OXSceneType", &TDOxScene::m_OXSceneType},
            Halvern::TableColumn{"Width", &TDOxScene::m_Width},
            Halvern::TableColumn{"Height", &TDOxScene::m_Height},
            Halvern::TableColumn{"IDAndroid", &TDOxScene::m_IDAndroid},
            Halvern::TableColumn{"IDIos", &TDOxScene::m_IDIos}
        };
    }

    // --- columns
    [[nodiscard]] std::string_view id() const { return m_Key; }
    [[nodiscard]] std::string_view key() const { return m_Key; }
    [[nodiscard]] std::string_view name() const { return m_Name; }
    // "FloatScene", "DialogScene" or "NativeScene".
    [[nodiscard]] std::string_view oxSceneType() const { return m_OXSceneType; }
    [[nodiscard]] int width() const { return m_Width; }
    [[nodiscard]] int height() const { return m_Height; }
    [[nodiscard]] std::string_view idAndroid() const { return m_IDAndroid; }
    [[nodiscard]] std::string_view idIos() const { return m_IDIos; }

private:
    // The text members are views and own nothing: the text they point into must live as long as
    // the row does.
    std::string_view m_Key;
    std::string_view m_Name;
    std::string_view m_OXSceneType;
    int m_Width = 0;
    int m_Height = 0;
    std::string_view m_IDAndroid;
    std::string_view m_IDIos;
};

// The key type matches what id() returns, which is the Key column.
class TDOxSceneTable : public Halvern::TDTable<TDOxSceneTable, TDOxScene, std::string_view> {
public:
    static constexpr std::string_view kTableName = "ox_scene";
};

}  // namespace Fenmark::Game
