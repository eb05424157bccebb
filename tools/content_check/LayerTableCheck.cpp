/*
 * Walks the rows of loaded data tables and reports each value that has no counterpart in the
 * game's enumerations, in another table or in the names the code asks for. Faults go to the shared
 * ContentContext and the loops carry on after one, so a single run gathers many. Check runs the
 * passes one after another, and they hand nothing to each other but that context. CheckCashout
 * stands apart because TDCashoutTable holds the rows of one file at a time, so it has to be called
 * again after each load.
 */
#include "tools/content_check/LayerTableCheck.h"

#include "cash/country/CountryCodeISO.h"
#include "game/core/SmallCashoutTaskKind.h"
#include "cash/tables/TDCashoutTable.h"
#include "cash/tables/TDStrategyTable.h"
#include "engine/base/EnumNames.h"
#include "engine/base/StringUtil.h"
#include "framework/data/TDConstTable.h"
#include "game/core/GameEnums.h"
#include "game/core/UIID.h"
#include "services/ads/TDAdConfigTable.h"
#include "services/ads/TDAdNativeViewTable.h"
#include "services/ads/TDAdPlacementTable.h"
#include "services/social/TDSocialAdapterTable.h"
#include "tools/content_check/CodeNames.h"
#include "tools/content_check/GuideTableCheck.h"
#include "tools/content_check/ContentContext.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Tools {
namespace {

using namespace Fenmark::Game;
using namespace Halvern;
using Place = ContentContext::Place;

template <class E>
bool IsMember(std::string_view name) {
    // FindValue needs somewhere to put the number; only whether the name was found matters here.
    std::int64_t value = 0;
    return Engine::EnumNames<E>().FindValue(name, value);
}

void CheckAds(ContentContext& c) {
    std::map<std::string, int> interfaces;  // name -> ad type
    // The list has a gap at 6, so a plain range test from 0 to 8 would accept a value that this
    // one reports.
    constexpr std::array kTypes = {0, 1, 2, 3, 4, 5, 7, 8};
    for (const TDAdConfig& row : TDAdConfigTable::dataList()) {
        const Place at{"ad_config", std::string(row.id()), "AdType"};
        if (std::find(kTypes.begin(), kTypes.end(), row.adType()) == kTypes.end()) c.Fault(at, "is no ad type");
        if (row.unitIDAndroid().empty()) c.Fault({"ad_config", std::string(row.id()), "UnitIDAndroid"}, "a unit without its id is never loaded");
        if (row.adInterface().empty()) c.Fault({"ad_config", std::string(row.id()), "AdInterface"}, "names no interface");
        // The first row of an interface fixes its ad type, since emplace leaves an existing entry
        // alone. With rows (A, 1), (A, 1), (A, 7) only the third is reported. The map must be
        // complete before the two loops below that look interfaces up in it.
        const auto [it, isNew] = interfaces.emplace(std::string(row.adInterface()), row.adType());
        if (!isNew && it->second != row.adType()) {
            c.Fault({"ad_config", std::string(row.id()), "AdType"}, "the units of interface " + it->first + " differ in ad type");
        }
    }
    for (const TDAdPlacement& row : TDAdPlacementTable::dataList()) {
        // Only the first interface is required: an empty AdInterface1 is skipped without a fault.
        for (auto [column, name] : {std::pair{"AdInterface0", row.adInterface0()}, std::pair{"AdInterface1", row.adInterface1()}}) {
            if (name.empty()) {
                if (std::string_view(column) == "AdInterface0") c.Fault({"ad_placement", std::string(row.id()), column}, "names no interface");
                continue;
            }
            if (!interfaces.contains(std::string(name))) {
                c.Fault({"ad_placement", std::string(row.id()), column}, "interface " + std::string(name) + " has no unit in ad_config");
            }
        }
    }
    // This is the opposite direction from the loop above: it starts from the placements the code
    // asks for, so a deleted row is noticed although no table mentions it.
    for (const CodeNames::Name& placement : CodeNames::AdPlacements()) {
        if (!TDAdPlacementTable::Find(placement.name)) {
            c.problems().Fault("ad_placement", "placement " + std::string(placement.name) + ", which " +
                                                   std::string(placement.reader) + " asks for, has no row");
        }
    }
    for (const TDAdNativeView& row : TDAdNativeViewTable::dataList()) {
        const auto it = interfaces.find(std::string(row.id()));
        // Types 7 and 8 are the ones accepted for a native view. A row whose id matches no
        // interface is reported with the same words as one of another type.
        if (it == interfaces.end() || (it->second != 7 && it->second != 8)) {
            c.Fault({"ad_native_view", std::string(row.id()), "Id"}, "is no mixed ad interface of ad_config");
        }
        for (auto [column, kind] : {std::pair{"WidthType", row.widthType()}, std::pair{"HeightType", row.heightType()}}) {
            if (kind != "Pixel" && kind != "Ratio") c.Fault({"ad_native_view", std::string(row.id()), column}, "is neither Pixel nor Ratio");
        }
    }
}

void CheckSharing(ContentContext& c) {
    for (const TDSocialAdapter& row : TDSocialAdapterTable::dataList()) {
        if (!row.id().ends_with("_Count")) continue;
        // "_Count" has 6 characters, so an id "Invite_Count" gives the base "Invite". With Param1
        // "3" the rows Invite_0, Invite_1 and Invite_2 must exist.
        const std::string base(row.id().substr(0, row.id().size() - 6));
        // Text that is no number becomes 0 here, which the next test reports, and the loop then
        // runs zero times.
        const int count = std::atoi(std::string(row.param1()).c_str());
        if (count < 1) c.Fault({"social_adapter", std::string(row.id()), "Param1"}, "a count row counts at least one text");
        for (int i = 0; i < count; ++i) {
            if (!TDSocialAdapterTable::Find(base + "_" + std::to_string(i))) {
                c.Fault({"social_adapter", std::string(row.id()), "Param1"}, "text " + base + "_" + std::to_string(i) + " is missing");
            }
        }
    }
}

void CheckConstants(ContentContext& c) {
    for (const Halvern::TDConst& row : Halvern::TDConstTable::dataList()) {
        const Place at{"const", std::to_string(row.id()), "Key"};
        if (!IsMember<ConstType>(row.key())) c.Fault(at, "key " + row.key() + " is no ConstType member");
        // The SOUND_ prefix of the key is what marks a value as a sound name, so a sound stored
        // under any other key is not looked up here.
        if (row.key().starts_with("SOUND_")) c.RequireSound({"const", std::to_string(row.id()), "Value"}, row.value());
    }
}

std::string Lower(std::string_view text) {
    std::string out(text);
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a plain char can hold for bytes outside ASCII.
    for (char& ch : out) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return out;
}

// The caller passes a name already in lower case. Only the enumeration side is lowered here, so
// "BR" would never match while "br" does.
bool IsCountryName(std::string_view lowerName) {
    for (const Engine::EnumEntry& entry : Engine::EnumNames<CountryCodeISO>().Entries()) {
        if (Lower(entry.name) == lowerName) return true;
    }
    return false;
}

void CheckStrategy(ContentContext& c) {
    // An empty table gives the loop below nothing to report, so it needs its own fault.
    if (TDStrategyTable::dataList().empty()) c.problems().Fault("strategy", "no row: the country lookup falls back to strategy 0");
    for (const TDStrategy& row : TDStrategyTable::dataList()) {
        const Place at{"strategy", std::string(row.id()), "Id"};
        // The id is lowered first, so either case is accepted in this table, unlike the postfix of
        // a cash-out file name.
        if (!IsCountryName(Lower(row.id()))) c.Fault(at, "country " + std::string(row.id()) + " is no country code");
        if (row.key().empty()) c.Fault({"strategy", std::string(row.id()), "Key"}, "no strategy id");
        if (row.symbol().empty()) c.Fault({"strategy", std::string(row.id()), "Symbol"}, "no currency symbol");
    }
}

}  // namespace

void LayerTableCheck::CheckCashout(ContentContext& c, const std::string& tableName) {
    if (tableName != "cashout") {
        // Any name other than "cashout" must start with "cashout_": the first 8 characters are cut
        // unseen, so "cashout_br" gives "br", and substr throws on a name shorter than that.
        const std::string postfix = tableName.substr(std::string("cashout_").size());
        if (postfix != "unknown" && !IsCountryName(postfix)) {
            c.problems().Fault(tableName, "postfix " + postfix + " is no country code in lower case");
        }
    }
    std::set<std::string> withdrawIds;
    int position = 0;
    for (const TDCashout& row : TDCashoutTable::dataList()) {
        ++position;
        const std::string key = std::to_string(row.id());
        // The position counts every row, faulty or not, so one gap is reported for all rows behind
        // it: ids 1, 2, 4, 5 give faults for both 4 and 5.
        if (row.id() != position) c.Fault({tableName, key, "Id"}, "tiers are numbered 1, 2, 3 ... in file order");
        if (row.cash() <= 0.f) c.Fault({tableName, key, "Cash"}, "is not above 0");
        if (row.ConditionList().size() != row.ValueNumList().size()) {
            c.Fault({tableName, key, "ValueNum"}, "holds " + std::to_string(row.ValueNumList().size()) + " goals for " +
                                                      std::to_string(row.ConditionList().size()) + " conditions");
        }
        for (const std::string& condition : row.ConditionList()) {
            // "none" is refused by name, even though it may be a member of the enumeration,
            // because a tier's condition has to be a real task.
            if (!IsMember<SmallCashoutTaskKind>(condition) || condition == "none") {
                c.Fault({tableName, key, "Condition"}, "task kind " + condition + " is not sign, star or cash");
            }
        }
        // The empty test comes first, so an empty id never enters the set. The set lives for one
        // call, which lets two countries' files use the same ids.
        if (row.withDrawId().empty() || !withdrawIds.insert(std::string(row.withDrawId())).second) {
            c.Fault({tableName, key, "WithDrawId"}, "each tier has its own withdraw task id");
        }
    }
    if (position == 0) c.problems().Fault(tableName, "no tier");
}

void LayerTableCheck::Check(ContentContext& context) {
    CheckConstants(context);
    GuideTableCheck::Check(context);
    CheckAds(context);
    CheckSharing(context);
    CheckStrategy(context);
}

}  // namespace Tools
