#pragma once

#include <string>
#include <vector>

namespace Tools {

class ContentContext;

// The references of the tables the framework and the layers above the game read: the
// constants' sounds, the guides (GuideTableCheck), the ads (placements the game asks for, the
// interfaces they name), the sharing texts and the cash-out tables (task kinds with their
// goals, the countries of the strategy table and of each country's cash-out file).
class LayerTableCheck {
public:
    static void Check(ContentContext& context);
    // The live cash-out table, read from the file of that table name ("cashout", "cashout_br"):
    // the caller reads each country's file in turn.
    static void CheckCashout(ContentContext& context, const std::string& tableName);
};

}  // namespace Tools
