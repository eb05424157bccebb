/*
 * Holds one skill row against a fixed vocabulary of handler names and against the content the
 * context knows, adding a fault for a mismatch instead of stopping. Handler, Data and TargetType
 * are lists joined by |, and entry i of Data belongs to handler i. For each pair the handler's
 * table entry selects the syntax its data must have, and a MatchItem entry is then judged a second
 * time by the row's Type. The remaining columns are looked at one by one, and an empty Handler
 * column is the one fault that ends the check early. The same table also answers which buff a
 * handler adds.
 */
#include "tools/content_check/SkillRowCheck.h"

#include "engine/base/StringUtil.h"
#include "game/tables/TDBulletTable.h"
#include "game/tables/TDSkillConfigTable.h"
#include "tools/content_check/ContentContext.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tools {
namespace {

using Fenmark::Game::TDSkillConfig;

// What a handler's data entry holds.
enum class Data {
    kAnyText,         // any text, the entry must be there
    kNumber,          // one number (a percent)
    kInteger,         // one whole number
    kValueMaybeRound, // a value, optionally "#" and a round count
    kRateAndRound,    // a rate, "#", a round count: both required
    kRound,           // a round count
    kDotRound,        // a percent and "#" a round count; without rounds the handler does nothing
};

// One line of the vocabulary: the data field picks the branch of DataFault, and buffType is what
// BuffTypeOf hands out. A new handler needs its line in kHandlers, or rows that use it are
// reported as unknown.
struct Handler {
    const char* name;
    Data data;
    int buffType;  // the buff it adds when it carries rounds; -1 for none
};

// The names the skill-effect handlers build, with their data syntax.
constexpr std::array<Handler, 24> kHandlers = {{
    {"MatchItem", Data::kAnyText, -1},
    {"RecoverHpRatio", Data::kNumber, -1},
    {"AtkDmgRatio", Data::kNumber, -1},
    {"NextAtkRecoverHpRatio", Data::kRateAndRound, 28},
    {"KillRecoverHpRatio", Data::kNumber, -1},
    {"KillAddDmgRatio", Data::kValueMaybeRound, 10},
    {"ReduceEnergy", Data::kInteger, -1},
    {"CleanDebuff", Data::kAnyText, -1},
    {"CleanBuff", Data::kAnyText, -1},
    {"DeathExplode", Data::kDotRound, 0},
    {"FireAtkRatio", Data::kDotRound, 21},
    {"PoisonAtkRatio", Data::kDotRound, 22},
    {"BleedAtkRatio", Data::kDotRound, 23},
    {"FrostAtkRatio", Data::kDotRound, 24},
    {"AddNormalDmgRate", Data::kValueMaybeRound, 10},
    {"AddSkillDmgRate", Data::kValueMaybeRound, 9},
    {"AddMissRate", Data::kValueMaybeRound, 12},
    {"AddDmgReduceRate", Data::kValueMaybeRound, 16},
    {"ReduceHitRate", Data::kValueMaybeRound, 2},
    {"ShieldAttack", Data::kValueMaybeRound, 31},
    {"ShieldSkill", Data::kValueMaybeRound, 32},
    {"Dizzy", Data::kRound, 18},
    {"Paralysis", Data::kRound, 19},
    {"Freeze", Data::kRound, 20},
}};

// Compared exactly, case included. The fault text in Check spells the same names out, so a change
// here has to be made there too.
constexpr std::array<std::string_view, 8> kTargetTypes = {"self", "friend_single", "friend_all", "enemy_single",
                                                          "enemy_double", "enemy_all", "player", "block"};
// Where an effect may be mounted on a role.
constexpr std::array<std::string_view, 6> kAnchors = {"attack", "head", "body", "feet", "hit", "global"};

// The result points into the constant table, so it stays valid and nobody owns it. An unknown name
// gives nullptr, which callers have to test.
const Handler* FindHandler(std::string_view name) {
    for (const Handler& h : kHandlers) {
        if (name == h.name) return &h;
    }
    return nullptr;
}

// The whole text must be consumed, not just its start: "12.5" passes, while "12%" stops at the
// percent sign and fails. A leading space or plus sign fails as well, since from_chars skips
// neither.
bool IsNumber(std::string_view text) {
    if (text.empty()) return false;
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

// "3" passes and "3.0" fails, because parsing stops at the dot. A minus sign is accepted, so
// callers that need a range compare the value themselves.
bool IsInteger(std::string_view text) {
    if (text.empty()) return false;
    long long value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

// "" when the entry fits the syntax, else what is wrong.
std::string DataFault(const Handler& handler, std::string_view entry) {
    // The parts are views into entry and copy nothing. The syntaxes without a # test the whole
    // entry instead, so "20#2" is no valid kNumber: the # is left unconsumed.
    const std::vector<std::string_view> parts = Engine::SplitViews(entry, '#');
    switch (handler.data) {
        case Data::kAnyText: return "";
        case Data::kNumber: return IsNumber(entry) ? "" : "needs one number";
        case Data::kInteger: return IsInteger(entry) ? "" : "needs one whole number";
        case Data::kRound:
            return IsInteger(entry) ? "" : "needs a round count";
        case Data::kValueMaybeRound:
            // "15" is one part and passes, "15#2" is a value with two rounds, and "15#2#1" fails
            // because it has three parts.
            if (!IsNumber(parts[0])) return "needs a value, optionally # and a round count";
            return parts.size() == 1 || (parts.size() == 2 && IsInteger(parts[1])) ? ""
                                                                                   : "needs a value, optionally # and a round count";
        case Data::kRateAndRound:
            // The size test comes first because parts[1] exists only when there is a second part;
            // a bare "30" fails there.
            return parts.size() == 2 && IsNumber(parts[0]) && IsInteger(parts[1]) ? "" : "needs a rate, # and a round count";
        case Data::kDotRound:
            if (parts.size() != 2 || !IsNumber(parts[0]) || !IsInteger(parts[1])) return "needs a percent, # and a round count";
            // Reached only when the round count has already parsed as a whole number, which
            // std::stoi relies on. "50#0" is well formed but still a fault, "50#2" is not.
            return std::stoi(std::string(parts[1])) > 0 ? "" : "does nothing without rounds above 0";
    }
    // Each enumerator returns inside the switch; this covers a value outside them so that the
    // function still returns something.
    return "";
}

// A skill's board item: what its data entry holds, by the skill's type.
std::string BoardItemFault(int type, std::string_view entry) {
    // The entry means something different for each group of types, so the ranges decide what is
    // asked of it. A type that none of the tests below names ends at the last line as no board
    // item.
    if (type >= 10001 && type <= 10003) return IsInteger(entry) ? "" : "a line or cross bomb needs its reach as a whole number";
    if (type == 10005) return IsInteger(entry) ? "" : "a colour bomb needs its reach (cells looked at) as a whole number";
    // The | already separates the entries of Data, so a reach written "2|3" would arrive here as
    // two entries of two handlers. The cell has to stay empty for this type.
    if (type == 10004) {
        return entry.empty() ? "" : "a dynamite's reach is two numbers joined by |, which a Data entry cannot hold: leave it empty";
    }
    // IsInteger guards the std::stoi after it, which throws on text that is no number. "3" passes,
    // "0" and "-1" do not.
    if (type >= 10006 && type <= 10008) {
        return IsInteger(entry) && std::stoi(std::string(entry)) > 0 ? "" : "stones, balls and ice need a count above 0";
    }
    // These two types take no notice of the entry, so whatever it holds is accepted.
    if (type == 10009 || type == 10010) return "";
    if (type == 10011) return "a repaint needs three numbers joined by |, which a Data entry cannot hold";
    return "the skill's Type " + std::to_string(type) + " is no board item (10001 to 10010)";
}

// An effect with an optional mount point: "name#anchor".
void RequireMountedEffect(ContentContext& context, const ContentContext::Place& at, std::string_view cell) {
    // An empty cell means the skill has no such effect, which is allowed.
    if (cell.empty()) return;
    const std::vector<std::string_view> parts = Engine::SplitViews(cell, '#');
    context.RequireEffect(at, parts[0]);
    // For "spark#head" the effect spark and the mount point head are checked separately, so both
    // can be reported. Without a # there is no mount point to test.
    if (parts.size() > 1 && std::find(kAnchors.begin(), kAnchors.end(), parts[1]) == kAnchors.end()) {
        context.Fault(at, "mount point " + std::string(parts[1]) + " is none of attack, head, body, feet, hit, global");
    }
}

}  // namespace

// -1 is returned both for an unknown handler and for one that adds no buff, so the caller cannot
// tell them apart. Compare with -1 and not with 0, because 0 is the buff type of DeathExplode.
// "Freeze" gives 20, "MatchItem" gives -1.
int SkillRowCheck::BuffTypeOf(const char* handler) {
    const Handler* h = FindHandler(handler);
    return h ? h->buffType : -1;
}

void SkillRowCheck::Check(const TDSkillConfig& row, ContentContext& context) {
    const std::string key = std::to_string(row.iD());
    auto at = [&](std::string_view column) { return ContentContext::Place{"SkillConfig", key, column}; };
    context.RequireText(at("Name"), row.name());
    context.RequireText(at("Desc"), row.desc());
    context.RequireSprite(at("Icon"), row.icon());
    context.RequireSound(at("CastAudio"), row.castAudio(), true);
    RequireMountedEffect(context, at("CastPreEff"), row.castPreEff());
    RequireMountedEffect(context, at("CastEff"), row.castEff());
    if (row.passive() != 0 && row.passive() != 1) context.Fault(at("Passive"), "is neither 0 nor 1");

    const std::vector<std::string_view> handlers = Engine::SplitViews(row.handler(), '|');
    // An empty cell is made an empty list explicitly, so that the count comparison below sees 0
    // entries whatever the split makes of empty text.
    const std::vector<std::string_view> datas = row.data().empty() ? std::vector<std::string_view>{} : Engine::SplitViews(row.data(), '|');
    const std::vector<std::string_view> targets = Engine::SplitViews(row.targetType(), '|');
    // The checks that follow pair other columns with the handlers, so without any the row is left
    // here and its later columns are not looked at.
    if (row.handler().empty()) {
        context.Fault(at("Handler"), "the skill has no handler");
        return;
    }
    // A wrong count is reported once for the row, and the loop below still checks the pairs that
    // exist. With three handlers and two entries, this fault is added, entries 0 and 1 are checked
    // and the third handler is skipped.
    if (datas.size() != handlers.size()) {
        context.Fault(at("Data"), "holds " + std::to_string(datas.size()) + " entries for " +
                                      std::to_string(handlers.size()) + " handlers; each handler needs its entry");
    }
    if (row.targetType().empty()) context.Fault(at("TargetType"), "the skill names no target type");
    // Fewer target types than handlers are accepted; only a surplus is a fault.
    if (targets.size() > handlers.size()) context.Fault(at("TargetType"), "holds more entries than there are handlers");
    for (std::string_view target : targets) {
        if (std::find(kTargetTypes.begin(), kTargetTypes.end(), target) == kTargetTypes.end()) {
            context.Fault(at("TargetType"), "target type " + std::string(target) + " is not one of self, friend_single, "
                                            "friend_all, enemy_single, enemy_double, enemy_all, player, block");
        }
    }

    int boardItems = 0;
    for (std::size_t i = 0; i < handlers.size(); ++i) {
        const Handler* handler = FindHandler(handlers[i]);
        if (!handler) {
            context.Fault(at("Handler"), "handler " + std::string(handlers[i]) + " is not a skill-effect handler");
            // The syntax of the entry depends on the handler, so the data of an unknown one cannot
            // be judged.
            continue;
        }
        // The missing entry is already covered by the count fault above; reading datas[i] here
        // would run past the end.
        if (i >= datas.size()) continue;
        const std::string fault = DataFault(*handler, datas[i]);
        if (!fault.empty()) {
            context.Fault(at("Data"), "entry " + std::to_string(i) + " (" + std::string(datas[i]) + ") of " +
                                      handler->name + " " + fault);
        }
        // DataFault accepts any text for MatchItem, so its real rule is applied here, where the
        // row's Type is known.
        if (std::string_view(handler->name) == "MatchItem") {
            ++boardItems;
            const std::string item = BoardItemFault(row.type(), datas[i]);
            if (!item.empty()) context.Fault(at("Data"), "entry " + std::to_string(i) + " of MatchItem: " + item);
        }
        if (row.passive() == 1 && (handler->data == Data::kDotRound || boardItems > 0)) {
            context.Fault(at("Handler"), std::string(handler->name) + " has no meaning in a passive skill, which runs once "
                                                                      "on its own role before the fight");
        }
    }
    if (boardItems > 1) context.Fault(at("Handler"), "more than one MatchItem: a skill places one kind of board item");
    // ExtraParams is taken as a list of effect names only when the skill has a MatchItem; for
    // other skills its content is not judged here.
    if (boardItems > 0 && !row.extraParams().empty()) {
        for (std::string_view effect : Engine::SplitViews(row.extraParams(), '|')) context.RequireEffect(at("ExtraParams"), effect);
    }

    // Per handler: hit chances, bullets, hit effects and sounds.
    if (!row.hitRate().empty()) {
        for (std::string_view rate : Engine::SplitViews(row.hitRate(), '|')) {
            // The order matters: std::stoi runs only on text that IsInteger accepted. Both ends
            // are allowed, so "0" and "100" pass, while "101", "-1" and "50.0" are faults.
            if (!IsInteger(rate) || std::stoi(std::string(rate)) < 0 || std::stoi(std::string(rate)) > 100) {
                context.Fault(at("HitRate"), "hit chance " + std::string(rate) + " is not a percent from 0 to 100");
            }
        }
    }
    if (!row.bulletEff().empty()) {
        for (std::string_view bullet : Engine::SplitViews(row.bulletEff(), '|')) {
            // An id below 1 passes without a lookup, so 0 can stand in a position that fires no
            // bullet. From 1 upwards the id must be found in the bullet table.
            if (!IsInteger(bullet)) {
                context.Fault(at("BulletEff"), "bullet " + std::string(bullet) + " is no bullet id");
            } else if (const int id = std::stoi(std::string(bullet)); id >= 1 && !Fenmark::Game::TDBulletTable::Find(id)) {
                context.Fault(at("BulletEff"), "bullet " + std::to_string(id) + " is not in bullet");
            }
        }
    }
    if (!row.hitEff().empty()) {
        for (std::string_view effect : Engine::SplitViews(row.hitEff(), '|')) {
            // A lone "-" fills the position of a handler without a hit effect; it is no effect
            // name and must not be looked up. HitAudio below uses the same mark.
            if (effect != "-") RequireMountedEffect(context, at("HitEff"), effect);
        }
    }
    if (!row.hitAudio().empty()) {
        for (std::string_view sound : Engine::SplitViews(row.hitAudio(), '|')) {
            if (sound != "-") context.RequireSound(at("HitAudio"), sound);
        }
    }
    if (!row.buffEff().empty()) {
        const std::vector<std::string_view> parts = Engine::SplitViews(row.buffEff(), '#');
        // A name such as "ring_LV" is only a stem: ring_LV1 to ring_LV4 must all exist, and the
        // stem itself is not looked up. The test is case-sensitive and finds LV anywhere in the
        // name.
        if (parts[0].find("LV") != std::string_view::npos) {
            // The buff effect of a role is this name followed by its model's body size.
            for (int size = 1; size <= 4; ++size) context.RequireEffect(at("BuffEff"), std::string(parts[0]) + std::to_string(size));
        } else {
            context.RequireEffect(at("BuffEff"), parts[0]);
        }
        // Buff effects allow just three of the mount points in kAnchors, and the name may be a
        // stem, so RequireMountedEffect cannot be used for this column.
        if (parts.size() > 1 && parts[1] != "head" && parts[1] != "feet" && parts[1] != "body") {
            context.Fault(at("BuffEff"), "mount point " + std::string(parts[1]) + " is none of head, feet, body");
        }
    }
}

}  // namespace Tools
