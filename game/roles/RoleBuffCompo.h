#pragma once

#include "framework/core/OnEvent.h"
#include "game/roles/BaseComponent.h"

#include <memory>

namespace Fenmark::Game {

class RoleBase;
class RoleBuffInfo;
class RoleData;

// Keeps a role's buffs in its data's two buff tables (one record per kind): a new kind is
// stored and announced (EventID::OnBuffAdd2Role), a repeat refreshes the stored record, and a
// value buff recomputes the role's buffed values from all its value buffs. When the role
// goes, every buff leaves (EventID::OnBuffRemove). Rounds, damage ticks, cleaning and the
// buffs' effects come with the skills. Owned by its role; main thread only.
class RoleBuffCompo : public BaseComponent {
public:
    explicit RoleBuffCompo(RoleData* data) : m_Data(data) {}

    void InitComponent(EntityBase* owner) override;
    void OnDestory() override;

    // Arguments: target's entity id, the RoleBuffInfo. Ignored while the role has no hit points.
    void OnBuffAdd(int key, const Halvern::EventParam& args);
    // Every buff leaves; value buffs recompute the role's values.
    void CleanAll();

    // Per-round kinds (21 to 25) go to the tick table, all others to the value table.
    [[nodiscard]] static bool IsTickKind(int dataType);

private:
    void RemoveBuff(const std::shared_ptr<RoleBuffInfo>& info);
    void RefreshValues();

    RoleBase* m_RoleOwner = nullptr;
    RoleData* m_Data;  // the role's data (owned by the role)
};

}  // namespace Fenmark::Game
