#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Fenmark::Game {

class RoleBase;
class RoleBuffInfo;
class RoleDataHandler;
class RoleRuntimeData;
class TDSkillConfig;

// Turns a skill row's Handler and Data entries into effect handlers, applies a kind of
// running-value change to a value set, and recomputes a role's buffed values from its value
// buffs. Static; main thread only.
class RoleDataHandleAnalyzer {
public:
    RoleDataHandleAnalyzer() = default;

    // The handler of entry `index`; null (with the error "<name> unknown.") for a name without
    // one, and null for an entry without its data or its required numbers.
    [[nodiscard]] static std::unique_ptr<RoleDataHandler> AnalysisData(int index, RoleBase* caster,
                                                                       const TDSkillConfig& skillConf);
    // Applies a kind of change (a RuntimeDataTypeEnum value) with its value; isRate is not read.
    static void ChangeDataByType(RoleBase* role, int type, RoleRuntimeData& data, int dataVal, bool isRate);
    // The role's buffed values from its unbuffed ones plus the given value buffs, in order;
    // then EventID::OnRoleRefesh with the role's id and its current attack.
    static void RefreshRoleData(RoleBase* role, const std::vector<std::shared_ptr<RoleBuffInfo>>& lstInfo);
    // "<skill> +<value + addvalue>"; nothing calls it.
    [[nodiscard]] static std::string GetTipText(std::string_view skill, int value, int addvalue);
};

}  // namespace Fenmark::Game
