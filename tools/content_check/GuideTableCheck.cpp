/*
 * Checks the rows of the guide and guide_step tables against what the guide can create, look up
 * and reach, and reports mismatches as faults to the ContentContext. Check builds one Registered
 * with the known class and panel names, then makes a RowCheck for each row. The RowCheck
 * constructor turns the CommonParam cell into numbered slots, and only then can the trigger and
 * command cells be checked, because their "#n" parameters are resolved against those slots. Cells
 * share one grammar: ";" between entries, ":" after the name and "," between parameters.
 */
#include "tools/content_check/GuideTableCheck.h"

#include "engine/base/EnumNames.h"
#include "engine/base/StringUtil.h"
#include "framework/data/AppConfig.h"
#include "framework/data/ConfigAsset.h"
#include "framework/data/ProjectPathConfig.h"
#include "framework/ui/PanelList.h"
#include "game/boot/GamePanels.h"
#include "game/core/GameEnums.h"
#include "game/core/UIID.h"
#include "guide/core/GuideEnumTypes.h"
#include "guide/core/GuideMgr.h"
#include "guide/core/GuideNodeOperations.h"
#include "guide/game/GuideModule.h"
#include "guide/tables/TDGuideStepTable.h"
#include "guide/tables/TDGuideTable.h"
#include "tools/content_check/ContentContext.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Tools {
namespace {

using namespace Fenmark::Game;
using Place = ContentContext::Place;

// What the guide can create, by the names a cell uses: the framework's registrations and the
// game's guide module's lists (which register only when the guide starts).
struct Registered {
    // std::less<> lets these sets be searched with a string_view without building a std::string
    // for the lookup.
    std::set<std::string, std::less<>> triggers;
    std::set<std::string, std::less<>> commands;
    std::set<std::string, std::less<>> panels;  // short registry names: the last part of the asset path

    // The framework classes must be registered before the first factory lookup, or their names
    // would be reported as unknown. The module's names are copied into the sets instead, since the
    // factories do not hold them until the guide starts.
    Registered() {
        Halvern::GuideMgr::RegisterFrameworkClasses();
        for (std::string& name : Halvern::GuideModule::CustomTriggerNames()) triggers.insert(std::move(name));
        for (std::string& name : Halvern::GuideModule::CustomCommandNames()) commands.insert(std::move(name));
        for (const Halvern::PanelDeclaration& panel : GamePanels::List().declarations()) {
            const std::string& path = panel.path();
            // A path such as "a/b/SomePanel" is stored as "SomePanel". Without a slash rfind gives
            // npos, and npos + 1 wraps to 0, so the whole path is kept.
            panels.insert(path.substr(path.rfind('/') + 1));
        }
    }
    [[nodiscard]] bool IsTrigger(std::string_view name) const {
        return triggers.contains(name) || Halvern::GuideTriggerFactory::S().Contains(name);
    }
    [[nodiscard]] bool IsCommand(std::string_view name) const {
        return commands.contains(name) || Halvern::GuideCommandFactory::S().Contains(name);
    }
    // Static because it asks only the factory, but its answer still depends on a Registered having
    // been constructed first.
    [[nodiscard]] static bool IsRuntimeParam(std::string_view name) { return Halvern::RuntimeParamFactory::S().Contains(name); }
};

// Triggers that never become ready in this game (nothing sends their events).
const std::set<std::string_view> kNeverReady = {"MoveEnableTrigger", "GuidePropertyCompleteTrigger", "ExpMaxTrigger",
                                                "TaskCompleteTrigger"};
// The runtime parameters that find a node.
const std::set<std::string_view> kFinders = {"UINodeFinder", "ComponentFuncCall"};

// One entry of a trigger or command cell: "HighlightUIsCommand:#0,#1" becomes that name with the
// params "#0" and "#1".
struct Entry {
    std::string name;
    std::vector<std::string> params;  // the parameter text split at ","; empty without one
};

// One slot of a row's CommonParam cell: a text, or a runtime parameter (its class name).
struct Slot {
    // Empty for a plain text and also for a runtime parameter of unknown class, so neither can
    // pass as a node finder.
    std::optional<std::string> runtimeClass;
};

// "A:1,2;B" gives A with two params and B with none. Empty pieces are dropped, so a cell holding
// only ";" yields no entries, and text after a second ":" in an entry is ignored.
std::vector<Entry> Entries(std::string_view cell) {
    std::vector<Entry> entries;
    if (cell.empty()) return entries;
    for (std::string_view text : Engine::SplitViews(cell, ';')) {
        if (text.empty()) continue;
        const std::vector<std::string_view> pieces = Engine::SplitViews(text, ':');
        Entry entry{std::string(pieces[0]), {}};
        // "A:" ends up like "A", with no params, so a test for empty params covers both spellings.
        if (pieces.size() > 1 && !pieces[1].empty()) {
            for (std::string_view item : Engine::SplitViews(pieces[1], ',')) entry.params.emplace_back(item);
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

// The whole text must be consumed: "12" gives 12, while "", "12a", "+3" and a number too large for
// int give nothing. "-1" does parse, so callers that need an index test for negatives themselves.
std::optional<int> WholeNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// "x|y|z" with up to three numbers (missing parts read as 0).
bool IsVector(std::string_view text) {
    const std::vector<std::string_view> parts = Engine::SplitViews(text, '|');
    if (parts.size() > 3) return false;
    return std::all_of(parts.begin(), parts.end(), [](std::string_view part) {
        float value = 0.f;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // The empty test comes first because from_chars fails on an empty part: "10||5" passes,
        // "10|x" does not.
        return part.empty() || (error == std::errc() && end == part.data() + part.size());
    });
}

// False both for an unknown enumeration and for an unknown member. RequireMember looks up the
// enumeration first so that the two get different faults.
bool IsEnumMember(std::string_view typeName, std::string_view member) {
    const Engine::EnumNameTable* table = Halvern::GuideEnumTypes::Find(typeName);
    std::int64_t value = 0;
    return table != nullptr && table->FindValue(member, value);
}

// The checks of one row: its common parameters and the entries of its list cells.
class RowCheck {
public:
    // The context and the Registered are kept by reference and the table name as a view, so they
    // must outlive this object. Reading the common parameters here guarantees that the slots exist
    // before Triggers or Commands can run.
    RowCheck(ContentContext& c, const Registered& known, std::string_view table, std::string key, std::string_view commonCell)
        : m_C(c), m_Known(known), m_Table(table), m_Key(std::move(key)) {
        ReadCommonParams(commonCell);
    }

    // Entry names select the parameter rules below. An unknown name is reported, yet its "#n"
    // references are still checked, so one pass shows both mistakes.
    void Triggers(std::string_view column, std::string_view cell, bool isJump) {
        const Place at = PlaceOf(column);
        for (const Entry& entry : Entries(cell)) {
            if (!m_Known.IsTrigger(entry.name)) m_C.Fault(at, "trigger " + entry.name + " is no class the guide can create");
            CheckReferences(at, entry);
            const auto& p = entry.params;
            // In a jump cell such a trigger is accepted; in the row's own trigger cell it is a
            // fault.
            if (!isJump && kNeverReady.contains(entry.name)) m_C.Fault(at, entry.name + " never becomes ready in this game");
            // The scene may be left out, but one that is given must be a SceneEnum member.
            // UICloseTrigger below differs: its panel id is required.
            if (entry.name == "EnterSceneTrigger" && !p.empty() && !IsMember<SceneEnum>(p[0])) {
                m_C.Fault(at, "scene " + p[0] + " is not Home, Gaming or LevelMap");
            } else if (entry.name == "UICloseTrigger" && (p.empty() || !IsMember<UIID>(p[0]))) {
                m_C.Fault(at, "UICloseTrigger needs a panel id");
            } else if (entry.name == "TopPanelTrigger") {
                // A missing name is looked up as an empty string, so it goes through the same
                // fault as a misspelt panel.
                RequirePanel(at, p.empty() ? std::string() : p[0]);
            } else if (entry.name == "PassStageTrigger" && !p.empty() && !WholeNumber(p[0])) {
                m_C.Fault(at, "PassStageTrigger's level " + p[0] + " is no whole number");
            } else if (entry.name == "EventTrigger") {
                RequireMember(at, p, "event");
            } else if (entry.name == "UINodeVisibleTrigger" || entry.name == "UINodeInvisibleTrigger") {
                RequireFinder(at, entry, 0);
            }
        }
    }

    // Parameter positions are counted from 0. Optional ones are guarded by a size test and skipped
    // when absent, while required ones go to helpers that report the absence.
    void Commands(std::string_view column, std::string_view cell) {
        const Place at = PlaceOf(column);
        for (const Entry& entry : Entries(cell)) {
            if (!m_Known.IsCommand(entry.name)) m_C.Fault(at, "command " + entry.name + " is no class the guide can create");
            CheckReferences(at, entry);
            const std::string& name = entry.name;
            const auto& p = entry.params;
            // Words are language keys: entry 1 of the two words panels, entry 0 of the floating words.
            if (name == "CharaWordsCommand" || name == "MyGuideWordsCommand") {
                if (p.size() > 1) m_C.RequireText(at, p[1]);
                // "null" may stand in for the offset in MyGuideWordsCommand only; in
                // CharaWordsCommand the same word is reported as no offset.
                if (p.size() > 3 && !(name == "MyGuideWordsCommand" && p[3] == "null")) RequireVector(at, entry, 3);
                if (name == "MyGuideWordsCommand") {
                    if (p.size() > 2 && p[2] != "null") RequireFinder(at, entry, 2);
                    if (p.size() > 4 && p[4] != "Top" && p[4] != "Bottom") {
                        m_C.Fault(at, "MyGuideWordsCommand's layer " + p[4] + " is not Top or Bottom; the words never show");
                    }
                } else {
                    // Node finders sit on both sides of the offset at entry 3. With five params,
                    // entries 2 and 4 are checked and 5 is skipped as absent.
                    for (std::size_t i : {2, 4, 5}) {
                        if (p.size() > i) RequireFinder(at, entry, i);
                    }
                }
            } else if (name == "FloatWordsCommand") {
                if (!p.empty()) m_C.RequireText(at, p[0]);
            } else if (name == "OpenTopPanelCommand" || name == "OpenPanelCommand") {
                RequireMember(at, p, "panel");
            } else if (name == "HighlightUIsCommand") {
                // The command takes a list of nodes, so every param has to be a finder; an empty
                // list passes.
                for (std::size_t i = 0; i < p.size(); ++i) RequireFinder(at, entry, i);
            } else if (name == "MyButtonHackCommand" || name == "MyButtonClickHackCommand" || name == "ButtonDragCommand" ||
                       name == "FinishStepCommand" || name == "ButtonCommand" || name == "ButtonHackCommand" ||
                       name == "HighlightUICommand" || name == "GuideHandCommand" || name == "ComponentFuncCall") {
                // Entry 0 is required for these commands: RequireFinder reads a missing entry as
                // empty text and reports it.
                RequireFinder(at, entry, 0);
            } else if (name == "GuideEliminateCommand" || name == "GuideBoosterCommand" || name == "GuideLevelCommand" ||
                       name == "GuideChapterCommand") {
                if (p.size() > 1) RequireVector(at, entry, 1);
                if (name == "GuideChapterCommand" && p.size() > 2 && !WholeNumber(p[2])) {
                    m_C.Fault(at, "GuideChapterCommand's chapter " + p[2] + " is no whole number");
                }
            }
            // This test and the next stand outside the chain because both names were already
            // matched by the branch that checks entry 0. As further else-if branches they would
            // never run.
            if (name == "GuideHandCommand" && p.size() > 2) RequireVector(at, entry, 2);
            if (name == "ComponentFuncCall" && p.size() >= 3 && Halvern::GuideNodeOperations::Find(p[1], p[2]) == nullptr) {
                m_C.Fault(at, "operation " + p[2] + " of component " + p[1] + " is not registered");
            }
        }
    }

private:
    // For enumerations fixed in the code. IsEnumMember serves the cells that spell out the
    // enumeration's name themselves.
    template <class E>
    static bool IsMember(std::string_view name) {
        std::int64_t value = 0;
        return Engine::EnumNames<E>().FindValue(name, value);
    }

    [[nodiscard]] Place PlaceOf(std::string_view column) const { return {m_Table, m_Key, column}; }

    // Slots are filled in order, so an entry of the cell may name only a slot before it.
    void ReadCommonParams(std::string_view cell) {
        // An empty cell leaves m_HasCommonParams false, which lets CheckReferences tell a row
        // without common parameters from a number out of range.
        if (cell.empty()) return;
        m_HasCommonParams = true;
        const Place at = PlaceOf("CommonParam");
        const std::vector<std::string_view> texts = Engine::SplitViews(cell, ';');
        // Each pass must add exactly one slot, whichever way it ends, because a slot's position is
        // the n of "#n". An empty piece therefore takes a slot here, although Entries would skip
        // it.
        for (std::size_t index = 0; index < texts.size(); ++index) {
            const std::string_view text = texts[index];
            if (text.find(':') == std::string_view::npos) {
                m_Slots.push_back({});
                continue;
            }
            const std::vector<std::string_view> pieces = Engine::SplitViews(text, ':');
            const std::string name(pieces[0]);
            std::vector<std::string> params;
            if (pieces.size() > 1 && !pieces[1].empty()) {
                for (std::string_view item : Engine::SplitViews(pieces[1], ',')) params.emplace_back(item);
            }
            if (!Registered::IsRuntimeParam(name)) {
                m_C.Fault(at, "runtime parameter " + name + " is no class the guide can create");
                // The unknown class still takes its slot; without it later numbers would shift and
                // correct references would be reported.
                m_Slots.push_back({});
                continue;
            }
            for (const std::string& item : params) {
                if (!item.starts_with('#')) continue;
                const std::optional<int> slot = WholeNumber(std::string_view(item).substr(1));
                // For the parameter at index 2, "#0" and "#1" pass, while "#2" (itself), "#3" and
                // "#x" are faults.
                if (!slot || *slot < 0 || *slot >= static_cast<int>(index)) {
                    m_C.Fault(at, "common parameter " + std::to_string(index) + " names " + item +
                                      ", which is no common parameter before it");
                }
            }
            if (name == "UINodeFinder") {
                RequirePanel(at, params.empty() ? std::string() : params[0]);
            } else if (name == "ComponentFuncCall") {
                CheckComponentCall(at, index, params);
            }
            // Added after the checks, so while they run m_Slots holds exactly the slots before
            // this one.
            m_Slots.push_back({name});
        }
    }

    // Checks a ComponentFuncCall used as a common parameter. The early return protects the reads
    // of params[0] to params[2].
    void CheckComponentCall(const Place& at, std::size_t index, const std::vector<std::string>& params) {
        if (params.size() < 3) {
            m_C.Fault(at, "ComponentFuncCall needs a node finder, a component and an operation");
            return;
        }
        const std::optional<int> finder =
            params[0].starts_with('#') ? WholeNumber(std::string_view(params[0]).substr(1)) : std::nullopt;
        // The range tests must come before the slot is read. Since index equals the current slot
        // count, they keep the access in bounds. Only a UINodeFinder is accepted here, whereas
        // RequireFinder also takes a ComponentFuncCall slot; an empty runtimeClass compares
        // unequal and fails too.
        if (!finder || *finder < 0 || *finder >= static_cast<int>(index) ||
            m_Slots[static_cast<std::size_t>(*finder)].runtimeClass != "UINodeFinder") {
            m_C.Fault(at, "ComponentFuncCall's node " + params[0] + " is no UINodeFinder before it");
        }
        if (Halvern::GuideNodeOperations::Find(params[1], params[2]) == nullptr) {
            m_C.Fault(at, "operation " + params[2] + " of component " + params[1] + " is not registered");
        }
    }

    // Names are compared with the short registry names, so a full asset path in a cell does not
    // match.
    void RequirePanel(const Place& at, const std::string& name) {
        if (!m_Known.panels.contains(name)) m_C.Fault(at, "panel " + name + " is not a panel the registry declares");
    }

    // Items 0 and 1: an enumeration's full name and its member.
    void RequireMember(const Place& at, const std::vector<std::string>& p, std::string_view what) {
        // The tests run from coarse to fine, so a row gets one fault for the first thing that is
        // wrong; the size test also guards p[0] and p[1].
        if (p.size() < 2) {
            m_C.Fault(at, std::string(what) + " id needs an enumeration and a member");
        } else if (Halvern::GuideEnumTypes::Find(p[0]) == nullptr) {
            m_C.Fault(at, "enumeration " + p[0] + " is none the guide knows");
        } else if (!IsEnumMember(p[0], p[1])) {
            m_C.Fault(at, p[1] + " is no member of " + p[0]);
        }
    }

    // Entry i must exist: it is read without a bounds test, so callers compare the param count
    // first.
    void RequireVector(const Place& at, const Entry& entry, std::size_t i) {
        if (!IsVector(entry.params[i])) {
            m_C.Fault(at, entry.name + "'s entry " + std::to_string(i) + " " + entry.params[i] + " is no offset (x|y|z)");
        }
    }

    // Every "#n" of an entry names a slot of the row's common parameters.
    void CheckReferences(const Place& at, const Entry& entry) {
        // Looks at any param that begins with "#", whatever the command uses it for. With two
        // slots "#0" and "#1" pass, while "#2", "#-1" and a bare "#" are faults.
        for (const std::string& item : entry.params) {
            if (!item.starts_with('#')) continue;
            if (!m_HasCommonParams) {
                m_C.Fault(at, entry.name + " names " + item + " but the row has no common parameters");
                continue;
            }
            const std::optional<int> slot = WholeNumber(std::string_view(item).substr(1));
            if (!slot || *slot < 0 || *slot >= static_cast<int>(m_Slots.size())) {
                m_C.Fault(at, entry.name + " names " + item + ", which is no common parameter of the row");
            }
        }
    }

    // Entry i must be a "#n" naming a node finder.
    void RequireFinder(const Place& at, const Entry& entry, std::size_t i) {
        // A missing entry becomes empty text, which has no "#" and is reported below as no node
        // finder.
        const std::string item = i < entry.params.size() ? entry.params[i] : std::string();
        const std::optional<int> slot = item.starts_with('#') ? WholeNumber(std::string_view(item).substr(1)) : std::nullopt;
        if (!slot || *slot < 0 || *slot >= static_cast<int>(m_Slots.size())) {
            if (!item.starts_with('#')) m_C.Fault(at, entry.name + "'s entry " + std::to_string(i) + " is no node finder (\"#n\")");
            return;  // a "#n" out of range is reported by CheckReferences
        }
        const std::optional<std::string>& runtimeClass = m_Slots[static_cast<std::size_t>(*slot)].runtimeClass;
        // A ComponentFuncCall slot counts as a finder as well as a UINodeFinder slot; a text slot
        // has no class and fails.
        if (!runtimeClass || !kFinders.contains(*runtimeClass)) {
            m_C.Fault(at, entry.name + "'s " + item + " is no node finder");
        }
    }

    ContentContext& m_C;
    const Registered& m_Known;
    std::string_view m_Table;
    std::string m_Key;
    bool m_HasCommonParams = false;
    // The index in this vector is the n of "#n".
    std::vector<Slot> m_Slots;
};

}  // namespace

// Rows are checked in table order, guides before steps. Links are tested from both sides: a guide
// needs at least one step, and a step needs an existing guide.
void GuideTableCheck::Check(ContentContext& c) {
    // The shipped configuration (and its fall-back) runs the tutorial.
    const std::string_view configs[] = {Halvern::ProjectPathConfig::S().appConfigPath(),
                                        Halvern::ProjectPathConfig::DEFAULT_APP_CONFIG_PATH};
    for (const std::string_view path : configs) {
        const std::optional<Halvern::ConfigAsset> asset = Halvern::ConfigAsset::Load(path);
        // A configuration that does not load is passed over here; only a loaded one with the guide
        // switched off is a fault.
        if (asset && !Halvern::AppConfig(*asset).isGuideActive()) {
            c.problems().Fault(std::string(path), "m_IsGuideActive is off: the game tracks no guide");
        }
    }
    // Built once for both tables, and declared outside the loops because each RowCheck keeps a
    // reference to it.
    const Registered known;
    for (const Halvern::TDGuide& row : Halvern::TDGuideTable::dataList()) {
        const std::string key = std::to_string(row.Id());
        RowCheck check(c, known, "guide", key, row.CommonParam());
        // Tested on the parsed entries rather than on the cell text, so a cell of bare separators
        // also counts as having no triggers.
        if (Entries(row.Trigger()).empty()) c.Fault({"guide", key, "Trigger"}, "a guide without triggers is taken as finished at once");
        check.Triggers("Trigger", row.Trigger(), false);
        check.Triggers("JumpTrigger", row.JumpTrigger(), true);
        // Zero or a negative id means that no guide is required, so only positive ids are looked
        // up.
        if (row.RequireGuideId() > 0 && !Halvern::TDGuideTable::Find(row.RequireGuideId())) {
            c.Fault({"guide", key, "RequireGuideId"}, "guide " + std::to_string(row.RequireGuideId()) + " is not in guide");
        }
        // Reported against the guide_step table as a whole, since there is no step row to point
        // at.
        if (Halvern::TDGuideStepTable::GetDataAsGuideID(row.Id()).empty()) {
            c.problems().Fault("guide_step", "guide " + key + " has no step");
        }
    }
    // The Id of the step last read for each guide. Steps of different guides may be interleaved,
    // because only steps of the same guide are compared.
    std::map<int, int> lastStepOfGuide;
    for (const Halvern::TDGuideStep& row : Halvern::TDGuideStepTable::dataList()) {
        const std::string key = std::to_string(row.Id());
        if (!Halvern::TDGuideTable::Find(row.GuideID())) {
            c.Fault({"guide_step", key, "GuideID"}, "guide " + std::to_string(row.GuideID()) + " is not in guide");
        }
        // Ids 1, 2, 5 pass for one guide; a following 4 is a fault because 5 >= 4, and so is a
        // repeated 5.
        if (const auto last = lastStepOfGuide.find(row.GuideID()); last != lastStepOfGuide.end() && last->second >= row.Id()) {
            c.Fault({"guide_step", key, "Id"}, "the steps of a guide rise in file order");
        }
        // Updated after a fault too, so the next step is compared with its direct predecessor:
        // after 5 and 4, a 6 is not reported again.
        lastStepOfGuide[row.GuideID()] = row.Id();
        RowCheck check(c, known, "guide_step", key, row.CommonParam());
        if (Entries(row.Trigger()).empty()) c.Fault({"guide_step", key, "Trigger"}, "a step without triggers never starts");
        check.Triggers("Trigger", row.Trigger(), false);
        check.Commands("Command", row.Command());
        // As with RequireGuideId, only positive ids count as a requirement.
        if (row.RequireStepId() > 0) {
            const Halvern::TDGuideStep* required = Halvern::TDGuideStepTable::Find(row.RequireStepId());
            if (!required) {
                c.Fault({"guide_step", key, "RequireStepId"}, "step " + std::to_string(row.RequireStepId()) + " is not in guide_step");
            } else if (required->GuideID() != row.GuideID() || required->Id() >= row.Id()) {
                c.Fault({"guide_step", key, "RequireStepId"},
                        "step " + std::to_string(row.RequireStepId()) + " is no earlier step of guide " + std::to_string(row.GuideID()));
            }
        }
    }
}

}  // namespace Tools
