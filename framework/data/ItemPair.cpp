/*
 * Builds the field table on the first call, which the language makes thread-safe for a local
 * static.
 */
#include "framework/data/ItemPair.h"

namespace Halvern {

const JsonFieldTable<ItemPair>& ItemPair::JsonFields() {
    static const JsonFieldTable<ItemPair> table{
        HALVERN_JSON_FIELD(ItemPair, a),
        HALVERN_JSON_FIELD(ItemPair, b),
    };
    return table;
}

}  // namespace Halvern
