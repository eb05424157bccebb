/*
 * Measures text from fixed tables of glyph widths, without opening a font file. GetAdvanceUnits
 * picks the regular or bold table, turns the code point into an index and returns font units,
 * which GetAdvance scales by size over units per em. Line height and ascent scale the same way
 * from constants. There is no mutable state, and the font name and the italic flag do not affect
 * the results.
 */
#include "engine/ui/DejaVuSansMetrics.h"

#include <array>
#include <cstdint>

namespace Engine {
namespace {

// Advances in font units for U+0020..U+007E and U+00A0..U+00FF, read from DejaVuSans.ttf
// and DejaVuSans-Bold.ttf (hmtx through the Unicode cmap). The soft hyphen (U+00AD) is not
// drawn inside a line, so it takes no room.
constexpr std::array<std::uint16_t, 95> kRegularAscii = {
    651, 821, 942, 1716, 1303, 1946, 1597, 563, 799, 799, 1024, 1716, 651, 739, 651, 690,
    1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 690, 690, 1716, 1716, 1716, 1087,
    2048, 1401, 1405, 1430, 1577, 1294, 1178, 1587, 1540, 604, 604, 1343, 1141, 1767, 1532, 1612,
    1235, 1612, 1423, 1300, 1251, 1499, 1401, 2025, 1403, 1251, 1403, 799, 690, 799, 1716, 1024,
    1024, 1255, 1300, 1126, 1300, 1260, 721, 1300, 1298, 569, 569, 1186, 569, 1995, 1298, 1253,
    1300, 1300, 842, 1067, 803, 1298, 1212, 1675, 1212, 1212, 1075, 1303, 690, 1303, 1716,
};
// Indexed by code point minus 0xA0, so the 96 entries end at U+00FF. The 0 at index 13 is the soft
// hyphen, U+00AD.
constexpr std::array<std::uint16_t, 96> kRegularLatin1 = {
    651, 821, 1303, 1303, 1303, 1303, 690, 1024, 1024, 2048, 965, 1253, 1716, 0, 2048, 1024,
    1024, 1716, 821, 821, 1024, 1303, 1303, 651, 1024, 821, 965, 1253, 1985, 1985, 1985, 1087,
    1401, 1401, 1401, 1401, 1401, 1401, 1995, 1430, 1294, 1294, 1294, 1294, 604, 604, 604, 604,
    1587, 1532, 1612, 1612, 1612, 1612, 1612, 1716, 1612, 1499, 1499, 1499, 1499, 1251, 1239, 1290,
    1255, 1255, 1255, 1255, 1255, 1255, 2011, 1126, 1260, 1260, 1260, 1260, 569, 569, 569, 569,
    1253, 1298, 1253, 1253, 1253, 1253, 1253, 1716, 1253, 1298, 1298, 1298, 1298, 1212, 1300, 1212,
};
// Must keep the length and order of kRegularAscii, because one index computation serves both
// weights.
constexpr std::array<std::uint16_t, 95> kBoldAscii = {
    713, 934, 1067, 1716, 1425, 2052, 1786, 627, 936, 936, 1071, 1716, 778, 850, 778, 748,
    1425, 1425, 1425, 1425, 1425, 1425, 1425, 1425, 1425, 1425, 819, 819, 1716, 1716, 1716, 1188,
    2048, 1585, 1561, 1503, 1700, 1399, 1399, 1681, 1714, 762, 762, 1587, 1305, 2038, 1714, 1741,
    1501, 1741, 1577, 1475, 1397, 1663, 1585, 2259, 1579, 1483, 1485, 936, 748, 936, 1716, 1024,
    1024, 1382, 1466, 1214, 1466, 1389, 891, 1466, 1458, 702, 702, 1362, 702, 2134, 1458, 1407,
    1466, 1466, 1010, 1219, 979, 1458, 1335, 1892, 1321, 1335, 1192, 1458, 748, 1458, 1716,
};
// Laid out like kRegularLatin1, including the zero at index 13.
constexpr std::array<std::uint16_t, 96> kBoldLatin1 = {
    713, 934, 1425, 1425, 1303, 1425, 748, 1024, 1024, 2048, 1155, 1323, 1716, 0, 2048, 1024,
    1024, 1716, 897, 897, 1024, 1507, 1303, 778, 1024, 897, 1155, 1323, 2120, 2120, 2120, 1188,
    1585, 1585, 1585, 1585, 1585, 1585, 2222, 1503, 1399, 1399, 1399, 1399, 762, 762, 762, 762,
    1716, 1714, 1741, 1741, 1741, 1741, 1741, 1716, 1741, 1663, 1663, 1663, 1663, 1483, 1511, 1473,
    1382, 1382, 1382, 1382, 1382, 1382, 2146, 1214, 1389, 1389, 1389, 1389, 702, 702, 702, 702,
    1407, 1458, 1407, 1407, 1407, 1407, 1407, 1716, 1407, 1458, 1458, 1458, 1458, 1335, 1466, 1335,
};

}  // namespace

float DejaVuSansMetrics::GetAdvanceUnits(char32_t codePoint, bool isBold) {
    // This test must come first: it removes the values below 0x20 and between the two tables, for
    // which the subtractions below would give indexes outside the arrays.
    if (codePoint < 0x20 || (codePoint >= 0x7F && codePoint < 0xA0)) return 0.f;  // control characters
    // Only 0x20 to 0x7E get here, giving indexes 0 to 94. 'A' (0x41) is index 33: 1401 units
    // regular, 1585 bold.
    if (codePoint <= 0x7E) return (isBold ? kBoldAscii : kRegularAscii)[codePoint - 0x20];
    // The gap 0x7F to 0x9F is already gone, so the index runs from 0 to 95.
    if (codePoint <= 0xFF) return (isBold ? kBoldLatin1 : kRegularLatin1)[codePoint - 0xA0];
    return kOtherAdvanceUnits;
}

float DejaVuSansMetrics::GetAdvance(std::string_view, char32_t codePoint, float size, bool isBold, bool) const {
    // At size 32 a regular 'A' is 1401 * 32 / 2048, about 21.9. A code point outside the tables
    // measures exactly the font size, as its 2048 units equal one em.
    return GetAdvanceUnits(codePoint, isBold) * size / kUnitsPerEm;
}

float DejaVuSansMetrics::GetLineHeight(std::string_view, float size) const {
    // Ascent plus descent is 2384 units, about 1.164 times the font size: 37.25 at size 32, with
    // no extra gap between lines.
    return (kAscentUnits + kDescentUnits) * size / kUnitsPerEm;
}

// The part of the line height above the baseline: about 29.7 of the 37.25 at size 32, leaving
// about 7.5 for the descent.
float DejaVuSansMetrics::GetAscent(std::string_view, float size) const { return kAscentUnits * size / kUnitsPerEm; }

}  // namespace Engine
