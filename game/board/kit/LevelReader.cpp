/*
 * Turns the text of a level file into a Level and checks that its parts fit together. The text is
 * parsed into a tree of values, which Mapper walks from the root down, picking a reader by key and
 * building the path of each value as it goes. The first failure stops the walk: its path and
 * reason land in the caller's error string, and false passes up through every reader. Keys the
 * file leaves out keep the Level's defaults. Read settles the form of single values only, so Check
 * has to follow it before sizes and palette can be relied on.
 */
#include "game/board/kit/LevelReader.h"

#include "engine/assets/JsonText.h"
#include "engine/assets/TemplateValue.h"
#include "engine/base/Format.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace Tessan::Core {
namespace {

using Engine::TemplateValue;
using namespace Tessan::Game::Common;

// RecordOf requires this prefix and cuts it off, so "Tessan.Game.Common.BlockTile" is compared as
// "BlockTile".
constexpr std::string_view kRecordPrefix = "Tessan.Game.Common.";
// The limit also keeps index arithmetic in range: 1000 x 1000 is 1,000,000 cells, which fits the
// int that CellCount and IndexOf return.
constexpr std::int64_t kMaxSide = 1000;  // more columns or rows than any screen shows is a broken file

// Reads one level's values, keeping the place of the value it looks at for messages.
class Mapper {
public:
    explicit Mapper(std::string& error) : m_Error(error) {}

    // The result is false in every case, so a reader can fail with a single return statement. An
    // empty place stands for the root and drops the "place: " prefix.
    bool Fail(const std::string& place, const std::string& reason) {
        m_Error = place.empty() ? reason : place + ": " + reason;
        return false;
    }

    // A whole number passes in either form: 5 and 5.0 both give 5, while 5.5 is refused. `out` is
    // written only on success, so a refused value leaves the default in place.
    bool Int(const TemplateValue& v, const std::string& place, int& out) {
        double number = 0.0;
        // A double holds every int exactly. A huge 64-bit integer may be rounded here, but it
        // stays far outside the int range and is still refused below.
        if (const std::int64_t* n = v.AsInteger()) {
            number = static_cast<double>(*n);
        } else if (!v.GetNumber(number)) {
            return Fail(place, Engine::Format("expected a number, found {0}", v.DescribeKind()));
        }
        // NaN is unequal to itself and so fails here; an infinity equals its own floor and is
        // caught by the range test.
        if (std::floor(number) != number) return Fail(place, Engine::Format("{0} is not a whole number", v.ToText()));
        // This has to come before the cast, because converting an out-of-range double to int is
        // undefined behaviour.
        if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
            return Fail(place, Engine::Format("{0} is out of range", v.ToText()));
        }
        out = static_cast<int>(number);
        return true;
    }

    bool Bool(const TemplateValue& v, const std::string& place, bool& out) {
        const bool* b = v.AsBool();
        if (!b) return Fail(place, Engine::Format("expected true or false, found {0}", v.DescribeKind()));
        out = *b;
        return true;
    }

    // Accepts a member's name or its number, and both must be in the enumeration's name table, so
    // the casts below yield only values that have a name. A string is settled by the name lookup
    // alone and does not go on to the number branch.
    template <class E>
    bool Enum(const TemplateValue& v, const std::string& place, E& out) {
        const Engine::EnumNameTable& names = Engine::EnumNames<E>();
        if (const std::string* text = v.AsString()) {
            std::int64_t value = 0;
            if (!names.FindValue(*text, value)) {
                return Fail(place, Engine::Format("\"{0}\" is not a {1}", *text, names.TypeName()));
            }
            out = static_cast<E>(value);
            return true;
        }
        int number = 0;
        // Tested ahead of Int so that the message can name the enumeration instead of just asking
        // for a number.
        if (!v.IsNumber()) {
            return Fail(place, Engine::Format("expected a {0} name or number, found {1}", names.TypeName(), v.DescribeKind()));
        }
        if (!Int(v, place, number)) return false;
        // Int has shown only that the number fits an int; an empty name means that no member has
        // this value.
        if (names.FindName(number).empty()) return Fail(place, Engine::Format("{0} is not a {1}", number, names.TypeName()));
        out = static_cast<E>(number);
        return true;
    }

    // Replaces the old content of `out`. Each item starts from its own defaults and gets its index
    // in the path, so the fourth entry of "tiles" is reported as "tiles[3]". At the first bad item
    // the list stops, holding the items read before it.
    template <class T, class Fn>
    bool List(const TemplateValue& v, const std::string& place, std::vector<T>& out, Fn&& readItem) {
        const TemplateValue::Array* items = v.AsArray();
        if (!items) return Fail(place, Engine::Format("expected a list, found {0}", v.DescribeKind()));
        out.clear();
        out.reserve(items->size());
        for (std::size_t i = 0; i < items->size(); ++i) {
            T item{};
            if (!readItem((*items)[i], place + "[" + std::to_string(i) + "]", item)) return false;
            out.push_back(std::move(item));
        }
        return true;
    }

    // The record an element of "tiles" or "goals" names; empty when it names none.
    std::optional<std::string_view> RecordOf(const TemplateValue& v, const std::string& place) {
        const TemplateValue::Object* members = v.AsObject();
        if (!members) {
            Fail(place, Engine::Format("expected an object, found {0}", v.DescribeKind()));
            return std::nullopt;
        }
        // As with the other failures here, the message is already set when nullopt goes back, so
        // Tile and GoalOf just return false.
        const TemplateValue* type = v.Find("$type");
        if (!type) {
            Fail(place, "no \"$type\" names the record");
            return std::nullopt;
        }
        const std::string* name = type->AsString();
        // The prefix has to be confirmed before it is cut off: substr throws when the name is
        // shorter than the start position.
        if (!name || !name->starts_with(kRecordPrefix)) {
            Fail(place + ".$type", Engine::Format("{0} names no record", type->ToText()));
            return std::nullopt;
        }
        // The view points into the string inside the value tree, so it must not outlive that tree.
        return std::string_view(*name).substr(kRecordPrefix.size());
    }

    // Calls read(key, value, place) for each member that carries data.
    template <class Fn>
    bool Members(const TemplateValue& v, const std::string& place, Fn&& read) {
        // AsObject is dereferenced without a test, so a caller must first make sure that the value
        // is an object. Tile and GoalOf do so through RecordOf, Boosters and LevelOf with a test
        // of their own.
        for (const TemplateValue::Member& member : *v.AsObject()) {
            if (member.first.starts_with('$')) continue;
            // At the root the place is empty, which gives "width" rather than ".width"; deeper
            // down the parts are joined, as in "tiles[3].type".
            const std::string at = place.empty() ? member.first : place + "." + member.first;
            if (!read(member.first, member.second, at)) return false;
        }
        return true;
    }

    // The record is chosen before its members are read. That makes the std::get in the callback
    // match the alternative held, and lets absent keys keep the record's defaults: a BlockTile
    // without "type" stays Block1. Unknown keys return true and are passed over.
    bool Tile(const TemplateValue& v, const std::string& place, LevelTileEntry& out) {
        const std::optional<std::string_view> record = RecordOf(v, place);
        if (!record) return false;
        if (*record == "BlockTile") {
            out = BlockTile{};
            return Members(v, place, [&](std::string_view key, const TemplateValue& value, const std::string& at) {
                auto& t = std::get<BlockTile>(out);
                if (key == "blockerType") return Enum(value, at, t.blockerType);
                if (key == "type") return Enum(value, at, t.type);
                return true;
            });
        }
        // The keys are the same as for a block cell, but "type" is looked up among the booster
        // types, so the record name decides what a given type means.
        if (*record == "BoosterTile") {
            out = BoosterTile{};
            return Members(v, place, [&](std::string_view key, const TemplateValue& value, const std::string& at) {
                auto& t = std::get<BoosterTile>(out);
                if (key == "blockerType") return Enum(value, at, t.blockerType);
                if (key == "type") return Enum(value, at, t.type);
                return true;
            });
        }
        return Fail(place + ".$type", Engine::Format("\"{0}{1}\" is not a cell record", kRecordPrefix, *record));
    }

    // Works as Tile does: the named record is put into `out` with its defaults, then filled member
    // by member.
    bool GoalOf(const TemplateValue& v, const std::string& place, GoalEntry& out) {
        const std::optional<std::string_view> record = RecordOf(v, place);
        if (!record) return false;
        if (*record == "ReachScoreGoal") {
            out = ReachScoreGoal{};
            return Members(v, place, [&](std::string_view key, const TemplateValue& value, const std::string& at) {
                return key == "score" ? Int(value, at, std::get<ReachScoreGoal>(out).score) : true;
            });
        }
        // Without "amount" the target stays 0, which IsComplete accepts even when nothing has been
        // collected.
        if (*record == "CollectBlockGoal") {
            out = CollectBlockGoal{};
            return Members(v, place, [&](std::string_view key, const TemplateValue& value, const std::string& at) {
                auto& g = std::get<CollectBlockGoal>(out);
                if (key == "blockType") return Enum(value, at, g.blockType);
                if (key == "amount") return Int(value, at, g.amount);
                return true;
            });
        }
        if (*record == "CollectBlockerGoal") {
            out = CollectBlockerGoal{};
            return Members(v, place, [&](std::string_view key, const TemplateValue& value, const std::string& at) {
                auto& g = std::get<CollectBlockerGoal>(out);
                if (key == "blockerType") return Enum(value, at, g.blockerType);
                if (key == "amount") return Int(value, at, g.amount);
                return true;
            });
        }
        if (*record == "BattleGoal") {
            out = BattleGoal{};
            return Members(v, place, [&](std::string_view key, const TemplateValue& value, const std::string& at) {
                return key == "levelMonsterCount" ? Int(value, at, std::get<BattleGoal>(out).levelMonsterCount) : true;
            });
        }
        return Fail(place + ".$type", Engine::Format("\"{0}{1}\" is not a goal record", kRecordPrefix, *record));
    }

    // Both forms end in the same map: {"HorizontalBomb": true} and [{"Key": "HorizontalBomb",
    // "Value": true}] each give one entry set to true. Boosters the file does not mention get no
    // entry, which is different from an entry set to false.
    bool Boosters(const TemplateValue& v, const std::string& place, std::map<BoosterType, bool>& out) {
        out.clear();
        if (v.AsObject()) {
            return Members(v, place, [&](std::string_view key, const TemplateValue& value, const std::string& at) {
                BoosterType type{};
                // The member name is wrapped as a string value so that it passes through the same
                // lookup and error text as an enumeration value.
                if (!Enum(TemplateValue::String(std::string(key)), at, type)) return false;
                // Indexing creates the entry before Bool runs, so a bad value leaves a false entry
                // behind. A booster listed again overwrites the earlier one.
                return Bool(value, at, out[type]);
            });
        }
        const TemplateValue::Array* pairs = v.AsArray();
        if (!pairs) return Fail(place, Engine::Format("expected an object or a list, found {0}", v.DescribeKind()));
        for (std::size_t i = 0; i < pairs->size(); ++i) {
            const TemplateValue& pair = (*pairs)[i];
            const std::string at = place + "[" + std::to_string(i) + "]";
            if (!pair.AsObject()) return Fail(at, Engine::Format("expected an object, found {0}", pair.DescribeKind()));
            const TemplateValue* key = pair.Find("Key");
            const TemplateValue* value = pair.Find("Value");
            if (!key || !value) return Fail(at, "a pair needs \"Key\" and \"Value\"");
            BoosterType type{};
            // In this form the key is a value of its own, so it may be a number as well as a name.
            if (!Enum(*key, at + ".Key", type)) return false;
            if (!Bool(*value, at + ".Value", out[type])) return false;
        }
        return true;
    }

    // Each key is stored by itself, so the order of keys in the file does not matter. For the same
    // reason nothing is compared here: "tiles" may well come before "width", and the cell count is
    // left to Check.
    bool LevelOf(const TemplateValue& root, Level& out) {
        if (!root.AsObject()) return Fail("", Engine::Format("a level file is an object, not {0}", root.DescribeKind()));
        return Members(root, "", [&](std::string_view key, const TemplateValue& v, const std::string& at) {
            if (key == "id") return Int(v, at, out.id);
            if (key == "width") return Int(v, at, out.width);
            if (key == "height") return Int(v, at, out.height);
            if (key == "tiles") {
                return List(v, at, out.tiles, [this](const TemplateValue& e, const std::string& p, LevelTileEntry& t) {
                    return Tile(e, p, t);
                });
            }
            if (key == "limitType") return Enum(v, at, out.limitType);
            if (key == "limit") return Int(v, at, out.limit);
            if (key == "penalty") return Int(v, at, out.penalty);
            if (key == "goals") {
                return List(v, at, out.goals, [this](const TemplateValue& e, const std::string& p, GoalEntry& g) {
                    return GoalOf(e, p, g);
                });
            }
            // An empty list is accepted here; whether the level can do without a palette depends
            // on its cells, which Check looks at.
            if (key == "availableColors") {
                return List(v, at, out.availableColors,
                            [this](const TemplateValue& e, const std::string& p, ColorBlockType& c) { return Enum(e, p, c); });
            }
            if (key == "score1") return Int(v, at, out.score1);
            if (key == "score2") return Int(v, at, out.score2);
            if (key == "score3") return Int(v, at, out.score3);
            if (key == "awardBoostersWithRemainingMoves") return Bool(v, at, out.awardBoostersWithRemainingMoves);
            if (key == "awardedBoosterType") return Enum(v, at, out.awardedBoosterType);
            if (key == "collectableChance") return Int(v, at, out.collectableChance);
            if (key == "availableBoosters") return Boosters(v, at, out.availableBoosters);
            return true;  // a key the level does not have
        });
    }

private:
    // This is the caller's string, so it must outlive the Mapper. It is written only on failure
    // and not cleared on success.
    std::string& m_Error;
};

}  // namespace

bool LevelReader::Read(std::string_view text, Level& out, std::string& error) {
    TemplateValue root;
    std::string parseError;
    if (!Engine::ParseJsonText(text, root, parseError)) {
        error = "not JSON: " + parseError;
        return false;
    }
    // A Level that is used again would otherwise keep old values for keys this file lacks. Text
    // that fails to parse returns earlier and leaves `out` untouched.
    out = Level{};
    return Mapper(error).LevelOf(root, out);
}

// The tests build on each other: the sides are bounded first, then multiplied, and only then are
// the cells looked at.
bool LevelReader::Check(const Level& level, std::string& error) {
    if (level.width < 1 || level.height < 1) {
        error = Engine::Format("a board of {0} x {1} cells: it needs at least one column and one row", level.width,
                               level.height);
        return false;
    }
    if (level.width > kMaxSide || level.height > kMaxSide) {
        error = Engine::Format("a board of {0} x {1} cells is larger than {2} on a side", level.width, level.height,
                               kMaxSide);
        return false;
    }
    // Widening before the multiplication keeps the product out of int arithmetic and gives both
    // sides of the comparison the same signed type. A board of 8 x 9 needs exactly 72 entries.
    const std::int64_t cells = static_cast<std::int64_t>(level.width) * level.height;
    if (static_cast<std::int64_t>(level.tiles.size()) != cells) {
        error = Engine::Format("{0} cells listed for a board of {1} x {2} ({3} cells)", level.tiles.size(), level.width,
                               level.height, cells);
        return false;
    }
    // Without a palette, only a board made up of holes passes. The loop stops at the first other
    // cell: with two holes followed by a booster, it reports tiles[2].
    if (level.availableColors.empty()) {
        for (std::size_t i = 0; i < level.tiles.size(); ++i) {
            const auto* block = std::get_if<BlockTile>(&level.tiles[i]);
            // A random block would fail the next test too; it comes first to get the more exact
            // message.
            if (block && block->type == BlockType::RandomBlock) {
                error = Engine::Format("tiles[{0}] is a random block but availableColors is empty", i);
                return false;
            }
            // A null `block` means that the cell holds a booster, which also leaves a gap to
            // refill once it clears.
            if (!block || block->type != BlockType::Empty) {
                error = Engine::Format("availableColors is empty, but the refill draws from it once tiles[{0}] clears", i);
                return false;
            }
        }
    }
    return true;
}

bool LevelReader::Parse(std::string_view text, Level& out, std::string& error) {
    // The && keeps Check away from a partly filled level, and so keeps the message from Read.
    return Read(text, out, error) && Check(out, error);
}

}  // namespace Tessan::Core
