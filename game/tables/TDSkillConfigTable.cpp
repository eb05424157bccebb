/*
 * Turns a skill row's list cells into per-handler lists and answers queries on them by handler
 * index. Reset splits the raw cells once; the getters then read just the lists, so they give
 * defaults until it has run. The text lists hold views into the cells, so that text has to stay in
 * memory as long as they are used.
 */
#include "game/tables/TDSkillConfigTable.h"

#include "engine/base/StringUtil.h"
#include "framework/core/Helper.h"
#include "framework/core/Log.h"

namespace Fenmark::Game {
namespace {

// The pieces of a list cell (views into the row's own text); none for an empty cell.
std::vector<std::string_view> Pieces(std::string_view cell, char sep) {
    // Keeps an empty cell as an empty list, which the getters test for before they fall back to a
    // default.
    if (cell.empty()) return {};
    return Engine::SplitViews(cell, sep);
}

// A caster effect cell: the name before "#" and the mount point after it. A cell without "#"
// sets the name only; an empty cell sets the name to empty text.
void SplitEffect(std::string_view cell, std::string_view& name, std::string_view& pos) {
    const std::vector<std::string_view> parts = Engine::SplitViews(cell, '#');
    name = parts.empty() ? std::string_view("", 0) : parts[0];
    if (parts.size() > 1) pos = parts[1];
}

// The entry at the index, or the last one for an index out of range, negative included. The list
// must not be empty, since back() would then be undefined.
template <class T>
const T& LastOrAt(const std::vector<T>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)] : list.back();
}

}  // namespace

SkillTargetTypeEnum TDSkillConfig::TargetTypeOf(std::string_view name) {
    if (name == "self") return SkillTargetTypeEnum::Self;
    if (name == "friend_single") return SkillTargetTypeEnum::Friendly_Single;
    if (name == "friend_all") return SkillTargetTypeEnum::Friendly_All;
    if (name == "enemy_single") return SkillTargetTypeEnum::Enemy_Single;
    if (name == "enemy_double") return SkillTargetTypeEnum::Enemy_Double;
    if (name == "enemy_all") return SkillTargetTypeEnum::Enemy_All;
    if (name == "player") return SkillTargetTypeEnum::Player;
    if (name == "block") return SkillTargetTypeEnum::Block;
    return SkillTargetTypeEnum::Self;
}

void TDSkillConfig::Reset() {
    SplitEffect(m_CastEff, m_CasterEffectName, m_CasterEffectPos);
    SplitEffect(m_CastPreEff, m_CasterPreEffectName, m_CasterPreEffectPos);
    m_LstBulletIds = Halvern::Helper::String2ListInt(m_BulletEff, "|");
    // The other lists are replaced by assignment, but this one is appended to, so without the
    // clear a second Reset would double it.
    m_EnumTarTypes.clear();
    for (std::string_view name : Pieces(m_TargetType, '|')) m_EnumTarTypes.push_back(TargetTypeOf(name));
    m_LstHandlers = Pieces(m_Handler, '|');
    m_LstHandlerDatas = Pieces(m_Data, '|');
    m_LstHitRates = Halvern::Helper::String2ListInt(m_HitRate, "|");
    m_LstHitAudios = Pieces(m_HitAudio, '|');
    m_LstHitEffs = Pieces(m_HitEff, '|');
    // Blanks "-" in place after the split, so the slot stays and later entries keep their handler
    // index: "a|-|b" still has three entries, the middle one empty.
    for (std::vector<std::string_view>* list : {&m_LstHitAudios, &m_LstHitEffs}) {
        for (std::string_view& entry : *list) {
            if (entry == "-") entry = std::string_view("", 0);
        }
    }
}

SkillTargetTypeEnum TDSkillConfig::GetTarTypeEnum(int index) const {
    if (m_EnumTarTypes.empty()) {
        Halvern::Log::e("SkillConfig row {0}: no TargetType for handler {1}; Self is used", m_ID, index);
        return SkillTargetTypeEnum::Self;
    }
    return LastOrAt(m_EnumTarTypes, index);
}

int TDSkillConfig::GetHitRate(int index) const {
    if (m_LstHitRates.empty()) return 100;
    // With rates 80 and 50, index 0 gives 80 and index 3 gives 50.
    return LastOrAt(m_LstHitRates, index);
}

std::string_view TDSkillConfig::GetHitAudio(int index) const {
    if (m_LstHitAudios.empty()) return {};
    return LastOrAt(m_LstHitAudios, index);
}

std::string_view TDSkillConfig::GetHitEffName(int index) const {
    if (index < 0 || index >= static_cast<int>(m_LstHitEffs.size())) return {};
    const std::string_view entry = m_LstHitEffs[static_cast<std::size_t>(index)];
    if (entry.empty()) return {};
    // Without "#", find returns npos and substr takes the whole entry.
    return entry.substr(0, entry.find('#'));
}

std::string_view TDSkillConfig::GetHitEffPos(int index) const {
    if (m_LstHitEffs.empty()) return {};
    // GetHitEffName gives empty text for the same index, so the name, not the position, tells
    // whether there is an effect.
    if (index < 0 || index >= static_cast<int>(m_LstHitEffs.size())) return "body";
    const std::vector<std::string_view> parts = Engine::SplitViews(m_LstHitEffs[static_cast<std::size_t>(index)], '#');
    if (parts.size() > 1) return parts[1];
    return "body";
}

}  // namespace Fenmark::Game
