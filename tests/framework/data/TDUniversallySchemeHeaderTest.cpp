#include "framework/data/TDUniversallySchemeHeader.h"

#include <gtest/gtest.h>

#include <string_view>

namespace Halvern {
namespace {

using FieldType = DataStreamReader::FieldType;

// A table header as the reader gives it: names from line 2, types from line 1.
TEST(TDUniversallySchemeHeaderTest, TypeNumbersComeByColumnNameAndZeroForAnUnknownName) {
    DataStreamReader reader(std::string_view("x\tx\tx\tx\tx\nint\tstring\tfloat\tbool\tlong\nid\tname\tspeed\tboss\tid\n"));
    const TDUniversallySchemeHeader header("monster", reader.GetSchemeName(), reader.fieldTypes());
    EXPECT_EQ(header.GetTableName(), "monster");
    ASSERT_EQ(header.GetFieldTypes().size(), 5u);
    struct Case {
        std::string_view name;
        int number;
    };
    const Case cases[] = {
        {"id", 1},     // Int; the second "id" column (type Unkown) does not replace it
        {"name", 3},   // String
        {"speed", 2},  // Float
        {"boss", 6},   // Bool
        {"hp", 0},     // no such column
        {"", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(header.GetFieldTypeIndex(c.name), c.number);
    }
    EXPECT_EQ(TDUniversallySchemeHeader().GetFieldTypeIndex("id"), 0) << "an empty schema knows no column";
}

}  // namespace
}  // namespace Halvern
