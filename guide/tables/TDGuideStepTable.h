#pragma once

#include "framework/data/TDRow.h"
#include "framework/data/TDTable.h"

#include <string_view>
#include <tuple>
#include <vector>

namespace Halvern {

// One step of a guide: its triggers, its commands and the step it waits for.
class TDGuideStep : public Halvern::TDRow<TDGuideStep> {
public:
    static constexpr auto Columns() {
        return std::tuple{
            Halvern::TableColumn{"Id", &TDGuideStep::m_Id},
            Halvern::TableColumn{"GuideID", &TDGuideStep::m_GuideID},
            Halvern::TableColumn{"Trigger", &TDGuideStep::m_Trigger},
            Halvern::TableColumn{"Command", &TDGuideStep::m_Command},
            Halvern::TableColumn{"CommonParam", &TDGuideStep::m_CommonParam},
            Halvern::TableColumn{"RequireStepId", &TDGuideStep::m_RequireStepId},
            Halvern::TableColumn{"KeyFrame", &TDGuideStep::m_KeyFrame}
        };
    }

    // --- columns (a text column the file lacks reads as a null view: data() is nullptr)
    [[nodiscard]] int Id() const { return m_Id; }
    [[nodiscard]] int GuideID() const { return m_GuideID; }
    [[nodiscard]] std::string_view Trigger() const { return m_Trigger; }
    [[nodiscard]] std::string_view Command() const { return m_Command; }
    [[nodiscard]] std::string_view CommonParam() const { return m_CommonParam; }
    [[nodiscard]] int RequireStepId() const { return m_RequireStepId; }
    [[nodiscard]] bool KeyFrame() const { return m_KeyFrame; }

private:
    int m_Id = 0;
    int m_GuideID = 0;
    std::string_view m_Trigger;
    std::string_view m_Command;
    std::string_view m_CommonParam;
    int m_RequireStepId = 0;
    bool m_KeyFrame = false;
};

class TDGuideStepTable : public Halvern::TDTable<TDGuideStepTable, TDGuideStep, int> {
public:
    [[nodiscard]] static int KeyOf(const TDGuideStep& row) { return row.Id(); }
    static constexpr std::string_view kTableName = "guide_step";

    // The step of that id; nullptr after the error "Can't find key {0} in TDGuideStep".
    [[nodiscard]] static const TDGuideStep* GetData(int id);
    // Every step of the guide in file order (the order the guide runs them in).
    [[nodiscard]] static std::vector<const TDGuideStep*> GetDataAsGuideID(int guideID);
    // The guide's first or last step in file order; nullptr when it has none.
    [[nodiscard]] static const TDGuideStep* GetGuideFirstStep(int guideID);
    [[nodiscard]] static const TDGuideStep* GetGuideLastStep(int guideID);
};

}  // namespace Halvern
