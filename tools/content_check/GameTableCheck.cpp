/*
 * Walks the rows of the loaded game tables and follows their references into other tables, sprite
 * sets, effects, language tables and board files. The checks return nothing: they add faults to
 * the context's problem list and go on, so one run reports as much as it can. They read the
 * process-wide tables, which must be loaded, with the language tables added to the context, before
 * Check is called. Several checks carry a "previous" or "expected" value from row to row, so the
 * file order of the rows matters to them. CheckMenus must run before CheckTasks, which uses the
 * set it fills.
 */
#include "tools/content_check/GameTableCheck.h"

#include "engine/base/EnumNames.h"
#include "engine/base/StringUtil.h"
#include "engine/platform/SafeFile.h"
#include "framework/ui/PanelList.h"
#include "game/boot/GamePanels.h"
#include "game/core/Define.h"
#include "game/core/Enum_TaskType.h"
#include "game/core/GameEnums.h"
#include "game/core/UIID.h"
#include "game/meta/MetaComponents.h"
#include "game/meta/TurntablePanel.h"
#include "game/save/TaskGoHandler.h"
#include "game/tables/TDAchievementConfigTable.h"
#include "game/tables/TDAchievementMainConfigTable.h"
#include "game/tables/TDAchievementStageConfigTable.h"
#include "game/tables/TDAnimationTable.h"
#include "game/tables/TDBuffIconTable.h"
#include "game/tables/TDBulletTable.h"
#include "game/tables/TDDataDefineConfigTable.h"
#include "game/tables/TDDungeonConfigTable.h"
#include "game/tables/TDEffectConfigTable.h"
#include "game/tables/TDFriendConfigTable.h"
#include "game/tables/TDHomelandConfigTable.h"
#include "game/tables/TDLevelConfigTable.h"
#include "game/tables/TDMenuConfigTable.h"
#include "game/tables/TDModelConfigTable.h"
#include "game/tables/TDMonsterConfigTable.h"
#include "game/tables/TDPlayerConfigTable.h"
#include "game/tables/TDPropConfigTable.h"
#include "game/tables/TDPurchaseRewardConfigTable.h"
#include "game/tables/TDSceneBGConfigTable.h"
#include "game/tables/TDSignInConfigTable.h"
#include "game/tables/TDSignInTimesConfigTable.h"
#include "game/tables/TDSkillConfigTable.h"
#include "game/tables/TDStarBoxConfigTable.h"
#include "game/tables/TDStoneFriendConfigTable.h"
#include "game/tables/TDStoneRewardConfigTable.h"
#include "game/tables/TDStoneShopConfigTable.h"
#include "game/tables/TDTaskConfigTable.h"
#include "game/tables/TDTurntableConfigTable.h"
#include "game/tables/TDTurntableTimesConfigTable.h"
#include "game/tables/TableCells.h"
#include "framework/data/TDPurchaseTable.h"
#include "tools/content_check/BoardFileCheck.h"
#include "tools/content_check/CodeNames.h"
#include "tools/content_check/ContentContext.h"
#include "tools/content_check/SkillRowCheck.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace Tools {
namespace {

using namespace Fenmark::Game;
using Place = ContentContext::Place;

// Tells whether the name is one of E's enumerators by asking the enum's name table; the number
// found is dropped, since the callers need only the yes or no.
template <class E>
bool IsMember(std::string_view name) {
    std::int64_t value = 0;
    return Engine::EnumNames<E>().FindValue(name, value);
}

// Builds the place of a cell in a table with int keys; places in text-keyed tables are written out
// as braces instead. The key is held as a string of its own, but table and column are views, so
// pass literals or text that outlives the Place.
Place At(std::string_view table, int key, std::string_view column) { return {table, std::to_string(key), column}; }

// Gives an already parsed reward map the pair list that RequireItems takes; reward cells still
// held as text go through RewardEntries.
std::vector<std::pair<int, int>> Entries(const RewardMap& map) { return map.entries(); }

// A reward cell of "id=count" entries joined by "|", read as the tables read it (bad entries
// are logged by the reader, which the checker counts as faults).
std::vector<std::pair<int, int>> RewardEntries(std::string_view cell, std::string_view table, int key,
                                               std::string_view column) {
    // The source names the cell, so an entry the reader rejects is logged with its table, row and
    // column. A rejected entry is logged at this moment, during the check, and not when the table
    // was loaded.
    return TableCells::ReadRewardMap(cell, '|', '=', CellSource{table, std::to_string(key), column}).entries();
}

// --- items -------------------------------------------------------------------------------

void CheckItems(ContentContext& c) {
    constexpr std::string_view t = "PropConfig";
    for (const TDPropConfig& row : TDPropConfigTable::dataList()) {
        // The kind is tested first because it decides what SubType means: a currency name for
        // Currency, a material name for Material. For other kinds SubType is not looked at, and an
        // unknown kind gives one fault only.
        if (!IsMember<Enum_RewardType>(row.type())) {
            c.Fault(At(t, row.id(), "Type"), "kind " + std::string(row.type()) + " is not an item kind");
        } else if (row.type() == "Currency" && !IsMember<Enum_CurrencyType>(row.subType())) {
            c.Fault(At(t, row.id(), "SubType"), "currency " + std::string(row.subType()) + " is not Coin or Diamond");
        } else if (row.type() == "Material" && !IsMember<Enum_MaterialType>(row.subType())) {
            c.Fault(At(t, row.id(), "SubType"), "material " + std::string(row.subType()) + " is no material");
        }
        c.RequireSprite(At(t, row.id(), "Icon"), row.icon());
        c.RequireSprite(At(t, row.id(), "RewardIcon"), row.rewardIcon());
        // The level result shows a reward not yet earned with this name followed by "_unlock".
        c.RequireSprite(At(t, row.id(), "RewardIcon"), std::string(row.rewardIcon()) + "_unlock");
        c.RequireSprite(At(t, row.id(), "BigIcon"), row.bigIcon());
    }
    // The items the game names by id: the currencies and materials and the awakening crystals.
    using P = Define::PropDefine;
    for (int id : {P::ID_OF_EXP, P::ID_OF_STAMINA, P::ID_OF_COIN, P::ID_OF_DIAMOND, P::ID_OF_STONE, P::ID_OF_NORMAL_MAT,
                   P::ID_OF_SPECIAL_MAT, P::ID_OF_ORE, P::ID_OF_STONE_SENIOR, 110, 124, 125, 126, 127, 128}) {
        // These ids stand in code and not in a table cell, so there is no row to blame and the
        // fault names the whole table.
        if (!TDPropConfigTable::Find(id)) c.problems().Fault(t, "item " + std::to_string(id) + " that the game names is missing");
    }
}

// --- the cast ----------------------------------------------------------------------------

void CheckModels(ContentContext& c) {
    constexpr std::string_view t = "ModelConfig";
    // This row is the fallback for roles, so it must exist even when no hero or monster names it.
    if (!TDModelConfigTable::Find(1)) c.problems().Fault(t, "row 1, the model of a role whose model has no row, is missing");
    for (const TDModelConfig& row : TDModelConfigTable::dataList()) {
        const int id = row.iD();
        c.RequireLoaderPath(At(t, id, "ModelRes"), row.modelRes());
        c.RequireSprite(At(t, id, "HeadIcon"), row.headIcon());
        if (row.bodySize() < 1 || row.bodySize() > 4) c.Fault(At(t, id, "BodySize"), "is not 1 to 4");
        if (row.defaultScale() <= 0.f) c.Fault(At(t, id, "DefaultScale"), "is not above 0");
        const ResourceIndex::Model* model = c.resources().ModelOfTemplate(row.modelRes());
        // A null model has two causes. A path that does not resolve was already reported by
        // RequireLoaderPath above, so this fault is kept for a template that exists but shows no
        // skeletal model.
        if (c.resources().HasLoaderPath(row.modelRes()) && !model) {
            c.Fault(At(t, id, "ModelRes"), std::string(row.modelRes()) + " shows no skeletal model");
        }
        if (model) {
            // Bone names can only be compared when the template gave a model. An empty bone name
            // is accepted; a name that is filled in must be one of that model's bones.
            for (auto [column, bone] : {std::pair{"AttackPos", row.attackPos()}, std::pair{"HurtPos", row.hurtPos()}}) {
                if (!bone.empty() && !model->bones.contains(std::string(bone))) {
                    c.Fault(At(t, id, column), "bone " + std::string(bone) + " is not a bone of " + std::string(row.modelRes()));
                }
            }
        }
        // The set is looked up before the model is tested for null, so a missing set is reported
        // even when the template itself could not be resolved.
        const TDAnimation* set = TDAnimationTable::Find(row.animSet());
        if (!set) {
            c.Fault(At(t, id, "AnimSet"), "animation set " + std::to_string(row.animSet()) + " is not in animation");
            continue;
        }
        // Without a model there is no list of animations to compare the set's names with, so the
        // row ends here; its faults are already recorded.
        if (!model) continue;
        const std::pair<const char*, std::string_view> names[] = {
            {"Idle", set->idle()}, {"Walk", set->walk()}, {"Hurt", set->hurt()}, {"AttackPre", set->attackPre()},
            {"Attack", set->attack()}, {"AttackPost", set->attackPost()}, {"Cast", set->cast()},
            {"Death", set->death()}, {"Freezed", set->freezed()}, {"Dizzy", set->dizzy()}};
        for (const auto& [column, animation] : names) {
            // Two different rows can be at fault. An empty name is a gap in the animation set, so
            // the fault names the set's row; Freezed and Dizzy may stay empty. A name the model
            // lacks is a mismatch of this pairing, so the fault names the model row, as the same
            // set may suit another model.
            if (animation.empty() && std::string_view(column) != "Freezed" && std::string_view(column) != "Dizzy") {
                c.Fault(At("animation", set->id(), column), "no animation");
            } else if (!animation.empty() && !model->animations.contains(std::string(animation))) {
                c.Fault(At(t, id, "AnimSet"), "animation " + std::string(animation) + " (" + column + " of set " +
                                                  std::to_string(set->id()) + ") is not in " + std::string(row.modelRes()));
            }
        }
    }
}

// Holds the effect names of attacks and bullets to the resources. The attack and hit effects are
// required; the one before the attack may be empty, but must exist once it is named.
void CheckEffectSets(ContentContext& c) {
    for (const TDEffectConfig& row : TDEffectConfigTable::dataList()) {
        c.RequireEffect(At("EffectConfig", row.id(), "AtkEff"), row.atkEff());
        c.RequireEffect(At("EffectConfig", row.id(), "AtkHitEffect"), row.atkHitEffect());
        c.RequireEffect(At("EffectConfig", row.id(), "PreAtkEff"), row.preAtkEff(), true);
    }
    for (const TDBullet& row : TDBulletTable::dataList()) {
        c.RequireEffect(At("bullet", row.id(), "FlyEff"), row.flyEff());
        // IsMissile decides which timing column counts: above 0 the bullet needs a FlySpeed above
        // 0, otherwise its TriggerDelay may be 0 but not negative. The column of the other kind is
        // not checked.
        if (row.isMissile() > 0 && row.flySpeed() <= 0.f) c.Fault(At("bullet", row.id(), "FlySpeed"), "a flying bullet needs a speed above 0");
        if (row.isMissile() <= 0 && row.triggerDelay() < 0.f) c.Fault(At("bullet", row.id(), "TriggerDelay"), "is below 0");
    }
}

// Skill 0 gets no special treatment here, so a caller whose column uses 0 for "no skill" must test
// for it first, as CheckMonsters does.
void RequireSkill(ContentContext& c, const Place& at, int skillId) {
    if (!TDSkillConfigTable::Find(skillId)) c.Fault(at, "skill " + std::to_string(skillId) + " is not in SkillConfig");
}

// Holds each hero's per-star and per-level lists to the lengths that the hero's own StarMax and
// LvMax call for. A list that is too short is a fault; extra entries are accepted.
void CheckHeroes(ContentContext& c) {
    constexpr std::string_view t = "FriendConfig";
    if (!TDFriendConfigTable::Find(1)) c.problems().Fault(t, "hero 1, which every new save owns, is missing");
    int totalWeight = 0;
    for (const TDFriendConfig& row : TDFriendConfigTable::dataList()) {
        const int id = row.iD();
        const int stars = row.starMax();
        // Summed over all the rows for the test after the loop. A hero of weight 0 is accepted as
        // long as the table as a whole has a positive weight.
        totalWeight += row.weight();
        if (!TDEffectConfigTable::Find(row.effectID())) {
            c.Fault(At(t, id, "EffectID"), "effect set " + std::to_string(row.effectID()) + " is not in EffectConfig");
        }
        if (row.friendType() < 0 || row.friendType() > 4) c.Fault(At(t, id, "FriendType"), "is no element (0 to 4)");
        if (stars < 1 || stars > 5) c.Fault(At(t, id, "StarMax"), "is not 1 to 5");
        // The lists hold one entry per star level, entry 0 for star level 1. With StarMax 5, an
        // LvMax list of 4 entries is reported as holding 4 where the hero reaches 5.
        auto perStar = [&](std::string_view column, std::size_t size, std::size_t need) {
            if (size < need) {
                c.Fault(At(t, id, column), "holds " + std::to_string(size) + " entries; the hero reaches " +
                                               std::to_string(need) + " (one per star level)");
            }
        };
        perStar("FriendModel", row.lstModelIds().size(), stars);
        perStar("SkillArray", row.lstSkill().size(), stars);
        perStar("LvMax", row.lstMaxLv().size(), stars);
        perStar("BreakCoin", row.lstBreakCoin().size(), stars);
        perStar("BreakRes", row.lstBreakThroughRes().size(), stars);
        // This length is fixed at 5 and does not follow StarMax, so a hero of 3 stars needs five
        // entries too.
        if (row.lstEnergyNeed().size() < 5) c.Fault(At(t, id, "SkillEnergyNeed"), "needs 5 entries, one per star band");
        for (int need : row.lstEnergyNeed()) {
            if (need <= 0) c.Fault(At(t, id, "SkillEnergyNeed"), "energy " + std::to_string(need) + " is not above 0");
        }
        // Bonuses start at star level 3, so the first two levels need none: StarMax 5 needs 5 - 2
        // = 3 entries, and StarMax 2 or less needs none.
        if (stars > 2 && static_cast<int>(row.lstBreakAddProperty().size()) < stars - 2) {
            c.Fault(At(t, id, "BreakAddArray"), "needs " + std::to_string(stars - 2) + " bonuses (from star level 3 on)");
        }
        for (int modelId : row.lstModelIds()) {
            if (!TDModelConfigTable::Find(modelId)) c.Fault(At(t, id, "FriendModel"), "model " + std::to_string(modelId) + " is not in ModelConfig");
        }
        // Each entry is looked up, including those past StarMax, so a spare entry must still name
        // a real skill.
        for (int skillId : row.lstSkill()) RequireSkill(c, At(t, id, "SkillArray"), skillId);
        const std::vector<int>& maxLv = row.lstMaxLv();
        // Starts at 1 to compare each cap with the one before it. Equal neighbours pass; a list
        // such as 20, 40, 30 is reported once, at its last step.
        for (std::size_t i = 1; i < maxLv.size(); ++i) {
            if (maxLv[i] < maxLv[i - 1]) c.Fault(At(t, id, "LvMax"), "the level caps fall from one star level to the next");
        }
        // The highest level the hero can reach sets the length of the cost and growth lists below.
        // An empty list has no largest element to read, so it counts as level 1, which asks for no
        // level-up cost and one growth step.
        const int top = maxLv.empty() ? 1 : *std::max_element(maxLv.begin(), maxLv.end());
        // Level-ups below a cap read the entry of the level; at the cap the last one.
        for (auto [column, size] : {std::pair{"LevelUpNormalRes", row.lstLevelUpNormalRes().size()},
                                    std::pair{"LevelUpSpecialRes", row.lstLevelUpSpecialRes().size()}}) {
            // Level 1 is where a hero starts, so reaching the top takes top - 1 level-ups: a top
            // level of 60 needs 59 costs. The size is made signed so that both sides compare as
            // int.
            if (static_cast<int>(size) < top - 1) {
                c.Fault(At(t, id, column), "holds " + std::to_string(size) + " costs; levels 1 to " + std::to_string(top - 1) +
                                               " each need one");
            }
        }
        // Growth steps cover five levels each, rounded up, with at most 12 in all. Level 20 gives
        // 24 / 5 = 4 steps, level 21 gives 25 / 5 = 5, level 60 gives 64 / 5 = 12, and higher
        // levels stay at 12.
        const int segments = std::min(12, (top + 4) / 5);
        for (auto [column, size] : {std::pair{"HpLevelAddArray", row.lstHpLevelAdd().size()},
                                    std::pair{"AtkLevelAddArray", row.lstAtkLevelAdd().size()}}) {
            if (static_cast<int>(size) < segments) {
                c.Fault(At(t, id, column), "holds " + std::to_string(size) + " growth steps; level " + std::to_string(top) +
                                               " reaches step " + std::to_string(segments));
            }
        }
        if (row.weight() < 0) c.Fault(At(t, id, "Weight"), "is below 0");
    }
    // CheckSummon asks for more, a positive weight within each element; this test covers the table
    // as a whole.
    if (totalWeight <= 0) c.problems().Fault(t, "no hero has a summon weight");
}

// Checks each monster's model, effect set, element and battle numbers. Hit points must be above 0,
// while an attack of 0 is allowed.
void CheckMonsters(ContentContext& c) {
    constexpr std::string_view t = "MonsterConfig";
    for (const TDMonsterConfig& row : TDMonsterConfigTable::dataList()) {
        const int id = row.iD();
        if (!TDModelConfigTable::Find(row.monsterModel())) {
            c.Fault(At(t, id, "MonsterModel"), "model " + std::to_string(row.monsterModel()) + " is not in ModelConfig");
        }
        if (!TDEffectConfigTable::Find(row.effectID())) {
            c.Fault(At(t, id, "EffectID"), "effect set " + std::to_string(row.effectID()) + " is not in EffectConfig");
        }
        if (row.type() < 0 || row.type() > 4) c.Fault(At(t, id, "Type"), "is no element (0 to 4)");
        if (row.hp() <= 0) c.Fault(At(t, id, "Hp"), "is not above 0");
        if (row.attack() < 0) c.Fault(At(t, id, "Attack"), "is below 0");
        // The countdown is a number of rounds, and 1 is the shortest one accepted.
        if (row.atkRound() < 1) c.Fault(At(t, id, "AtkRound"), "the attack countdown is below 1");
        // Skill 0 stands for a monster without a skill, so neither the skill id nor its SkillRound
        // is checked then.
        if (row.skill() != 0) {
            RequireSkill(c, At(t, id, "Skill"), row.skill());
            const TDSkillConfig* skill = TDSkillConfigTable::Find(row.skill());
            // The skill is looked up again because RequireSkill reports a missing row but does not
            // stop, so the pointer can be null here. Passive skills are exempt from the rule. For
            // an active one, SkillRound 2 makes the monster cast at energy 1, while 1 would put
            // the cast at energy 0.
            if (skill && skill->passive() == 0 && row.skillRound() < 2) {
                c.Fault(At(t, id, "SkillRound"), "a monster casts at its energy minus one, so an active skill needs 2 or more");
            }
        }
    }
}

// Works in both directions: the skills are read first to collect the buff types they add, then the
// icon rows are checked one by one, and last each collected type must have an icon row.
void CheckSkills(ContentContext& c) {
    std::set<int> buffTypes;
    for (const TDSkillConfig& row : TDSkillConfigTable::dataList()) {
        SkillRowCheck::Check(row, c);
        // Handler and Data are parallel lists joined by "|": entry i of one belongs to entry i of
        // the other.
        const std::vector<std::string_view> handlers = Engine::SplitViews(row.handler(), '|');
        const std::vector<std::string_view> datas = Engine::SplitViews(row.data(), '|');
        // Stops at the end of the shorter list, so a row whose lists differ in length is not read
        // past either end.
        for (std::size_t i = 0; i < handlers.size() && i < datas.size(); ++i) {
            // A view into the cell does not end in a null character, so the name is copied into a
            // string to get a C string; the copy lives until the call has returned. A negative
            // result means the handler adds no buff type.
            const int type = SkillRowCheck::BuffTypeOf(std::string(handlers[i]).c_str());
            // A buff shows its icon when it comes with rounds (or always, for the next-attack heal).
            if (type >= 0 && (datas[i].find('#') != std::string_view::npos || handlers[i] == "NextAtkRecoverHpRatio" ||
                              handlers[i] == "Dizzy" || handlers[i] == "Paralysis" || handlers[i] == "Freeze")) {
                // A set, so a buff type that many skills add is asked for, and reported when
                // missing, only once.
                buffTypes.insert(type);
            }
        }
    }
    for (const TDBuffIcon& row : TDBuffIconTable::dataList()) {
        if (row.id() < 0 || row.id() > 32) c.Fault(At("BuffIcon", row.id(), "Id"), "is no buff type (0 to 32)");
        const std::vector<std::string_view> names = Engine::SplitViews(row.desc(), '|');
        // Only the part of Desc before the first "|" names the sprite: a Desc of "A|B" asks for
        // buff2_A.
        c.RequireSprite(At("BuffIcon", row.id(), "Desc"), "buff2_" + std::string(names[0]));
    }
    for (int type : buffTypes) {
        if (!TDBuffIconTable::Find(type)) {
            // No single skill row is named, because several skills can add the same type; the
            // fault belongs to the icon table that lacks the row.
            c.problems().Fault("BuffIcon", "buff type " + std::to_string(type) + ", which a skill adds, has no icon row");
        }
    }
}

// --- levels ------------------------------------------------------------------------------

void CheckLevels(ContentContext& c) {
    constexpr std::string_view t = "LevelConfig";
    // Keyed by ConfigId, so a board file shared by several levels is read once and its faults are
    // listed once.
    std::map<int, BoardFileCheck::Board> boards;
    int lastChapterLevel = 0;
    for (const TDLevelConfig& row : TDLevelConfigTable::dataList()) {
        const int id = row.iD();
        if (!TDSceneBGConfigTable::Find(row.levelSceneId())) {
            c.Fault(At(t, id, "LevelSceneId"), "background " + std::to_string(row.levelSceneId()) + " is not in SceneBGConfig");
        }
        if (row.stamina() < 0) c.Fault(At(t, id, "Stamina"), "is below 0");
        const std::vector<std::vector<int>> waves = row.GetMonsterArray();
        if (waves.empty()) c.Fault(At(t, id, "MonsterArray"), "the level has no wave");
        // Counts the monsters of each wave that have a row. A wave of 0, 12, 0 passes if monster
        // 12 exists: it fills the three places and one of them holds a monster.
        for (std::size_t w = 0; w < waves.size(); ++w) {
            int inWave = 0;
            for (int monster : waves[w]) {
                if (monster == 0) continue;  // an empty slot
                if (!TDMonsterConfigTable::Find(monster)) {
                    c.Fault(At(t, id, "MonsterArray"), "monster " + std::to_string(monster) + " is not in MonsterConfig");
                } else {
                    ++inWave;
                }
            }
            // An unknown monster does not count, so a wave made up only of unknown ids gets this
            // fault besides one for each id. Waves are numbered from 1 in the messages.
            if (inWave == 0) c.Fault(At(t, id, "MonsterArray"), "wave " + std::to_string(w + 1) + " has no monster");
            // The size includes the empty slots, since a 0 takes up a place too.
            if (waves[w].size() > 3) c.Fault(At(t, id, "MonsterArray"), "wave " + std::to_string(w + 1) + " has more than the 3 places a wave has");
        }
        for (int monster : row.lstShowMonster()) {
            if (!TDMonsterConfigTable::Find(monster)) c.Fault(At(t, id, "ShowMonsterArray"), "monster " + std::to_string(monster) + " is not in MonsterConfig");
        }
        c.RequireItems(At(t, id, "RepeatReward"), Entries(row.dicRepeatReward()));
        c.RequireItems(At(t, id, "OnceReward1"), Entries(row.dicOnceReward1()));
        c.RequireItems(At(t, id, "OnceReward2"), Entries(row.dicOnceReward2()));
        c.RequireItems(At(t, id, "OnceReward3"), Entries(row.dicOnceReward3()));
        // A random reward is checked for its item id only, unlike the lists above, whose counts
        // must also be above 0.
        for (const TDLevelConfig::RandomReward& reward : row.dicRandomReward()) c.RequireItem(At(t, id, "RandomReward"), reward.itemId);
        // RedpackCoin matters only for a level that has the coin box, so other levels may leave it
        // at 0.
        if (row.redpack() && row.redpackCoin() <= 0) c.Fault(At(t, id, "RedpackCoin"), "a coin box needs coins above 0");

        // The board file.
        const std::string path = "Levels/" + std::to_string(row.configId());
        if (!boards.contains(row.configId())) {
            std::string text;
            // The resource path is asked for without an extension, while the file on disk needs
            // ".txt". The index is asked first, and the file is read into text only when the path
            // is known; an unknown path and a failed read end in the same fault.
            if (!c.resources().HasPath(path) ||
                Engine::SafeFile::ReadAll((std::filesystem::path(c.resources().resourcesFolder()) / (path + ".txt")).string(), text) !=
                    Engine::SafeFile::ReadResult::kOk) {
                c.Fault(At(t, id, "ConfigId"), "board file " + path + " is missing (Resources/" + path + ".txt)");
                // The empty entry marks the id as handled, so further levels with the same
                // ConfigId do not repeat the fault.
                boards[row.configId()] = {};
            } else {
                boards[row.configId()] = BoardFileCheck::Check(text, path, c.problems());
            }
        }
        // A Chapter of 1 or more marks a chapter level. Levels of no chapter, such as those the
        // dungeons play, do not stretch the run of ids that must be unbroken.
        if (row.chapter() >= 1) lastChapterLevel = std::max(lastChapterLevel, id);
    }

    // The player's current level is a level id that grows by one: every id from 1 to the last
    // chapter level must be a chapter level, or progress starts over at level 1.
    int previousChapter = 1;
    // Walks the ids and not the rows, so a missing id shows up as a gap and the rows may stand in
    // any order in the file.
    for (int id = 1; id <= lastChapterLevel; ++id) {
        const TDLevelConfig* row = TDLevelConfigTable::Find(id);
        if (!row || row->chapter() < 1) {
            c.problems().Fault(t, "level " + std::to_string(id) + " is no chapter level, but the levels after it are: "
                                  "a player reaching it would start over at level 1");
            // Leaves previousChapter as it was, so the next good level is compared with the last
            // good one and a gap does not cause a second fault.
            continue;
        }
        // The chapter may stay the same or go up from one level to the next; only a step back is
        // reported, such as chapter 2 after chapter 3.
        if (row->chapter() < previousChapter) {
            c.Fault(At(t, id, "Chapter"), "chapter " + std::to_string(row->chapter()) + " comes after chapter " +
                                              std::to_string(previousChapter));
        }
        previousChapter = row->chapter();
    }
    if (lastChapterLevel == 0) c.problems().Fault(t, "no chapter level (Chapter 1 or more)");
    // A note and not a fault, so levels past the cap can be in the table without failing the
    // check.
    if (lastChapterLevel > Define::MAX_STAGE_LV) {
        c.problems().Note(t, "the save caps the current level at " + std::to_string(Define::MAX_STAGE_LV) + ", so levels " +
                                 std::to_string(Define::MAX_STAGE_LV + 1) + " to " + std::to_string(lastChapterLevel) +
                                 " never open on the map");
    }
    // All backgrounds are checked, including those no level uses. The scene must exist; the top
    // picture may be left empty.
    for (const TDSceneBGConfig& row : TDSceneBGConfigTable::dataList()) {
        c.RequireLoaderPath(At("SceneBGConfig", row.iD(), "SceneResName"), row.sceneResName());
        c.RequireSprite(At("SceneBGConfig", row.iD(), "TopBgName"), row.topBgName(), true);
    }
}

// Expects each dungeon as three neighbouring rows with difficulties 1, 2, 3. It remembers the last
// row's SubId, difficulty and id, and closes a dungeon when the SubId changes or the table ends.
void CheckDungeons(ContentContext& c) {
    constexpr std::string_view t = "DungeonConfig";
    // The start value -1 means that no row has been read yet, which keeps requireHard from
    // reporting a dungeon before the first one.
    int previousSub = -1;
    int previousDiff = 0;
    int previousId = 0;
    std::set<int> seenSubs;
    // Every dungeon lists easy, normal and hard: the list item binds all three.
    const auto requireHard = [&] {
        if (previousSub != -1 && previousDiff != 3) {
            c.Fault(At(t, previousId, "Diff"), "dungeon " + std::to_string(previousSub) + " ends at difficulty " +
                                                   std::to_string(previousDiff) + "; it needs its three difficulties");
        }
    };
    for (const TDDungeonConfig& row : TDDungeonConfigTable::dataList()) {
        const int id = row.id();
        // Must run before the three "previous" values are overwritten at the end of the loop body,
        // as it judges the dungeon that has just ended.
        if (row.subId() != previousSub) requireHard();
        const TDLevelConfig* level = TDLevelConfigTable::Find(row.levelId());
        if (!level) {
            c.Fault(At(t, id, "LevelId"), "level " + std::to_string(row.levelId()) + " is not in LevelConfig");
        } else if (level->chapter() >= 1) {
            // Chapter levels belong to the player's map progress, so a dungeon must name a level
            // whose Chapter is below 1.
            c.Fault(At(t, id, "LevelId"), "level " + std::to_string(row.levelId()) + " is a chapter level; a dungeon plays a level of no chapter");
        }
        if (row.subId() <= 0) c.Fault(At(t, id, "SubId"), "a dungeon of sub id 0 or less is never listed");
        if (row.subId() != previousSub) {
            // Meeting a SubId again after another dungeon came between means its rows are split
            // up. In the order 4, 4, 5, 4 the last row is reported.
            if (seenSubs.contains(row.subId())) c.Fault(At(t, id, "SubId"), "the rows of dungeon " + std::to_string(row.subId()) + " do not stand together");
            seenSubs.insert(row.subId());
            if (row.diff() != 1) c.Fault(At(t, id, "Diff"), "a dungeon's first row is its difficulty 1");
        } else if (row.diff() != previousDiff + 1) {
            c.Fault(At(t, id, "Diff"), "difficulties of a dungeon rise by one");
        }
        // Also catches a fourth row of difficulty 4, which the rule of rising by one lets through.
        if (row.diff() < 1 || row.diff() > 3) c.Fault(At(t, id, "Diff"), "is not 1 to 3");
        if (row.dailyNum() < 1) c.Fault(At(t, id, "DailyNum"), "no entry a day");
        c.RequireSprite(At(t, id, "Icon"), row.icon());
        c.RequireSprite(At(t, id, "BgTexture"), row.bgTexture());
        previousSub = row.subId();
        previousDiff = row.diff();
        previousId = id;
    }
    // The last dungeon has no following row to close it, so it is closed here; for an empty table
    // this does nothing.
    requireHard();
}

// --- player, tuning ----------------------------------------------------------------------

void CheckPlayerLevels(ContentContext& c) {
    const auto& rows = TDPlayerConfigTable::dataList();
    if (rows.empty()) c.problems().Fault("PlayerConfig", "no player level");
    int expected = 1;
    for (const TDPlayerConfig& row : rows) {
        if (row.iD() != expected) {
            c.Fault(At("PlayerConfig", row.iD(), "ID"), "player levels run 1, 2, 3 ... in order; " + std::to_string(expected) + " was due");
        }
        if (row.hp() <= 0) c.Fault(At("PlayerConfig", row.iD(), "Hp"), "is not above 0");
        if (row.exp() < 0) c.Fault(At("PlayerConfig", row.iD(), "Exp"), "is below 0");
        // Counts on from the row found and not from the one expected, so one gap gives one fault:
        // with 1, 2, 4, 5 only row 4 is reported.
        expected = row.iD() + 1;
    }
}

// Checks that the tuning keys the code asks for have rows, then holds the star thresholds to their
// range and order.
void CheckDataDefine(ContentContext& c) {
    for (const CodeNames::Name& key : CodeNames::DataDefineKeys()) {
        if (!TDDataDefineConfigTable::Find(key.name)) {
            // The reader is named along with the key because no table row refers to it: the reader
            // is where to look when the key seems unneeded.
            c.problems().Fault("DataDefineConfig", "key " + std::string(key.name) + ", which " + std::string(key.reader) + " reads, has no row");
        }
    }
    float previous = 0.f;
    for (int star = 1; star <= 3; ++star) {
        const std::string key = "Star_HP_" + std::to_string(star);
        const TDDataDefineConfig* row = TDDataDefineConfigTable::Find(key);
        // A missing threshold is passed over and previous is kept, so the third is then compared
        // with the first.
        if (!row) continue;
        // Starting from 0, each share must be above 0, at most 1 and no lower than the one before.
        // 0.3, 0.6, 1 passes; with 0.6, 0.3, 1 the second is reported.
        if (row->dataValue() <= 0.f || row->dataValue() > 1.f || row->dataValue() < previous) {
            c.Fault({"DataDefineConfig", key, "DataValue"}, "star thresholds are shares of hit points, rising, above 0 and at most 1");
        }
        previous = row->dataValue();
    }
}

// --- daily features ----------------------------------------------------------------------

void CheckSignIn(ContentContext& c) {
    // Each list keeps the file order of its rows. The pointers lead into the table, so it must not
    // be reloaded while they are in use.
    std::map<int, std::vector<const TDSignInConfig*>> turns;
    for (const TDSignInConfig& row : TDSignInConfigTable::dataList()) {
        turns[row.turn()].push_back(&row);
        c.RequireItems(At("SignInConfig", row.iD(), "Reward"), Entries(row.dicReward()));
        if (row.dicReward().empty()) c.Fault(At("SignInConfig", row.iD(), "Reward"), "a day gives nothing");
        c.RequireSprite(At("SignInConfig", row.iD(), "Icon"), row.icon(), true);
    }
    if (!turns.contains(1)) c.problems().Fault("SignInConfig", "no row of the first cycle (Turn 1)");
    for (const auto& [turn, days] : turns) {
        // More days than the panel shows are accepted; only too few are a fault.
        if (static_cast<int>(days.size()) < Define::SignInDefine::MAX_ONE_TURE_GIFT_COUNT) {
            c.problems().Fault("SignInConfig", "cycle " + std::to_string(turn) + " has " + std::to_string(days.size()) +
                                                   " days; the panel shows 28");
        }
        for (std::size_t i = 0; i < days.size(); ++i) {
            // A row's place in its cycle must match its day number, counted from 1: the third row
            // of a cycle must have Days 3. The index starts at 0, hence the added 1.
            if (days[i]->days() != static_cast<int>(i) + 1) {
                c.Fault(At("SignInConfig", days[i]->iD(), "Days"), "day " + std::to_string(days[i]->days()) + " stands where day " +
                                                                       std::to_string(i + 1) + " is due");
            }
        }
    }
    for (const TDSignInTimesConfig& row : TDSignInTimesConfigTable::dataList()) {
        c.RequireItems(At("SignInTimesConfig", row.iD(), "Reward"), Entries(row.dicReward()));
        c.RequireSprite(At("SignInTimesConfig", row.iD(), "Icon"), row.icon(), true);
        if (row.times() < 1 || row.times() > Define::SignInDefine::MAX_ONE_TURE_GIFT_COUNT) {
            c.Fault(At("SignInTimesConfig", row.iD(), "Times"), "is not 1 to 28");
        }
        // Needs the finished grouping above: a prize for a number of sign-ins is tied to its
        // cycle, and that cycle must have days.
        if (!turns.contains(row.turn())) c.Fault(At("SignInTimesConfig", row.iD(), "Turn"), "cycle " + std::to_string(row.turn()) + " has no days");
    }
}

// Checks the wheel slots and spin prizes row by row, then draws up the wheel of each level as the
// level bands give it.
void CheckTurntable(ContentContext& c) {
    for (const TDTurntableConfig& row : TDTurntableConfigTable::dataList()) {
        const std::vector<int> reward = row.GetRewad();
        // The size is tested first because the item id is read from element 0, which a cell that
        // did not parse may not have.
        if (reward.size() != 2) {
            c.Fault(At("TurntableConfig", row.iD(), "Reward"), "a slot gives one item: an item id and a count joined by =");
        } else {
            c.RequireItem(At("TurntableConfig", row.iD(), "Reward"), reward[0]);
        }
        if (row.weight() <= 0) c.Fault(At("TurntableConfig", row.iD(), "Weight"), "is not above 0");
        // Both ends of the band may be the same level, which gives a slot for that level alone.
        if (row.minLevel() > row.maxLevel()) c.Fault(At("TurntableConfig", row.iD(), "MinLevel"), "is above MaxLevel");
        c.RequireSprite(At("TurntableConfig", row.iD(), "Icon"), row.icon(), true);
    }
    for (const TDTurntableTimesConfig& row : TDTurntableTimesConfigTable::dataList()) {
        c.RequireItems(At("TurntableTimesConfig", row.iD(), "Reward"), Entries(row.dicReward()));
        c.RequireSprite(At("TurntableTimesConfig", row.iD(), "Icon"), row.icon(), true);
    }
    // With no slot rows there is no wheel to draw up for any level, so the per-level part is
    // skipped.
    if (TDTurntableConfigTable::dataList().empty()) return;
    // Per level: two or more slots, each on its own place of the wheel, and three spin prizes
    // in rising order (one per milestone button). The rows may stand in any order: the wheel
    // stops on the drawn row's place and a claim grants the row its button shows.
    for (int level = 1; level <= Define::MAX_STAGE_LV; ++level) {
        const auto slots = TDTurntableConfigTable::GetTurntableConfigListByLevel(level);
        if (slots.size() < 2) {
            c.problems().Fault("TurntableConfig", "level " + std::to_string(level) + " has " + std::to_string(slots.size()) +
                                                      " wheel slots; a band needs two or more");
            // Levels of one band share their slots, so going on would repeat the same fault for
            // each level after it. The first level with too few slots ends the walk.
            break;
        }
        std::set<int> places;
        bool isBad = false;
        for (const TDTurntableConfig* slot : slots) {
            // The range is tested before the place is recorded, so an address outside the wheel is
            // reported once as that and never also as a duplicate.
            if (slot->address() < 0 || slot->address() >= TurntablePanel::kWheelSlots) {
                c.Fault(At("TurntableConfig", slot->iD(), "Address"),
                        "is not a place of the wheel (0 to " + std::to_string(TurntablePanel::kWheelSlots - 1) + ")");
                // Marks the level as bad without leaving the loop, so the remaining slots and the
                // prizes of this level are still checked before the walk ends.
                isBad = true;
            } else if (!places.insert(slot->address()).second) {
                c.Fault(At("TurntableConfig", slot->iD(), "Address"), "a second slot on that place at level " + std::to_string(level));
                isBad = true;
            }
        }
        const auto prizes = TDTurntableTimesConfigTable::GetTurntableConfigListByLevel(level);
        if (prizes.size() != static_cast<std::size_t>(Define::TurntableDefine::MAX_TURNTABLE_TIMES_REWARD)) {
            c.problems().Fault("TurntableTimesConfig", "level " + std::to_string(level) + " has " + std::to_string(prizes.size()) +
                                                           " spin prizes; the panel has three");
            break;
        }
        for (std::size_t i = 1; i < prizes.size(); ++i) {
            // Times must rise strictly: prizes at 5, 10, 10 spins are reported at the third.
            if (prizes[i]->times() <= prizes[i - 1]->times()) {
                c.Fault(At("TurntableTimesConfig", prizes[i]->iD(), "Times"),
                        "the prizes of level " + std::to_string(level) + " stand in rising Times");
                isBad = true;
                break;
            }
        }
        if (isBad) break;  // one report per band is enough
    }
}

// Requires box numbers without gaps and star counts that rise strictly from one box to the next,
// both in file order.
void CheckStarBoxes(ContentContext& c) {
    int expected = 1;
    // Starting from 0 makes the first box need at least one star.
    int previous = 0;
    for (const TDStarBoxConfig& row : TDStarBoxConfigTable::dataList()) {
        if (row.iD() != expected) c.Fault(At("StarBoxConfig", row.iD(), "ID"), "boxes are numbered 1, 2, 3 ... without gaps");
        if (row.count() <= previous) c.Fault(At("StarBoxConfig", row.iD(), "Count"), "each box needs more stars than the one before");
        c.RequireItems(At("StarBoxConfig", row.iD(), "Reward"), Entries(row.dicReward()));
        c.RequireSprite(At("StarBoxConfig", row.iD(), "Icon"), row.icon(), true);
        // Follows the number found, so a single gap in the numbering is reported once and the
        // boxes after it are not.
        expected = row.iD() + 1;
        previous = row.count();
    }
}

// The kinds whose senders mark their report "Specific" with the thing counted; a "Specific" line of
// any other kind never hears a report it can count and stays at 0 for good.
bool IsReportedSpecific(std::string_view handler) {
    // Has to be kept in step with the code that sends the reports: a kind that begins or stops
    // sending Specific reports must be added or removed here.
    static constexpr std::string_view kinds[] = {"CheckHitMonster", "CheckHitSpecificTypeMonster", "CheckClearBlock",
                                                 "CheckUseSkill",   "CheckCompleteFB",             "CheckPassLvNum",
                                                 "CheckFriendsUpgrade", "CheckUpgradeBuilding"};
    return std::find(std::begin(kinds), std::end(kinds), handler) != std::end(kinds);
}

// A "Specific" task or achievement names what its event must name.
void RequireSpecificParam(ContentContext& c, const Place& at, std::string_view handler, int param) {
    if (!IsReportedSpecific(handler)) {
        c.Fault(at, "task type " + std::string(handler) + " is never reported as Specific, so a Specific line of it never counts");
        // A line that can never count is at fault whatever its Param holds, so the parameter is
        // not looked up.
        return;
    }
    // What Param means depends on the kind: an element from 0 to 4 for these two, a row of the
    // dungeon, hero or building table for those below.
    if (handler == "CheckHitSpecificTypeMonster" || handler == "CheckClearBlock") {
        if (param < 0 || param > 4) c.Fault(at, "element " + std::to_string(param) + " is not 0 to 4");
    } else if (handler == "CheckCompleteFB") {
        if (!TDDungeonConfigTable::Find(param)) c.Fault(at, "dungeon " + std::to_string(param) + " is not in DungeonConfig");
    } else if (handler == "CheckFriendsUpgrade") {
        if (!TDFriendConfigTable::Find(param)) c.Fault(at, "hero " + std::to_string(param) + " is not in FriendConfig");
    } else if (handler == "CheckUpgradeBuilding") {
        if (!TDHomelandConfigTable::Find(param)) c.Fault(at, "building " + std::to_string(param) + " is not in HomelandConfig");
    }
}

// The part that tasks and achievements have in common. Param is examined only for the sub type
// Specific; with None or Random it may hold any number.
void CheckTaskKind(ContentContext& c, std::string_view table, int key, std::string_view handler, std::string_view subType,
                   int param) {
    // The name None is refused by itself because being a member of the enum would not be enough to
    // reject it.
    if (!IsMember<Enum_TaskType>(handler) || handler == "None") {
        c.Fault(At(table, key, "Handler"), "task type " + std::string(handler) + " is not one the game counts");
    }
    if (!IsMember<Enum_TaskSubType>(subType)) c.Fault(At(table, key, "SubType"), "sub type " + std::string(subType) + " is not None, Random or Specific");
    if (subType == "Specific") RequireSpecificParam(c, At(table, key, "Param"), handler, param);
}

// Checks each task's kind, texts, reward and shortcut. The set holds the kinds of the open Bottom
// buttons and must already be filled by CheckMenus, or each menu shortcut would be reported.
void CheckTasks(ContentContext& c, const std::set<std::string>& bottomTypes) {
    constexpr std::string_view t = "TaskConfig";
    // Makes the shortcut classes known by name. It has to come before the loop, since Create looks
    // them up by the name in the cell.
    InstallTaskGoHandlers();
    for (const TDTaskConfig& row : TDTaskConfigTable::dataList()) {
        const int id = row.id();
        CheckTaskKind(c, t, id, row.handler(), row.subType(), row.param());
        c.RequireText(At(t, id, "Title"), row.title());
        c.RequireText(At(t, id, "Des"), row.des());
        c.RequireItems(At(t, id, "Reward"), RewardEntries(row.reward(), t, id, "Reward"));
        if (row.questGoal() < 1) c.Fault(At(t, id, "QuestGoal"), "is below 1");
        if (row.lvMin() > row.lvMax()) c.Fault(At(t, id, "LvMin"), "is above LvMax");
        // A task may have no shortcut. The rest of the loop body deals with the shortcut alone, so
        // any new check for all tasks belongs above this line.
        if (row.goHandler().empty()) continue;
        // The handler is created only to learn whether the name is known; it is not run.
        if (!TaskGoHandler::Create(row.goHandler())) {
            c.Fault(At(t, id, "GoHandler"), "shortcut " + std::string(row.goHandler()) + " is no shortcut class");
        } else if (row.goHandler() == "TaskGoHandler_OpenChapterSubUI") {
            // The parameters are joined by "|", with the panel's name first and the layer second.
            const std::vector<std::string_view> parts = Engine::SplitViews(row.goParams(), '|');
            const std::string panel(parts[0]);
            std::int64_t panelId = 0;
            // Two steps, since a name can be a valid panel id without a panel being registered
            // under it. The registry is asked only when the name gave an id.
            if (!Engine::EnumNames<UIID>().FindValue(panel, panelId)) {
                c.Fault(At(t, id, "GoParams"), "panel " + panel + " is not a panel id");
            } else if (GamePanels::List().Find(static_cast<int>(panelId)) == nullptr) {
                c.Fault(At(t, id, "GoParams"), "panel " + panel + " is not in the panel registry");
            }
            // The layer is examined only when there are three or more parts, as in "P|top|x"; a
            // shorter cell is accepted as it stands.
            if (parts.size() >= 3 && parts[1] != "top" && parts[1] != "normal" && parts[1] != "bottom") {
                c.Fault(At(t, id, "GoParams"), "layer " + std::string(parts[1]) + " is not top, normal or bottom");
            }
        } else if (row.goHandler() == "TaskGoHandler_SwitchMenu" && !bottomTypes.contains(std::string(row.goParams()))) {
            c.Fault(At(t, id, "GoParams"), "menu button " + std::string(row.goParams()) + " is no open Bottom row of MenuConfig");
        }
    }
}

// Checks the menu buttons and fills bottomTypes with the kinds of the open Bottom buttons, which
// CheckTasks needs afterwards.
void CheckMenus(ContentContext& c, std::set<std::string>& bottomTypes) {
    constexpr std::string_view t = "MenuConfig";
    // The button kinds that have a handler, listed by place. The same kind can be right in one
    // place and wrong in another: Stone fits Top and Bottom but not the middle. A new kind of
    // button must be added here as well.
    const std::map<std::string, std::set<std::string>> kinds = {
        {"Top", {"Stamina", "Coin", "Ore", "Stone", "NormalMat", "SpecialMat", "Diamond", "Money"}},
        {"Bottom", {"Chapter", "Friends", "Task", "Shop", "Setting", "Homeland", "Stone"}},
        {"Middle_Left", {"StarBox", "Dungeon", "Turntable", "SignIn", "Gift", "Aerolite"}},
        {"Middle_Right", {"StarBox", "Dungeon", "Turntable", "SignIn", "Gift", "Aerolite"}}};
    int bottomOpen = 0;
    for (const TDMenuConfig& row : TDMenuConfigTable::dataList()) {
        const int id = row.index();
        const auto position = kinds.find(std::string(row.posType()));
        if (position == kinds.end()) {
            c.Fault(At(t, id, "PosType"), "place " + std::string(row.posType()) + " is not Top, Bottom, Middle_Left or Middle_Right");
            // Without a known place there is no list of kinds to compare with, so the rest of the
            // row is not checked.
            continue;
        }
        if (!position->second.contains(std::string(row.type()))) {
            c.Fault(At(t, id, "Type"), "button kind " + std::string(row.type()) + " has no handler in " + position->first);
        }
        if (row.open() < 0 || row.open() > 2) c.Fault(At(t, id, "Open"), "is not 0, 1 or 2");
        // A closed button needs no icon, takes no space in the bar and is no target for a task's
        // shortcut. Values 1 and 2 both count as open.
        if (row.open() == 0) continue;
        c.RequireSprite(At(t, id, "Icon"), row.icon());
        if (position->first == "Bottom") {
            // Counts rows, while the set below keeps each kind once: two open Shop rows use two of
            // the five places but add one kind.
            ++bottomOpen;
            bottomTypes.insert(std::string(row.type()));
        }
    }
    if (bottomOpen > 5) c.problems().Fault(t, "more than 5 open Bottom buttons; the menu bar has 5");
    if (!bottomTypes.contains("Chapter")) c.problems().Fault(t, "no open Bottom button of kind Chapter, which the bar selects at start");
}

// Reads the categories first, then the ranks and the chains, because the rows of the later two are
// looked up among the categories by Type.
void CheckAchievements(ContentContext& c) {
    std::map<int, const TDAchievementMainConfig*> mains;
    for (const TDAchievementMainConfig& row : TDAchievementMainConfigTable::dataList()) {
        mains[row.type()] = &row;
        if (row.id() != row.type()) c.Fault(At("AchievementMainConfig", row.id(), "Type"), "a category's Id equals its Type");
        c.RequireText(At("AchievementMainConfig", row.id(), "Title"), row.title());
        c.RequireSprite(At("AchievementMainConfig", row.id(), "Icon"), row.icon());
        // Only a category whose Open is 1 must have a first rank; others may be without one.
        if (row.open() != 1) continue;
        if (!TDAchievementStageConfigTable::GetStartConfByType(row.type())) {
            c.Fault(At("AchievementMainConfig", row.id(), "Type"), "no first rank (Stage 1, SubStage 1, Lv 0) of this type");
        }
    }
    std::set<int> stageTypes;
    int previousType = -1;
    for (const TDAchievementStageConfig& row : TDAchievementStageConfigTable::dataList()) {
        const int id = row.id();
        const auto main = mains.find(row.type());
        if (main == mains.end()) {
            c.Fault(At("AchievementStageConfig", id, "Type"), "type " + std::to_string(row.type()) + " has no category");
        } else {
            // Each rank's badge is the category's icon followed by its stage number.
            c.RequireSprite(At("AchievementStageConfig", id, "Stage"), std::string(main->second->icon()) + std::to_string(row.stage()));
        }
        if (row.type() != previousType) {
            // A type that comes back after another one was in between has its ranks split up: in
            // the order 1, 1, 2, 1 the last row is reported.
            if (stageTypes.contains(row.type())) c.Fault(At("AchievementStageConfig", id, "Type"), "the ranks of a type stand together, in climbing order");
            stageTypes.insert(row.type());
        }
        previousType = row.type();
        c.RequireText(At("AchievementStageConfig", id, "Title"), row.title());
        c.RequireText(At("AchievementStageConfig", id, "Des"), row.des());
        // The key is made from the number, so SubStage 2 asks for the text Achieve_Stage_Lv2; each
        // sub stage in use needs such a text.
        c.RequireText(At("AchievementStageConfig", id, "SubStage"), "Achieve_Stage_Lv" + std::to_string(row.subStage()));
        c.RequireItems(At("AchievementStageConfig", id, "Reward"),
                       RewardEntries(row.reward(), "AchievementStageConfig", id, "Reward"));
        if (row.questGoal() < 1) c.Fault(At("AchievementStageConfig", id, "QuestGoal"), "is below 1");
    }
    // The chains are followed as the dungeons are: rows of one SubId stand together and their
    // levels run 1, 2, 3 and so on. The number of levels is free.
    int previousSub = -1;
    int previousLv = 0;
    std::set<int> subs;
    for (const TDAchievementConfig& row : TDAchievementConfigTable::dataList()) {
        const int id = row.id();
        constexpr std::string_view t = "AchievementConfig";
        if (!mains.contains(row.type())) c.Fault(At(t, id, "Type"), "type " + std::to_string(row.type()) + " has no category");
        if (row.subId() != previousSub) {
            if (subs.contains(row.subId())) c.Fault(At(t, id, "SubId"), "the levels of chain " + std::to_string(row.subId()) + " do not stand together");
            subs.insert(row.subId());
            if (row.lv() != 1) c.Fault(At(t, id, "Lv"), "a chain starts at level 1");
        } else if (row.lv() != previousLv + 1) {
            c.Fault(At(t, id, "Lv"), "the levels of a chain rise by one");
        }
        // Updated even after a fault, so the next level is measured against this row and one wrong
        // step is not reported for the rest of the chain.
        previousSub = row.subId();
        previousLv = row.lv();
        CheckTaskKind(c, t, id, row.handler(), row.subType(), row.param());
        c.RequireText(At(t, id, "Title"), row.title());
        c.RequireText(At(t, id, "Des"), row.des());
        c.RequireSprite(At(t, id, "Icon"), row.icon(), true);
        c.RequireItems(At(t, id, "Reward"), RewardEntries(row.reward(), t, id, "Reward"));
        if (row.questGoal() < 1) c.Fault(At(t, id, "QuestGoal"), "is below 1");
    }
}

// Holds the seven buildings to their fixed order and checks their items, icons and list cells,
// then the free build time in the tuning table.
void CheckHomeland(ContentContext& c) {
    constexpr std::string_view t = "HomelandConfig";
    // The order is part of the rule: entry 0 is building 1. It has to match the order in which the
    // code numbers the buildings.
    const std::array<std::string_view, 7> keys = {Define::HomelandType::MAIN_BUILD, Define::HomelandType::ORE_POOL,
                                                  Define::HomelandType::ORE_STOREHOUSE, Define::HomelandType::COIN_POOL,
                                                  Define::HomelandType::COIN_STOREHOUSE, Define::HomelandType::BERYL_FACTORY,
                                                  Define::HomelandType::CRYSTAL_FACTORY};
    int position = 0;
    for (const TDHomelandConfig& row : TDHomelandConfigTable::dataList()) {
        ++position;
        const int id = row.iD();
        // A new save numbers its buildings 1, 2, 3 ... in file order; tasks name a building by
        // the number of its key.
        if (id != position) c.Fault(At(t, id, "ID"), "buildings are numbered 1, 2, 3 ... in file order");
        // The bound keeps the index inside the seven keys; an eighth row is not compared and is
        // caught by the count after the loop.
        if (position <= 7 && row.type() != keys[position - 1]) {
            c.Fault(At(t, id, "Type"), "building " + std::to_string(position) + " is " + std::string(keys[position - 1]));
        }
        // The two storehouses make nothing, so their Produce cell is not held to the item table.
        const bool isStore = row.type() == Define::HomelandType::ORE_STOREHOUSE || row.type() == Define::HomelandType::COIN_STOREHOUSE;
        if (!isStore) c.RequireItem(At(t, id, "Produce"), row.produce());
        c.RequireItem(At(t, id, "UpdateType"), row.updateType());
        c.RequireSprite(At(t, id, "Icon"), row.icon());
        if (row.maxLv() < 1) c.Fault(At(t, id, "MaxLv"), "is below 1");
        for (auto [column, cell] : {std::pair{"ProduceSpeed", row.produceSpeed()}, std::pair{"ProduceStorge", row.produceStorge()},
                                    std::pair{"Storage", row.storage()}, std::pair{"UpdateCount", row.updateCount()},
                                    std::pair{"UpdateTime", row.updateTime()}}) {
            // Only an empty cell is reported here; the entries inside the cell are not read.
            if (cell.empty()) c.Fault(At(t, id, column), "a building's list cell is never empty");
        }
    }
    if (position != 7) c.problems().Fault(t, "holds " + std::to_string(position) + " buildings; the homeland has 7");
    // The quicken price divides by the free time; the save refuses a time that is not positive.
    const TDDataDefineConfig* freeTime = TDDataDefineConfigTable::Find(Define::DataDefineName::HOMELAND_FREE_BUILD_TIME);
    // Cut down to whole seconds before the test, so 0.5 becomes 0 and is a fault too. A missing
    // row is passed over here, since there is no value to judge.
    if (freeTime != nullptr && static_cast<int>(freeTime->dataValue()) <= 0) {
        c.Fault({"DataDefineConfig", std::string(Define::DataDefineName::HOMELAND_FREE_BUILD_TIME), "DataValue"},
                "the free build time is a positive number of seconds");
    }
}

// Checks what a summon draws from: the hero pools by element, the stone shop's offers, and the
// hero and reward rows of the stone tables.
void CheckSummon(ContentContext& c) {
    // A summon first draws among the heroes of the elements the player lacks: every element
    // needs heroes, and each element's heroes a positive weight in all, or a pool weighs nothing.
    std::array<int, 5> heroes{};
    std::array<long long, 5> weights{};
    for (const TDFriendConfig& row : TDFriendConfigTable::dataList()) {
        // The type is used as an index below, so a value outside 0 to 4 must be skipped;
        // CheckHeroes has already reported it.
        if (row.friendType() < 0 || row.friendType() > 4) continue;
        ++heroes[static_cast<std::size_t>(row.friendType())];
        weights[static_cast<std::size_t>(row.friendType())] += row.weight();
    }
    for (std::size_t element = 0; element < heroes.size(); ++element) {
        const std::string name = Engine::EnumName(static_cast<Enum_FriendType>(element));
        if (heroes[element] == 0) {
            c.problems().Fault("FriendConfig", "no hero of element " + name + "; a summon would look for one for ever");
        } else if (weights[element] <= 0) {
            c.problems().Fault("FriendConfig", "the " + name + " heroes weigh " + std::to_string(weights[element]) +
                                                   " in all; their summon pool needs a positive weight");
        }
    }
    int expected = 1;
    for (const TDStoneShopConfig& row : TDStoneShopConfigTable::dataList()) {
        if (row.iD() != expected) c.Fault(At("StoneShopConfig", row.iD(), "ID"), "offers are numbered 1, 2, 3 ... (the shop shows 1 to count)");
        c.RequireItem(At("StoneShopConfig", row.iD(), "PropID"), row.propID());
        c.RequireItem(At("StoneShopConfig", row.iD(), "PriceID"), row.priceID());
        // One fault covers both columns and is placed on Count, even when the price is the one
        // below 1.
        if (row.count() < 1 || row.price() < 1) c.Fault(At("StoneShopConfig", row.iD(), "Count"), "an offer gives and costs at least 1");
        expected = row.iD() + 1;
    }
    for (const TDStoneFriendConfig& row : TDStoneFriendConfigTable::dataList()) {
        if (!TDFriendConfigTable::Find(row.friendID())) c.Fault(At("StoneFriendConfig", row.iD(), "FriendID"), "hero " + std::to_string(row.friendID()) + " is not in FriendConfig");
    }
    for (const TDStoneRewardConfig& row : TDStoneRewardConfigTable::dataList()) {
        c.RequireItems(At("StoneRewardConfig", row.iD(), "Reward"), Entries(row.dicReward()));
        if (row.type() != 0 && row.type() != 1) c.Fault(At("StoneRewardConfig", row.iD(), "Type"), "is neither 0 (grand) nor 1 (normal)");
    }
}

// Checks the shop's packs against the product table, then the products themselves. Products are
// keyed by text, unlike the packs, which have int ids.
void CheckShop(ContentContext& c) {
    for (const TDPurchaseRewardConfig& row : TDPurchaseRewardConfigTable::dataList()) {
        const int id = row.id();
        if (!Halvern::TDPurchaseTable::Find(row.itemId())) {
            c.Fault(At("PurchaseRewardConfig", id, "ItemId"), "product " + std::string(row.itemId()) + " is not in purchase");
        }
        if (row.type() != 0 && row.type() != 1) c.Fault(At("PurchaseRewardConfig", id, "Type"), "a pack is on the Gem (0) or Coin (1) tab");
        c.RequireSprite(At("PurchaseRewardConfig", id, "Icon"), row.icon());
        c.RequireItems(At("PurchaseRewardConfig", id, "Reward"), Entries(row.dictReward()));
        c.RequireItems(At("PurchaseRewardConfig", id, "ExtraReward"), Entries(row.dictExtraReward()));
        c.RequireItems(At("PurchaseRewardConfig", id, "FirstReward"), Entries(row.dictFirstReward()));
        // Only the main reward must hold something; the extra and first-purchase rewards may be
        // empty, but what they list must exist.
        if (row.dictReward().empty()) c.Fault(At("PurchaseRewardConfig", id, "Reward"), "a pack gives nothing");
    }
    for (const auto& row : Halvern::TDPurchaseTable::dataList()) {
        const Place at{"purchase", std::string(row.id()), "ItemIcon"};
        c.RequireSprite(at, row.itemIcon());
        // ItemID 0 stands for a product without an item, so only other values are looked up.
        if (row.itemID() != 0) c.RequireItem({"purchase", std::string(row.id()), "ItemID"}, row.itemID());
    }
}

}  // namespace

void GameTableCheck::Check(ContentContext& context) {
    CheckItems(context);
    CheckModels(context);
    CheckEffectSets(context);
    CheckHeroes(context);
    CheckMonsters(context);
    CheckSkills(context);
    CheckLevels(context);
    CheckDungeons(context);
    CheckPlayerLevels(context);
    CheckDataDefine(context);
    CheckSignIn(context);
    CheckTurntable(context);
    CheckStarBoxes(context);
    // Passed from CheckMenus to CheckTasks, which is the one result that one check hands to
    // another; these two calls must keep their order.
    std::set<std::string> bottomTypes;
    CheckMenus(context, bottomTypes);
    CheckTasks(context, bottomTypes);
    CheckAchievements(context);
    CheckHomeland(context);
    CheckSummon(context);
    CheckShop(context);
}

}  // namespace Tools
