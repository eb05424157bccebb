/*
 * Tests an arbitrary-size signed integer: parsing, printing, arithmetic, comparison, narrowing,
 * bit operations and hashing. Expected results come from three sources: tables of decimal text
 * computed elsewhere, the compiler's own 64-bit and 128-bit arithmetic, and identities that must
 * hold for any operands. Many checks compare printed text, so they rely on ToString, which the
 * round-trip test covers on its own. Random tests use fixed seeds, so a failure can be reproduced.
 */
#include "framework/core/BigInteger.h"

#include "engine/base/Exceptions.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <random>
#include <string>
#include <unordered_set>

using Halvern::BigInteger;

namespace {

using Int128 = __int128;

// Decimal text of a 128-bit integer, written independently of the class under test.
std::string Text(Int128 value) {
    // Zero needs its own return, because the digit loop below would produce an empty string for
    // it.
    if (value == 0) return "0";
    const bool negative = value < 0;
    // The magnitude is formed in unsigned arithmetic, where negation wraps; negating the smallest
    // signed value directly would overflow.
    unsigned __int128 mag = negative ? static_cast<unsigned __int128>(0) - static_cast<unsigned __int128>(value)
                                     : static_cast<unsigned __int128>(value);
    std::string reversed;
    while (mag != 0) {
        // Digits come out lowest first, which is why the minus sign is appended last and the whole
        // string is reversed on return.
        reversed.push_back(static_cast<char>('0' + static_cast<int>(mag % 10)));
        mag /= 10;
    }
    if (negative) reversed.push_back('-');
    return std::string(reversed.rbegin(), reversed.rend());
}

// Goes through decimal text, so the random tests exercise the parser as well as the operators.
BigInteger Big(Int128 value) { return BigInteger(Text(value)); }

// Expected results computed outside this program with exact integers
// (quotients truncated toward zero, remainders with the dividend's sign).
struct ArithmeticCase {
    // Operands and results are kept as text because most of them do not fit any built-in integer
    // type.
    const char* a;
    const char* b;
    const char* sum;
    const char* difference;
    const char* product;
    const char* quotient;
    const char* remainder;
};

// Besides plain large values, the rows include a dividend smaller than its divisor (quotient 0,
// remainder equal to the dividend), equal operands, and divisions without remainder such as 2^128
// - 1 by 2^64 + 1, which gives 2^64 - 1.
const ArithmeticCase kArithmeticCases[] = {
    {"3837133186183997629857502332867556610853", "9411182357825018979369549378195800467183", "13248315544009016609227051711063357078036", "-5574049171641021349512047045328243856330", "36111960146439742354815291192901713472076512290501060547500494159902717528137099", "0", "3837133186183997629857502332867556610853"},
    {"-3387809165077944920717609510501006500685", "55981793108515372737445", "-3387809165077944864735816401985633763240", "-3387809165077944976699402619016379238130", "-189655631770525715728780158879785667254354200472665768717649825", "-60516267467728295", "-8845221720911373994410"},
    {"673771337957093162128529094440518353148410799368389604817623", "-15153722629028055890572320606847037", "673771337957093162128529079286795724120354908796068997970586", "673771337957093162128529109594240982176466689940710211664660", "-10210143970790912536936747396400334854067327262224349022270706502248005295087395140535442933051", "-44462430417357332840631360", "7182246666858379454853255579537303"},
    {"-527966747448205456065978644177988118679777928", "-399876694425457662027508221793621814365441818", "-927843441873663118093486865971609933045219746", "-128090053022747794038470422384366304314336110", "211121597736148832002007171930433577936180523584213674410167728769017826009259197844593104", "1", "-128090053022747794038470422384366304314336110"},
    {"682239732820726038021614620631688627297035636718705350376354057460938406543314210484213316", "377525165", "682239732820726038021614620631688627297035636718705350376354057460938406543314210861738481", "682239732820726038021614620631688627297035636718705350376354057460938406543314210106688151", "257562667702700512923906333220390653248936882763109295987215877641360252985101776959897362018097140", "1807137102557722312422841059169363258995027885674072483026009822314595654950085805", "187430491"},
    {"30218341595487973293528498117703712172373043088747", "22663780918855175352", "30218341595487973293528498117726375953291898264099", "30218341595487973293528498117681048391454187913395", "684861873651267984939142457702272142609831110221051840928476382963944", "1333331878898801343181003401308", "13478148202276928331"},
    {"1000000000000000000000000000000", "1000000000000000000000000000", "1001000000000000000000000000000", "999000000000000000000000000000", "1000000000000000000000000000000000000000000000000000000000", "1000", "0"},
    {"18446744073709551616", "18446744073709551616", "36893488147419103232", "0", "340282366920938463463374607431768211456", "1", "0"},
    {"-789193171773185754307712345951", "7741946566985831410144817007646", "6952753395212645655837104661695", "-8531139738759017164452529353597", "-6109891366898074998848533810003082522908640377150354564141346", "0", "-789193171773185754307712345951"},
    {"340282366920938463463374607431768211455", "18446744073709551617", "340282366920938463481821351505477763072", "340282366920938463444927863358058659838", "6277101735386680764176071790128604879547283307822093172735", "18446744073709551615", "0"},
    {"-79228162514264337593543950336", "4294967296", "-79228162514264337589248983040", "-79228162514264337597838917632", "-340282366920938463463374607431768211456", "-18446744073709551616", "0"},
    {"67657896556857812791635677238436181503257", "7", "67657896556857812791635677238436181503264", "67657896556857812791635677238436181503250", "473605275898004689541449740669053270522799", "9665413793836830398805096748348025929036", "5"},
};

}  // namespace

TEST(BigIntegerTest, ParsePrintRoundTrips) {
    // The shorter values sit at or next to 2^31, 2^32, 2^63 and 2^64 on both sides of zero, where
    // a fixed-width step in parsing or printing would show an error.
    const char* texts[] = {
        "0",
        "1",
        "-1",
        "4294967295",
        "4294967296",
        "-4294967296",
        "2147483648",
        "-2147483648",
        "9223372036854775807",
        "-9223372036854775808",
        "18446744073709551616",
        "12345678901234567890123",
        "-98765432109876543210987654321098765432109876543210",
        "100000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000",
        "999999999999999999999999999999999999999999999999999999999999999999999999999999999",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        EXPECT_EQ(BigInteger(text).ToString(), text);
    }
}

TEST(BigIntegerTest, ParseNormalisesSignsZerosAndSpaces) {
    struct Case { const char* text; const char* printed; };
    // Whitespace around the number and leading zeros are dropped, and a lone minus sign reads as
    // zero.
    const Case cases[] = {
        {"-0", "0"},
        {"-", "0"},
        {"  42  ", "42"},
        {"\t-17\n", "-17"},
        {"000123", "123"},
        {"-000000000000000000000000000000", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const BigInteger value(c.text);
        EXPECT_EQ(value.ToString(), c.printed);
    }
    // Zero has a single form without a sign; otherwise two zeros could compare as different.
    EXPECT_EQ(BigInteger("-0"), BigInteger());
    EXPECT_FALSE(BigInteger("-0").IsNegative());
}

TEST(BigIntegerTest, ParseRefusesTextThatIsNotDecimal) {
    // Only one leading minus and ASCII digits are accepted: a plus sign is refused, and so is a
    // space between digits, although spaces at the ends are trimmed.
    const char* texts[] = {"12a", "a12", "1 2", "--5", "+5", "1.5", "0x10", "١٢"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        // Written as try and catch, not EXPECT_THROW, because the message is checked too: it must
        // mention "digits".
        try {
            (void)BigInteger(text);
            ADD_FAILURE() << "no error";
        } catch (const Engine::ArgumentOutOfRangeException& e) {
            EXPECT_NE(std::string(e.what()).find("digits"), std::string::npos);
        }
    }
    for (const char* empty : {"", "   "}) {
        SCOPED_TRACE(empty);
        EXPECT_THROW((void)BigInteger(empty), Engine::ArgumentOutOfRangeException);
    }
    // The cast picks the constructor that takes text; null is reported as a bad argument and is
    // never read as a string.
    EXPECT_THROW((void)BigInteger(static_cast<const char*>(nullptr)), Engine::ArgumentException);
}

TEST(BigIntegerTest, ArithmeticOnLargeValues) {
    for (const ArithmeticCase& c : kArithmeticCases) {
        SCOPED_TRACE(testing::Message() << c.a << " , " << c.b);
        const BigInteger a(c.a);
        const BigInteger b(c.b);
        EXPECT_EQ((a + b).ToString(), c.sum);
        EXPECT_EQ((a - b).ToString(), c.difference);
        EXPECT_EQ((a * b).ToString(), c.product);
        EXPECT_EQ((a / b).ToString(), c.quotient);
        EXPECT_EQ((a % b).ToString(), c.remainder);
        // The identities hold whatever the signs.
        EXPECT_EQ(a / b * b + a % b, a);
        EXPECT_EQ(a - b + b, a);
    }
}

TEST(BigIntegerTest, KnownPowers) {
    const BigInteger twoTo64("18446744073709551616");
    EXPECT_EQ((twoTo64 * twoTo64).ToString(), "340282366920938463463374607431768211456");
    const BigInteger tenTo30("1000000000000000000000000000000");
    const BigInteger tenTo27("1000000000000000000000000000");
    EXPECT_EQ(tenTo30 / tenTo27, BigInteger(1000));
    // 10^6 leaves 1 when divided by 7, and 10^30 is (10^6)^5, so the remainder is 1.
    EXPECT_EQ(tenTo30 % 7, BigInteger(1));
    BigInteger power = 1;
    // Multiplies a growing number by a small one 90 times, so a carry lost at any size would spoil
    // the final digits.
    for (int i = 0; i < 90; ++i) power = power * 10;
    EXPECT_EQ(power.ToString(), "1" + std::string(90, '0'));
    EXPECT_EQ(power, BigInteger("1" + std::string(90, '0')));
}

TEST(BigIntegerTest, DivisionTruncatesAndRemainderFollowsTheDividend) {
    struct Case { long long a; long long b; long long quotient; long long remainder; };
    // -7 / 2 gives -3 with remainder -1; rounding down would give -4 and 1 instead. The remainder
    // takes the sign of the dividend, as in C++.
    const Case cases[] = {
        {-7, 2, -3, -1}, {7, -2, -3, 1}, {-7, -2, 3, -1}, {-3, 5, 0, -3}, {-10, 3, -3, -1},
        {10, 3, 3, 1},   {0, 5, 0, 0},   {5, 5, 1, 0},    {4, 5, 0, 4},   {LLONG_MIN, -1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " / " << c.b);
        // This division overflows long long, so its quotient cannot be held in the table; the row
        // is checked here against text and skips the general comparison below.
        if (c.a == LLONG_MIN) {
            // Beyond 64 bits: the quotient is 2^63.
            EXPECT_EQ((BigInteger(c.a) / c.b).ToString(), "9223372036854775808");
            EXPECT_EQ(BigInteger(c.a) % c.b, BigInteger(0));
            continue;
        }
        EXPECT_EQ(BigInteger(c.a) / c.b, BigInteger(c.quotient));
        EXPECT_EQ(BigInteger(c.a) % c.b, BigInteger(c.remainder));
    }
}

TEST(BigIntegerTest, DivisionByZeroThrows) {
    // Zero divided by zero must throw as well, and the divisor parsed from "-0" must be recognised
    // as zero.
    const BigInteger values[] = {BigInteger(0), BigInteger(5), BigInteger("-123456789012345678901234567890")};
    for (const BigInteger& value : values) {
        SCOPED_TRACE(value.ToString());
        EXPECT_THROW((void)(value / 0), Engine::DivideByZeroException);
        EXPECT_THROW((void)(value % BigInteger("-0")), Engine::DivideByZeroException);
    }
}

TEST(BigIntegerTest, LongDivisionCorrectionSteps) {
    // Dividends and divisors whose quotient estimate is one too large, so the
    // divisor must be added back (found by searching with exact integers).
    struct Case { const char* u; const char* v; const char* quotient; const char* remainder; };
    const Case cases[] = {
        {"170141183539697394264398385393875025921", "79228162514264337604281368576", "2147483648",
         "79228162509652651585853980673"},
        {"730750818325169092378974359217321234523182071808", "39614081238685424735947325439",
         "18446744073709551615", "36893488156009037823"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.u);
        const BigInteger u(c.u);
        const BigInteger v(c.v);
        EXPECT_EQ((u / v).ToString(), c.quotient);
        EXPECT_EQ((u % v).ToString(), c.remainder);
        // Unary minus binds tighter than / and %, so only the dividend is negated. With truncating
        // division, both the quotient and the remainder then just change sign.
        EXPECT_EQ((-u / v).ToString(), std::string("-") + c.quotient);
        EXPECT_EQ((-u % v).ToString(), std::string("-") + c.remainder);
    }
}

TEST(BigIntegerTest, RandomValuesAgreeWith128BitArithmetic) {
    std::mt19937_64 rng(12345);
    // Joins two 64-bit draws, keeps the lowest bits and lets a further draw choose the sign. With
    // bits = 8 the mask is 255, so the values run from -255 to 255.
    auto next = [&rng](int bits) {
        const Int128 raw = (static_cast<Int128>(rng()) << 64) | static_cast<Int128>(rng());
        const Int128 mask = (static_cast<Int128>(1) << bits) - 1;
        const Int128 value = raw & mask;
        return (rng() & 1) ? -value : value;
    };
    // The sizes lie on and around 32 and 64 bits. The largest is 120, so sums and differences stay
    // below 2^121 in magnitude and fit the 128-bit reference.
    const int bitSizes[] = {1, 8, 31, 32, 33, 63, 64, 65, 96, 120};
    for (int i = 0; i < 4000; ++i) {
        const int bitsA = bitSizes[rng() % 10];
        const int bitsB = bitSizes[rng() % 10];
        const Int128 a = next(bitsA);
        const Int128 b = next(bitsB);
        const BigInteger bigA = Big(a);
        const BigInteger bigB = Big(b);
        SCOPED_TRACE(testing::Message() << Text(a) << " , " << Text(b));
        ASSERT_EQ((bigA + bigB).ToString(), Text(a + b));
        ASSERT_EQ((bigA - bigB).ToString(), Text(a - b));
        // The product is compared only when the reference can hold it: 63 + 63 bits stays below
        // 2^126, while 120 + 120 would overflow Int128.
        if (bitsA + bitsB <= 126) {
            ASSERT_EQ((bigA * bigB).ToString(), Text(a * b));
        }
        // Small sizes produce zero often, and dividing the built-in reference by zero is
        // undefined.
        if (b != 0) {
            ASSERT_EQ((bigA / bigB).ToString(), Text(a / b));
            ASSERT_EQ((bigA % bigB).ToString(), Text(a % b));
        }
        ASSERT_EQ(bigA < bigB, a < b);
        ASSERT_EQ(bigA > bigB, a > b);
        ASSERT_EQ(bigA <= bigB, a <= b);
        ASSERT_EQ(bigA == bigB, a == b);
        // CompareTo must return exactly -1, 0 or 1, not just a value with the right sign.
        ASSERT_EQ(bigA.CompareTo(bigB), a < b ? -1 : (a > b ? 1 : 0));
    }
}

TEST(BigIntegerTest, ComparisonsAcrossSignsAndSizes) {
    EXPECT_TRUE(BigInteger(5) > BigInteger(-5));
    EXPECT_TRUE(BigInteger(-5) < BigInteger(3));
    EXPECT_TRUE(BigInteger("100") == BigInteger("100"));
    EXPECT_FALSE(BigInteger("100") != BigInteger("100"));
    EXPECT_TRUE(BigInteger("100").Equals(BigInteger(100)));
    // Values listed in ascending order; every pair must compare accordingly.
    const BigInteger ordered[] = {
        BigInteger("-340282366920938463463374607431768211456"),
        BigInteger("-18446744073709551616"),
        BigInteger("-4294967296"),
        BigInteger("-2147483649"),
        BigInteger("-2147483648"),
        BigInteger(-1),
        BigInteger(0),
        BigInteger(1),
        BigInteger("2147483647"),
        BigInteger("2147483648"),
        BigInteger("4294967295"),
        BigInteger("4294967296"),
        BigInteger("18446744073709551615"),
        BigInteger("1" + std::string(40, '0')),
    };
    const int n = static_cast<int>(std::size(ordered));
    // Compares all 14 * 14 pairs by index. This works only while the list is strictly ascending: a
    // duplicate would break the rule that equal values mean equal indexes.
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            SCOPED_TRACE(testing::Message() << ordered[i] << " vs " << ordered[j]);
            EXPECT_EQ(ordered[i] < ordered[j], i < j);
            EXPECT_EQ(ordered[i] >= ordered[j], i >= j);
            EXPECT_EQ(ordered[i] == ordered[j], i == j);
        }
    }
    // Comparisons with plain integers convert them.
    EXPECT_TRUE(BigInteger("10000") > 9999);
    // The plain integer is on the left here, so the conversion has to work for either operand.
    EXPECT_TRUE(-3 < BigInteger(2));
}

TEST(BigIntegerTest, IntegerConstructionAndNarrowing) {
    EXPECT_EQ(BigInteger(INT_MIN).ToString(), "-2147483648");
    EXPECT_EQ(BigInteger(UINT32_MAX).ToString(), "4294967295");
    EXPECT_EQ(BigInteger(INT64_MIN).ToString(), "-9223372036854775808");
    EXPECT_EQ(BigInteger(UINT64_MAX).ToString(), "18446744073709551615");
    EXPECT_EQ(BigInteger(static_cast<short>(-12)).ToString(), "-12");
    EXPECT_EQ(static_cast<std::int64_t>(BigInteger("-9223372036854775808")), INT64_MIN);
    // The value is 2^64 + 1, so keeping the low 64 bits leaves 1.
    EXPECT_EQ(static_cast<std::int64_t>(BigInteger("18446744073709551617")), 1);  // low bits kept
    // 4294967295 is 32 one bits, which read as a signed 32-bit number is -1.
    EXPECT_EQ(static_cast<std::int32_t>(BigInteger("4294967295")), -1);
    // 70000 does not fit 16 bits; dropping 65536 leaves 4464.
    EXPECT_EQ(static_cast<std::int16_t>(BigInteger(70000)), static_cast<std::int16_t>(70000 - 65536));
    EXPECT_EQ(static_cast<std::int64_t>(BigInteger(-5)), -5);
}

TEST(BigIntegerTest, UnaryIncrementAndAbs) {
    // Starts at 2^32 - 1, so the increment carries past 32 bits and the decrement has to borrow
    // back. The postfix form returns the old value.
    BigInteger value("4294967295");
    EXPECT_EQ((value++).ToString(), "4294967295");
    EXPECT_EQ(value.ToString(), "4294967296");
    EXPECT_EQ((--value).ToString(), "4294967295");
    EXPECT_EQ((-value).ToString(), "-4294967295");
    EXPECT_EQ(-BigInteger(0), BigInteger(0));
    // The result is 2^31, which a signed 32-bit integer cannot hold although its negative can.
    EXPECT_EQ(-BigInteger("-2147483648"), BigInteger("2147483648"));
    EXPECT_EQ(BigInteger::Abs(BigInteger("-18446744073709551616")).ToString(), "18446744073709551616");
    EXPECT_EQ(BigInteger::Abs(BigInteger(7)), BigInteger(7));
    BigInteger counter = -1;
    // Stepping from -1 to 0 must drop the sign as well, so that the result counts as zero.
    ++counter;
    EXPECT_TRUE(counter.IsZero());
    // The value is 4294967295 again at this point. The steps give 4294967296, 8589934592,
    // 8589934590, 2863311530 and finally 530.
    value += 1;
    value *= 2;
    value -= 2;
    value /= 3;
    value %= 1000;
    EXPECT_EQ(value, BigInteger((8589934592LL - 2) / 3 % 1000));
}

TEST(BigIntegerTest, TextInOtherRadixes) {
    struct Case { const char* value; int radix; const char* text; };
    // Digits above 9 are lower-case letters, and a negative value is written as a minus sign and
    // its magnitude, not in two's complement: -255 in radix 2 is "-11111111".
    const Case cases[] = {
        {"255", 16, "ff"},
        {"-255", 2, "-11111111"},
        {"35", 36, "z"},
        {"18446744073709551616", 16, "10000000000000000"},
        {"0", 2, "0"},
        {"123456789012345678901234567890", 10, "123456789012345678901234567890"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(BigInteger(c.value).ToString(c.radix), c.text);
    }
    // Radixes 2 and 36 work above, so 1 and 37 are the first values refused on either side.
    for (int radix : {-2, 0, 1, 37}) {
        SCOPED_TRACE(radix);
        EXPECT_THROW((void)BigInteger(10).ToString(radix), Engine::ArgumentOutOfRangeException);
    }
}

TEST(BigIntegerTest, BitsInTwosComplement) {
    struct Case { long long a; long long b; };
    // Negative numbers act as if their sign bit went on without end. For -12 and 10, AND gives 0
    // while OR and XOR both give -2, the same as the built-in operators on long long.
    const Case cases[] = {{12, 10}, {-12, 10}, {-1, 0x7FFFFFFF}, {INT64_MIN, -2}, {0x123456789ALL, -0x55555555LL}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " , " << c.b);
        EXPECT_EQ(BigInteger(c.a) & BigInteger(c.b), BigInteger(c.a & c.b));
        EXPECT_EQ(BigInteger(c.a) | BigInteger(c.b), BigInteger(c.a | c.b));
        EXPECT_EQ(BigInteger(c.a) ^ BigInteger(c.b), BigInteger(c.a ^ c.b));
        EXPECT_EQ(~BigInteger(c.a), BigInteger(~c.a));
    }
    struct ShiftCase { const char* value; int count; const char* shifted; };
    // A negative count shifts the other way. Shifting out all bits leaves 0 for a positive number
    // but -1 for a negative one, since rounding goes downward: -7 shifted right by one is -4, not
    // -3.
    const ShiftCase shifts[] = {
        {"1", 64, "18446744073709551616"},
        {"-3", 33, "-25769803776"},
        {"18446744073709551616", -64, "1"},
        {"-7", -1, "-4"},        // rounds toward minus infinity
        {"-1", -200, "-1"},
        {"12345", -200, "0"},
        {"5", 0, "5"},
        {"2147483648", 1, "4294967296"},
    };
    for (const ShiftCase& s : shifts) {
        SCOPED_TRACE(testing::Message() << s.value << " << " << s.count);
        EXPECT_EQ((BigInteger(s.value) << s.count).ToString(), s.shifted);
        // Runs the same case through the other operator with the count negated, so both operators
        // are tested in both directions.
        EXPECT_EQ((BigInteger(s.value) >> -s.count).ToString(), s.shifted);
    }
}

TEST(BigIntegerTest, EqualValuesHashAlike) {
    const BigInteger a("123456789012345678901234567890");
    // Reaches the same number by addition instead of parsing; the hash must depend on the value
    // and not on how it was produced, or the set lookup below would miss it.
    const BigInteger b = BigInteger("123456789012345678901234567889") + 1;
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    std::unordered_set<BigInteger> set{a};
    EXPECT_EQ(set.count(b), 1u);
}

TEST(BigIntegerTest, DivisionIdentitiesHoldForLongRandomValues) {
    std::mt19937 rng(777);
    auto randomText = [&rng](int maxDigits) {
        // Between 1 and maxDigits random digits, to which up to 29 nines and 29 zeros may be
        // added. The text can start with zeros or be a negative zero, so the parser's clean-up is
        // used too.
        const int length = 1 + static_cast<int>(rng() % static_cast<unsigned>(maxDigits));
        std::string text = (rng() & 1) ? "-" : "";
        for (int i = 0; i < length; ++i) text.push_back(static_cast<char>('0' + rng() % 10));
        // Runs of nines and zeros stress the quotient estimate.
        if (rng() % 4 == 0) text += std::string(rng() % 30, '9');
        if (rng() % 4 == 0) text += std::string(rng() % 30, '0');
        return text;
    };
    for (int i = 0; i < 1500; ++i) {
        const BigInteger a(randomText(200));
        const BigInteger b(randomText(90));
        // Random text can spell zero, which is not a valid divisor.
        if (b.IsZero()) continue;
        SCOPED_TRACE(testing::Message() << a << " , " << b);
        const BigInteger q = a / b;
        const BigInteger r = a % b;
        // No outside reference exists for numbers this long. This identity, a remainder smaller
        // than the divisor and a remainder with the dividend's sign together allow only one
        // quotient and remainder.
        ASSERT_EQ(q * b + r, a);
        ASSERT_LT(BigInteger::Abs(r), BigInteger::Abs(b));
        // A zero remainder is let through because zero is never negative, even when the dividend
        // is.
        ASSERT_TRUE(r.IsZero() || r.IsNegative() == a.IsNegative());
        // The product is an exact multiple of b, so dividing must return a with nothing lost to
        // truncation.
        ASSERT_EQ(a * b / b, a);
        ASSERT_EQ(BigInteger(a.ToString()), a);
    }
}
