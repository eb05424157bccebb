/*
 * Describes a table row of seven read-only columns and the table that holds such rows, keyed by
 * text. Columns ties each column name to its member, and the accessors return those members
 * unchanged.
 */
#pragma once

#include "framework/data/TDRow.h"
#include "framework/data/TDTable.h"

#include <string_view>
#include <tuple>

namespace Halvern {

// The size, layout and clickable parts of a mixed ad interface.
class TDAdNativeView : public Halvern::TDRow<TDAdNativeView> {
public:
    // A new column needs both a member and an entry here that pairs its name with that member.
    static constexpr auto Columns() {
        return std::tuple{
            Halvern::TableColumn{"Id", &TDAdNativeView::m_Id},
            Halvern::TableColumn{"LayoutName", &TDAdNativeView::m_LayoutName},
            Halvern::TableColumn{"WidthType", &TDAdNativeView::m_WidthType},
            Halvern::TableColumn{"Width", &TDAdNativeView::m_Width},
            Halvern::TableColumn{"InteractiveArea", &TDAdNativeView::m_InteractiveArea},
            Halvern::TableColumn{"HeightType", &TDAdNativeView::m_HeightType},
            Halvern::TableColumn{"Height", &TDAdNativeView::m_Height}
        };
    }

    // --- columns
    [[nodiscard]] std::string_view id() const { return m_Id; }
    [[nodiscard]] std::string_view layoutName() const { return m_LayoutName; }
    // The type and the number are returned apart; the row does not apply one to the other, and the
    // same holds for the height.
    [[nodiscard]] std::string_view widthType() const { return m_WidthType; }
    [[nodiscard]] float width() const { return m_Width; }
    [[nodiscard]] std::string_view interactiveArea() const { return m_InteractiveArea; }
    [[nodiscard]] std::string_view heightType() const { return m_HeightType; }
    [[nodiscard]] float height() const { return m_Height; }

private:
    // The views do not own their characters, so the text they point into must outlive the row and
    // any view taken from an accessor.
    std::string_view m_Id;
    std::string_view m_LayoutName;
    std::string_view m_WidthType;
    float m_Width = 0.f;
    std::string_view m_InteractiveArea;
    std::string_view m_HeightType;
    float m_Height = 0.f;
};

class TDAdNativeViewTable : public Halvern::TDTable<TDAdNativeViewTable, TDAdNativeView, std::string_view> {
public:
    static constexpr std::string_view kTableName = "ad_native_view";
};

}  // namespace Halvern
