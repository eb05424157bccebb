/*
 * Checks the JSON of one level file and returns its size, its count of placed collectables and
 * whether it passed. A single Reader carries the place name and the validity flag through all
 * checks, and each fault is recorded without stopping, so one run can report many. Only text that
 * is not a JSON object ends the check early. Tiles are read before goals and palette because the
 * later rules compare against what the tiles hold.
 */
#include "tools/content_check/BoardFileCheck.h"

#include "tools/content_check/ContentProblems.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <set>
#include <string>

namespace Tools {
namespace {

using nlohmann::json;

// The enumerations of the level record, members in value order.
constexpr std::array<std::string_view, 10> kBlockTypes = {"Block1", "Block2", "Block3", "Block4", "Block5",
                                                          "RandomBlock", "Empty", "Ball", "Stone", "Collectable"};
// The position in each of these lists is the member's number, so the order must not change. A
// missing key falls back to 0, which here means "None".
constexpr std::array<std::string_view, 2> kBlockerTypes = {"None", "Ice"};
constexpr std::array<std::string_view, 5> kBoosterTypes = {"HorizontalBomb", "VerticalBomb", "Dynamite", "ColorBomb",
                                                           "CrossBomb"};
// Used for the palette only; tiles name their colours through the block types instead.
constexpr std::array<std::string_view, 6> kColours = {"ColorBlock1", "ColorBlock2", "ColorBlock3", "ColorBlock4",
                                                      "ColorBlock5", "ColorBlock6"};
constexpr std::array<std::string_view, 2> kLimitTypes = {"Moves", "Time"};

// Ends with the dot, so cutting it off a goal's type leaves the bare record name.
constexpr std::string_view kNamespace = "Tessan.Game.Common.";
constexpr std::string_view kBlockTile = "Tessan.Game.Common.BlockTile";
constexpr std::string_view kBoosterTile = "Tessan.Game.Common.BoosterTile";

// The JSON shape a key may hold. kObject accepts an array too, because the booster switches may be
// written either way.
enum class Kind { kInt, kBool, kEnum, kList, kObject };

// Reads an enumeration value: a member name, or its number.
template <std::size_t N>
int EnumValue(const json& value, const std::array<std::string_view, N>& members) {
    // Numbers must lie inside the list: with the ten block types, 9 is accepted and 10 gives -1. A
    // number written with a fraction, such as 5.0, is not an integer in JSON terms and is refused
    // as well.
    if (value.is_number_integer()) {
        const long long v = value.get<long long>();
        return v >= 0 && v < static_cast<long long>(N) ? static_cast<int>(v) : -1;
    }
    if (value.is_string()) {
        // Names must match exactly, including letter case.
        const auto at = std::find(members.begin(), members.end(), value.get<std::string>());
        return at == members.end() ? -1 : static_cast<int>(at - members.begin());
    }
    return -1;
}

// Keeps messages short: beyond 40 bytes the value's text is cut and marked with "...".
std::string Shown(const json& value) {
    std::string text = value.dump();
    return text.size() > 40 ? text.substr(0, 40) + "..." : text;
}

// Joins the level's place to every message and remembers whether anything went wrong. It keeps a
// reference to the problem list, which must outlive it.
class Reader {
public:
    Reader(std::string_view place, ContentProblems& problems) : m_Place(place), m_Problems(problems) {}

    // An empty position means the file as a whole; otherwise the message reads like "place:
    // tiles[3]". The valid flag is never set back to true, so one fault fails the file.
    void Fault(const std::string& where, const std::string& what) {
        m_Problems.Fault(where.empty() ? m_Place : m_Place + ": " + where, what);
        m_IsValid = false;
    }

    // The keys of one record: each known key with the kind of its value; keys starting with
    // "$" belong to the reader.
    void Keys(const json& object, const std::string& where,
              std::initializer_list<std::pair<std::string_view, Kind>> known) {
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (it.key().starts_with("$")) continue;
            // Only keys that are present are looked up, so a missing key is no fault here; the
            // callers supply the fallback.
            const auto field = std::find_if(known.begin(), known.end(), [&](const auto& k) { return k.first == it.key(); });
            if (field == known.end()) {
                Fault(where, "unknown key \"" + it.key() + "\"");
                continue;
            }
            const json& v = it.value();
            // Tests the shape only. An enumeration given as 12 passes here and is refused later by
            // Enum, which knows the members.
            const bool fits = field->second == Kind::kInt    ? v.is_number_integer()
                              : field->second == Kind::kBool ? v.is_boolean()
                              : field->second == Kind::kEnum ? (v.is_string() || v.is_number_integer())
                              : field->second == Kind::kList ? v.is_array()
                                                             : (v.is_object() || v.is_array());
            if (!fits) Fault(where, "\"" + it.key() + "\" holds " + Shown(v) + ", not a value of its kind");
        }
    }

    // Returns the fallback for a missing key and -1 for a bad value, after reporting it. Callers
    // may compare the result with a member number directly, since -1 matches none. A value of the
    // wrong shape, such as true, is reported both by Keys and here.
    template <std::size_t N>
    int Enum(const json& object, std::string_view key, const std::array<std::string_view, N>& members,
             const std::string& where, int fallback) {
        const auto it = object.find(std::string(key));
        if (it == object.end()) return fallback;
        const int value = EnumValue(*it, members);
        if (value < 0) Fault(where, "\"" + std::string(key) + "\" is " + Shown(*it) + ", no member of its enumeration");
        return value;
    }

    bool isValid() const { return m_IsValid; }

private:
    std::string m_Place;
    ContentProblems& m_Problems;
    bool m_IsValid = true;
};

}  // namespace

BoardFileCheck::Board BoardFileCheck::Check(std::string_view text, std::string_view place, ContentProblems& problems) {
    Board board;
    Reader reader(place, problems);
    // The last argument turns exceptions off, so malformed text comes back as a discarded value,
    // tested next.
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        reader.Fault("", "is not a JSON object");
        return board;
    }
    reader.Keys(root, "",
                {{"id", Kind::kInt}, {"width", Kind::kInt}, {"height", Kind::kInt}, {"tiles", Kind::kList},
                 {"limitType", Kind::kEnum}, {"limit", Kind::kInt}, {"penalty", Kind::kInt}, {"goals", Kind::kList},
                 {"availableColors", Kind::kList}, {"score1", Kind::kInt}, {"score2", Kind::kInt},
                 {"score3", Kind::kInt}, {"awardBoostersWithRemainingMoves", Kind::kBool},
                 {"awardedBoosterType", Kind::kEnum}, {"collectableChance", Kind::kInt},
                 {"availableBoosters", Kind::kObject}});
    // A missing width or height reads as 0 and so fails the size test below.
    board.width = root.value("width", 0);
    board.height = root.value("height", 0);
    if (board.width < 1 || board.height < 1) {
        reader.Fault("", "the size is " + std::to_string(board.width) + " x " + std::to_string(board.height) +
                             "; a board has at least one column and one row");
    }
    // The result is not needed; the call is made for the fault it reports on a value outside the
    // list.
    reader.Enum(root, "limitType", kLimitTypes, "", 0);
    reader.Enum(root, "awardedBoosterType", kBoosterTypes, "", 0);
    const int chance = root.value("collectableChance", 0);
    if (chance < 0 || chance > 100) reader.Fault("", "collectableChance " + std::to_string(chance) + " is not 0 to 100");

    // Tiles: exactly one per cell, each a block or a booster record.
    const json tiles = root.value("tiles", json::array());
    // Negative sizes are raised to 0 before the multiplication, as they would turn into huge
    // unsigned numbers. A board of 9 x 8 expects 72 tiles, one of -1 x 8 expects none.
    const std::size_t cells = static_cast<std::size_t>(std::max(0, board.width)) * std::max(0, board.height);
    if (tiles.size() != cells) {
        reader.Fault("", "holds " + std::to_string(tiles.size()) + " tiles for a board of " +
                             std::to_string(board.width) + " x " + std::to_string(board.height) + " = " +
                             std::to_string(cells) + " cells");
    }
    // Remembered for the palette check, where a random block makes an empty palette worth a more
    // precise message.
    bool drawsColours = false;
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const std::string where = "tiles[" + std::to_string(i) + "]";
        const json& tile = tiles[i];
        if (!tile.is_object()) {
            reader.Fault(where, "is not an object");
            continue;
        }
        const std::string type = tile.value("$type", "");
        if (type == kBlockTile) {
            reader.Keys(tile, where, {{"blockerType", Kind::kEnum}, {"type", Kind::kEnum}});
            const int block = reader.Enum(tile, "type", kBlockTypes, where, 0);
            // 5 is "RandomBlock" in kBlockTypes and 9, tested next, is "Collectable". Both tests
            // rely on the order of that list.
            if (block == 5) drawsColours = true;
            if (block == 9) ++board.collectables;
        } else if (type == kBoosterTile) {
            reader.Keys(tile, where, {{"blockerType", Kind::kEnum}, {"type", Kind::kEnum}});
            reader.Enum(tile, "type", kBoosterTypes, where, 0);
        } else {
            reader.Fault(where, "\"$type\" is \"" + type + "\", neither " + std::string(kBlockTile) + " nor " +
                                    std::string(kBoosterTile));
        }
        // Done for unknown tile types too, so a wrong type does not hide a wrong blocker.
        reader.Enum(tile, "blockerType", kBlockerTypes, where, 0);
    }

    // Goals.
    const json goals = root.value("goals", json::array());
    // The sum over all goals: two collectable goals of 3 and 2 make 5 owed.
    int owedCollectables = 0;
    for (std::size_t i = 0; i < goals.size(); ++i) {
        const std::string where = "goals[" + std::to_string(i) + "]";
        const json& goal = goals[i];
        // A goal that is not an object gets an empty type and so ends in the last branch, which
        // reports it.
        const std::string type = goal.is_object() ? goal.value("$type", "") : "";
        // A type without the namespace also becomes empty, so a bare "BattleGoal" is refused.
        const std::string record = type.starts_with(kNamespace) ? type.substr(kNamespace.size()) : "";
        if (record == "ReachScoreGoal") {
            reader.Keys(goal, where, {{"score", Kind::kInt}});
        } else if (record == "CollectBlockGoal") {
            reader.Keys(goal, where, {{"blockType", Kind::kEnum}, {"amount", Kind::kInt}});
            if (reader.Enum(goal, "blockType", kBlockTypes, where, 0) == 9) owedCollectables += goal.value("amount", 0);
        } else if (record == "CollectBlockerGoal") {
            reader.Keys(goal, where, {{"blockerType", Kind::kEnum}, {"amount", Kind::kInt}});
            reader.Enum(goal, "blockerType", kBlockerTypes, where, 0);
        } else if (record == "BattleGoal") {
            reader.Keys(goal, where, {{"levelMonsterCount", Kind::kInt}});
        } else {
            reader.Fault(where, "\"$type\" is \"" + type + "\", no goal record");
        }
    }

    // The palette: refills and random blocks draw from it.
    const json colours = root.value("availableColors", json::array());
    std::set<int> palette;
    for (std::size_t i = 0; i < colours.size(); ++i) {
        const int colour = EnumValue(colours[i], kColours);
        if (colour < 0) reader.Fault("availableColors[" + std::to_string(i) + "]", Shown(colours[i]) + " is no colour");
        // Bad colours go in as -1, so a list holding only bad entries is reported for each of them
        // but not also as empty. The set merges repeats, including a name and its number.
        palette.insert(colour);
    }
    // A missing list counts as empty, so every board needs at least one colour, even without
    // random blocks.
    if (palette.empty()) {
        reader.Fault("availableColors", drawsColours ? "the board has random blocks but no colour to draw them from"
                                                     : "no colour for the refill to draw from");
    }
    // Refills need to bring collectables only when the goals owe more than the file places. With a
    // chance of 10 and 3 placed, goals owing 3 are a fault and goals owing 4 are accepted. Both
    // totals must be complete by now.
    if (chance > 0 && owedCollectables <= board.collectables) {
        reader.Fault("collectableChance", "refills may turn into collectables, but the goals owe no more than the " +
                                              std::to_string(board.collectables) + " the file places");
    }

    // The booster switches: an object of booster names, or a list of Key/Value pairs.
    if (const auto boosters = root.find("availableBoosters"); boosters != root.end()) {
        // Any other shape was already reported by Keys, so there is no final branch for it.
        if (boosters->is_object()) {
            for (auto it = boosters->begin(); it != boosters->end(); ++it) {
                // The key is wrapped as a JSON string, so only names count here: "2" is refused,
                // while the list form below accepts the number 2 as a Key.
                if (EnumValue(json(it.key()), kBoosterTypes) < 0) {
                    reader.Fault("availableBoosters", "\"" + it.key() + "\" is no booster");
                }
                if (!it.value().is_boolean()) reader.Fault("availableBoosters", "\"" + it.key() + "\" is not true or false");
            }
        } else if (boosters->is_array()) {
            for (const json& pair : *boosters) {
                // The order of these tests matters: reading a missing key from a constant JSON
                // object is undefined, so each contains test must come before its access.
                if (!pair.is_object() || !pair.contains("Key") || EnumValue(pair["Key"], kBoosterTypes) < 0 ||
                    !pair.contains("Value") || !pair["Value"].is_boolean()) {
                    reader.Fault("availableBoosters", Shown(pair) + " is not a Key/Value pair of a booster and a flag");
                }
            }
        }
    }
    // Read last, because any of the checks above may have cleared it.
    board.isValid = reader.isValid();
    return board;
}

}  // namespace Tools
