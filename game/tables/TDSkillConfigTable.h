#pragma once

#include "framework/data/TDRow.h"
#include "framework/data/TDTable.h"
#include "game/core/BattleEnums.h"

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace Fenmark::Game {

// A skill of a hero or monster: texts and icon, how it is cast, and its effect handlers with
// their data, target types, hit chances, bullets, hit effects and sounds (lists read at the
// handler's index). Empty text stands for "none" in the per-handler getters.
class TDSkillConfig : public Halvern::TDRow<TDSkillConfig> {
public:
    static constexpr auto Columns() {
        return std::tuple{
            Halvern::TableColumn{"ID", &TDSkillConfig::m_ID},
            Halvern::TableColumn{"Name", &TDSkillConfig::m_Name},
            Halvern::TableColumn{"Desc", &TDSkillConfig::m_Desc},
            Halvern::TableColumn{"Type", &TDSkillConfig::m_Type},
            Halvern::TableColumn{"Icon", &TDSkillConfig::m_Icon},
            Halvern::TableColumn{"Anim", &TDSkillConfig::m_Anim},
            Halvern::TableColumn{"IsMelee", &TDSkillConfig::m_IsMelee},
            Halvern::TableColumn{"CastAudio", &TDSkillConfig::m_CastAudio},
            Halvern::TableColumn{"HitAudio", &TDSkillConfig::m_HitAudio},
            Halvern::TableColumn{"BulletEff", &TDSkillConfig::m_BulletEff},
            Halvern::TableColumn{"CastPreEff", &TDSkillConfig::m_CastPreEff},
            Halvern::TableColumn{"CastEff", &TDSkillConfig::m_CastEff},
            Halvern::TableColumn{"HitEff", &TDSkillConfig::m_HitEff},
            Halvern::TableColumn{"BuffEff", &TDSkillConfig::m_BuffEff},
            Halvern::TableColumn{"Passive", &TDSkillConfig::m_Passive},
            Halvern::TableColumn{"TargetType", &TDSkillConfig::m_TargetType},
            Halvern::TableColumn{"IsSeperateHit", &TDSkillConfig::m_IsSeperateHit},
            Halvern::TableColumn{"IsCombineHandler", &TDSkillConfig::m_IsCombineHandler},
            Halvern::TableColumn{"Handler", &TDSkillConfig::m_Handler},
            Halvern::TableColumn{"Data", &TDSkillConfig::m_Data},
            Halvern::TableColumn{"HitRate", &TDSkillConfig::m_HitRate},
            Halvern::TableColumn{"ExtraParams", &TDSkillConfig::m_ExtraParams}
        };
    }

    // --- columns
    [[nodiscard]] int iD() const { return m_ID; }
    [[nodiscard]] std::string_view name() const { return m_Name; }
    [[nodiscard]] std::string_view desc() const { return m_Desc; }
    [[nodiscard]] int type() const { return m_Type; }
    [[nodiscard]] std::string_view icon() const { return m_Icon; }
    [[nodiscard]] std::string_view anim() const { return m_Anim; }
    [[nodiscard]] int isMelee() const { return m_IsMelee; }
    [[nodiscard]] std::string_view castAudio() const { return m_CastAudio; }
    [[nodiscard]] std::string_view hitAudio() const { return m_HitAudio; }
    [[nodiscard]] std::string_view bulletEff() const { return m_BulletEff; }
    [[nodiscard]] std::string_view castPreEff() const { return m_CastPreEff; }
    [[nodiscard]] std::string_view castEff() const { return m_CastEff; }
    [[nodiscard]] std::string_view hitEff() const { return m_HitEff; }
    [[nodiscard]] std::string_view buffEff() const { return m_BuffEff; }
    [[nodiscard]] int passive() const { return m_Passive; }
    [[nodiscard]] std::string_view targetType() const { return m_TargetType; }
    [[nodiscard]] int isSeperateHit() const { return m_IsSeperateHit; }
    [[nodiscard]] int isCombineHandler() const { return m_IsCombineHandler; }
    [[nodiscard]] std::string_view handler() const { return m_Handler; }
    [[nodiscard]] std::string_view data() const { return m_Data; }
    [[nodiscard]] std::string_view hitRate() const { return m_HitRate; }
    [[nodiscard]] std::string_view extraParams() const { return m_ExtraParams; }

    // --- derived data (built by Reset)
    [[nodiscard]] std::string_view casterPreEffName() const { return m_CasterPreEffectName; }
    [[nodiscard]] std::string_view casterPreEffPos() const { return m_CasterPreEffectPos; }
    [[nodiscard]] std::string_view casterEffName() const { return m_CasterEffectName; }
    [[nodiscard]] std::string_view casterEffPos() const { return m_CasterEffectPos; }
    [[nodiscard]] const std::vector<int>& lstBulletIds() const { return m_LstBulletIds; }
    [[nodiscard]] const std::vector<std::string_view>& lstHandlers() const { return m_LstHandlers; }
    [[nodiscard]] const std::vector<std::string_view>& lstHandlerDatas() const { return m_LstHandlerDatas; }
    [[nodiscard]] const std::vector<int>& lstHitRates() const { return m_LstHitRates; }
    [[nodiscard]] const std::vector<std::string_view>& lstHitEffs() const { return m_LstHitEffs; }

    // --- per handler index (an index past the end reads the last entry where said)
    // The target type at the index (the last one past the end); Self, with an error, when the
    // skill names none.
    [[nodiscard]] SkillTargetTypeEnum GetTarTypeEnum(int index) const;
    // 100 when the skill gives no hit rates; else the entry (the last one past the end).
    [[nodiscard]] int GetHitRate(int index) const;
    // Empty when the skill gives no hit sounds or the entry is "-"; else the entry (the last
    // one past the end).
    [[nodiscard]] std::string_view GetHitAudio(int index) const;
    // The effect name before "#"; empty for no hit effects, an index past the end or an empty entry.
    [[nodiscard]] std::string_view GetHitEffName(int index) const;
    // The mount point after "#"; "body" when the entry has none (or the index is past the
    // end); empty when the skill gives no hit effects.
    [[nodiscard]] std::string_view GetHitEffPos(int index) const;

    // The name of a TargetType entry; Self for any other text.
    [[nodiscard]] static SkillTargetTypeEnum TargetTypeOf(std::string_view name);

    // Splits the list cells; the table calls it after each row is added.
    void Reset();

private:
    int m_ID = 0;
    std::string_view m_Name;
    std::string_view m_Desc;
    int m_Type = 0;
    std::string_view m_Icon;
    std::string_view m_Anim;
    int m_IsMelee = 0;
    std::string_view m_CastAudio;
    std::string_view m_HitAudio;
    std::string_view m_BulletEff;
    std::string_view m_CastPreEff;
    std::string_view m_CastEff;
    std::string_view m_HitEff;
    std::string_view m_BuffEff;
    int m_Passive = 0;
    std::string_view m_TargetType;
    int m_IsSeperateHit = 0;
    int m_IsCombineHandler = 0;
    std::string_view m_Handler;
    std::string_view m_Data;
    std::string_view m_HitRate;
    std::string_view m_ExtraParams;
    std::string_view m_CasterPreEffectName;
    std::string_view m_CasterPreEffectPos;
    std::string_view m_CasterEffectName;
    std::string_view m_CasterEffectPos;
    std::vector<int> m_LstBulletIds;                 // below 1: no bullet
    std::vector<SkillTargetTypeEnum> m_EnumTarTypes;
    std::vector<std::string_view> m_LstHandlers;
    std::vector<std::string_view> m_LstHandlerDatas;
    std::vector<int> m_LstHitRates;
    std::vector<std::string_view> m_LstHitEffs;      // "-" read as empty
    std::vector<std::string_view> m_LstHitAudios;    // "-" read as empty
};

class TDSkillConfigTable : public Halvern::TDTable<TDSkillConfigTable, TDSkillConfig, int> {
public:
    static constexpr std::string_view kTableName = "SkillConfig";
    static constexpr bool kHasDerivedData = true;
    [[nodiscard]] static int KeyOf(const TDSkillConfig& row) { return row.iD(); }
};

}  // namespace Fenmark::Game
