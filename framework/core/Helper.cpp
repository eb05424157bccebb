/*
 * Turns text cells into numbers, lists, vectors and colours, and offers small helpers for text,
 * argument arrays, files, paths and angles. The list and vector readers split the text at the
 * first character of the separator and pass the parts to the single-value converters, so one
 * unreadable number becomes zero without stopping the rest. The functions keep no state between
 * calls and mostly answer bad input with a default value, so a caller that must tell a bad cell
 * from a real zero has to check the text first.
 */
#include "framework/core/Helper.h"

#include "engine/base/Format.h"
#include "engine/base/StringUtil.h"
#include "engine/base/WallClock.h"
#include "framework/core/Log.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <numbers>

namespace Halvern {
namespace {

// At 10,000,000 ticks a second one tick is 100 nanoseconds. The integer division in
// GetCurrentTimeSecond drops the fraction, so 25,000,000 ticks count as 2 seconds.
constexpr std::int64_t kTicksPerSecond = 10000000;

// The parts of s split at the first character of sep, converted one by one.
template <class T, class Convert>
std::vector<T> SplitConvert(std::string_view s, std::string_view sep, Convert convert) {
    std::vector<T> out;
    // Empty text means an empty list, not a list with one default element. An empty separator
    // gives an empty list too, and the check also keeps sep.front() valid.
    if (s.empty() || sep.empty()) return out;
    const std::vector<std::string_view> parts = Engine::SplitViews(s, sep.front());
    out.reserve(parts.size());
    for (std::string_view part : parts) out.push_back(convert(part));
    return out;
}

// The first out.size() parts of s as numbers; missing parts stay as they are.
void ReadFloatParts(std::string_view s, std::string_view sep, std::span<float> out) {
    if (s.empty()) return;
    // With no separator the whole text is a single part, so only the first number can be filled.
    std::vector<std::string_view> parts =
        sep.empty() ? std::vector<std::string_view>{s} : Engine::SplitViews(s, sep.front());
    // Surplus parts are ignored: "1,2,3" read into two floats gives 1 and 2.
    for (size_t i = 0; i < parts.size() && i < out.size(); ++i) out[i] = Helper::String2Float(parts[i]);
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    // Zero is a valid digit, so a negative value has to mark a character that is not one.
    return -1;
}

// The returned view refers either to the caller's path or to buffer, so both must outlive it. A
// copy is made only when there is a backslash to replace.
std::string_view WithSlashes(std::string_view path, std::string& buffer) {
    if (path.find('\\') == std::string_view::npos) return path;
    buffer.assign(path);
    for (char& c : buffer) {
        if (c == '\\') c = '/';
    }
    return buffer;
}

}  // namespace

// --- config cells: numbers and flags

int Helper::String2Int(std::string_view s) {
    std::int32_t value = 0;
    // The parser's verdict decides, so whatever a failed parse leaves in value is never returned.
    return Engine::TryParseInt(s, value) ? value : 0;
}

std::int64_t Helper::String2Int64(std::string_view s) {
    std::int64_t value = 0;
    return Engine::TryParseInt64(s, value) ? value : 0;
}

float Helper::String2Float(std::string_view s) {
    float value = 0.f;
    return Engine::TryParseFloat(s, value) ? value : 0.f;
}

double Helper::String2Double(std::string_view s) {
    double value = 0.0;
    return Engine::TryParseDouble(s, value) ? value : 0.0;
}

bool Helper::String2Bool(std::string_view s) {
    bool value = false;
    return Engine::TryParseBool(s, value) && value;
}

bool Helper::IsConfigStringValid(std::string_view s) {
    // The match is exact and case-sensitive: "nULL" or "-1" with a space beside it counts as a
    // valid cell.
    return !(s.empty() || s == "-1" || s == "null" || s == "Null" || s == "NULL");
}

// --- config cells: lists

std::vector<std::string> Helper::String2ListString(std::string_view s, std::string_view sep) {
    return SplitConvert<std::string>(s, sep, [](std::string_view part) { return std::string(part); });
}

std::vector<int> Helper::String2ListInt(std::string_view s, std::string_view sep) {
    return SplitConvert<int>(s, sep, String2Int);
}

std::vector<float> Helper::String2ListFloat(std::string_view s, std::string_view sep) {
    return SplitConvert<float>(s, sep, String2Float);
}

std::vector<bool> Helper::String2ListBool(std::string_view s, std::string_view sep) {
    return SplitConvert<bool>(s, sep, String2Bool);
}

std::vector<int> Helper::String2IntArray(std::string_view s, std::string_view sep) {
    // Unlike String2ListInt, an empty separator yields one element here, the whole text as a
    // number. Empty text with a separator is not stopped early either but goes to SplitViews.
    if (sep.empty()) return {String2Int(s)};
    std::vector<int> out;
    for (std::string_view part : Engine::SplitViews(s, sep.front())) out.push_back(String2Int(part));
    return out;
}

std::vector<std::string> Helper::String2ObjectArray(std::string_view s, std::string_view sep) {
    return String2ListString(s, sep);
}

// --- config cells: vectors and colours

Engine::Vector2 Helper::String2Vector2(std::string_view s, std::string_view sep) {
    float xy[2] = {0.f, 0.f};
    ReadFloatParts(s, sep, xy);
    return {xy[0], xy[1]};
}

Engine::Vector3 Helper::String2Vector3(std::string_view s, std::string_view sep) {
    float xyz[3] = {0.f, 0.f, 0.f};
    ReadFloatParts(s, sep, xyz);
    return {xyz[0], xyz[1], xyz[2]};
}

Engine::Color Helper::String2Color(std::string_view s, std::string_view sep) {
    if (s.empty()) return Engine::Color::White();
    std::vector<std::string_view> parts =
        sep.empty() ? std::vector<std::string_view>{s} : Engine::SplitViews(s, sep.front());
    // Missing channels stay black and alpha stays opaque: "255,51" gives (1, 0.2, 0, 1). Values
    // above 255 are not clamped and come out above 1.
    float rgba[4] = {0.f, 0.f, 0.f, 1.f};
    for (size_t i = 0; i < parts.size() && i < 4; ++i) rgba[i] = static_cast<float>(String2Int(parts[i])) / 255.f;
    return {rgba[0], rgba[1], rgba[2], rgba[3]};
}

Engine::Color Helper::String2ColorHex(std::string_view s) {
    if (s.empty()) return Engine::Color::White();
    float rgba[4] = {0.f, 0.f, 0.f, 1.f};
    // Two characters make one channel, rounded up so that an odd last digit forms its own: "FF8"
    // has two groups, 255 and 8. More than four groups, that is more than eight characters, are
    // refused.
    const size_t groups = (s.size() + 1) / 2;
    bool isHex = groups <= 4;
    for (size_t g = 0; isHex && g < groups; ++g) {
        int value = 0;
        for (size_t k = 2 * g; k < 2 * g + 2 && k < s.size(); ++k) {
            const int digit = HexDigit(s[k]);
            // One bad character discards the whole colour, channels already read included. A
            // leading "#" is such a character.
            if (digit < 0) {
                isHex = false;
                break;
            }
            value = value * 16 + digit;
        }
        rgba[g] = static_cast<float>(value) / 255.f;
    }
    if (!isHex) {
        Log::e("String2ColorHex: \"{0}\" is not a hex colour (RRGGBB or RRGGBBAA), using white", s);
        return Engine::Color::White();
    }
    return {rgba[0], rgba[1], rgba[2], rgba[3]};
}

// --- clock

std::int64_t Helper::GetCurrentTimeSecond() { return Engine::WallClock::UtcNowTicks() / kTicksPerSecond; }

// --- text

std::string Helper::StringClone(std::string_view s) { return std::string(s); }

bool Helper::StringStartWith(std::string_view text, std::string_view prefix) { return text.starts_with(prefix); }

std::string Helper::ListInt2String(std::span<const int> list, char separator) {
    std::string out;
    // The separator goes between elements only, so an empty list gives empty text and {1, 2} with
    // ',' gives "1,2".
    for (size_t i = 0; i < list.size(); ++i) {
        if (i > 0) out += separator;
        out += std::to_string(list[i]);
    }
    return out;
}

std::string Helper::FormatAmount(std::int64_t n) {
    if (n == 10000) return "10K";
    // The division cuts off instead of rounding, so 12999 shows as "12K". Amounts below 10000,
    // negative ones included, are written in full.
    if (n > 10000) return std::to_string(n / 1000) + "K";
    return std::to_string(n);
}

std::string Helper::SafeFormat(std::string_view format, std::span<const Engine::Value> args) {
    // The engine's formatter already keeps a bad item as written and logs it instead of failing.
    return Engine::FormatValues(format, args);
}

std::string Helper::SafeFormat(std::string_view format, std::string_view argsText) {
    std::vector<Engine::Value> args;
    // The arguments are passed on as pieces of text with no number conversion here; "3;Bob"
    // supplies two of them.
    for (std::string_view part : Engine::SplitViews(argsText, ';')) args.emplace_back(part);
    return SafeFormat(format, args);
}

std::unordered_map<std::string, std::string> Helper::GetUrlParmDict(std::string_view query) {
    std::unordered_map<std::string, std::string> out;
    for (std::string_view part : Engine::SplitViews(query, '&')) {
        if (part.empty()) continue;
        const size_t eq = part.find('=');
        std::string key(part.substr(0, eq));
        // The split is at the first '=' and a repeated key keeps its last value: "a=1&b&a=2&c=x=y"
        // gives a "2", b empty and c "x=y". Percent escapes are left as they are.
        out[std::move(key)] = eq == std::string_view::npos ? std::string() : std::string(part.substr(eq + 1));
    }
    return out;
}

int Helper::GetCharacterCount(std::string_view text) { return static_cast<int>(Engine::Utf8Length(text)); }

std::string Helper::GetFuncName(std::string_view call) {
    // Without a parenthesis find returns npos, so the whole trimmed text is the name.
    return std::string(Engine::Trim(call.substr(0, call.find('('))));
}

std::vector<std::string> Helper::GetFuncParams(std::string_view call) {
    const size_t open = call.find('(');
    if (open == std::string_view::npos) return {};
    // The last ')' closes the list, so parentheses inside an argument survive. If it is missing or
    // stands before the '(', everything after the '(' is taken.
    const size_t close = call.rfind(')');
    std::string_view inner =
        call.substr(open + 1, close == std::string_view::npos || close < open ? std::string_view::npos : close - open - 1);
    // "f( )" has no parameters; without this check the blank would come back as one empty
    // parameter.
    if (Engine::IsNullOrWhiteSpace(inner)) return {};
    std::vector<std::string> params;
    // Each comma splits, nested ones too: "f(a, g(b,c))" gives "a", "g(b" and "c)".
    for (std::string_view part : Engine::SplitViews(inner, ',')) params.emplace_back(Engine::Trim(part));
    return params;
}

// --- argument arrays

std::vector<std::string> Helper::NewStringList(std::span<const std::string> values, int start) {
    // A start outside the list gives an empty result rather than an error; start 1 of three values
    // returns the last two.
    if (start < 0 || static_cast<size_t>(start) >= values.size()) return {};
    return {values.begin() + start, values.end()};
}

std::vector<Engine::Value> Helper::NewArgList(std::span<const Engine::Value> args, int start) {
    if (start < 0 || static_cast<size_t>(start) >= args.size()) return {};
    return {args.begin() + start, args.end()};
}

int Helper::QueryIntArgs(std::span<const Engine::Value> args, int index, int fallback) {
    // The sign is tested first, since the cast would turn a negative index into a huge one. Too
    // few arguments are a normal case and give the fallback without a log line.
    if (index < 0 || static_cast<size_t>(index) >= args.size()) return fallback;
    return args[static_cast<size_t>(index)].Get<int>(fallback);
}

bool Helper::QueryBoolArgs(std::span<const Engine::Value> args, int index, bool fallback) {
    if (index < 0 || static_cast<size_t>(index) >= args.size()) return fallback;
    return args[static_cast<size_t>(index)].Get<bool>(fallback);
}

float Helper::QueryFloatArgs(std::span<const Engine::Value> args, int index, float fallback) {
    if (index < 0 || static_cast<size_t>(index) >= args.size()) return fallback;
    return args[static_cast<size_t>(index)].Get<float>(fallback);
}

// --- files and paths

std::optional<std::vector<std::uint8_t>> Helper::LoadDataFromFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Log::e("LoadDataFromFile: cannot open {0}", path);
        return std::nullopt;
    }
    // Binary mode keeps every byte as stored. An empty file gives an empty vector, which differs
    // from the nullopt of a file that cannot be opened.
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (file.bad()) {
        Log::e("LoadDataFromFile: cannot read {0}", path);
        return std::nullopt;
    }
    return bytes;
}

std::string Helper::GetFileNameFromPath(std::string_view path) {
    std::string buffer;
    std::string_view p = WithSlashes(path, buffer);
    const size_t slash = p.rfind('/');
    std::string_view name = slash == std::string_view::npos ? p : p.substr(slash + 1);
    const size_t dot = name.rfind('.');
    // Only the last extension goes: "ui/icon.tar.png" gives "icon.tar". A dot in first place
    // belongs to the name, so ".config" stays whole.
    if (dot != std::string_view::npos && dot > 0) name = name.substr(0, dot);
    return std::string(name);
}

std::string Helper::GetDirFromPath(std::string_view path) {
    std::string buffer;
    std::string_view p = WithSlashes(path, buffer);
    const size_t slash = p.rfind('/');
    // The trailing slash is not included: "ui/icon.png" gives "ui". A file directly under the
    // root, "/x", gives empty text just like a bare name.
    return slash == std::string_view::npos ? std::string() : std::string(p.substr(0, slash));
}

// --- geometry

float Helper::Distance(const Engine::Vector3& a, const Engine::Vector3& b) { return Engine::Vector3::Distance(a, b); }

bool Helper::IsDistanceLonger(const Engine::Vector3& a, const Engine::Vector3& b, float distance) {
    const Engine::Vector3 d = a - b;
    // Comparing squares spares the square root. The distance must not be negative, since squaring
    // loses its sign, and an exactly equal distance is not longer.
    return Engine::Vector3::Dot(d, d) > distance * distance;
}

float Helper::Angle2Radian(float degrees) { return degrees * std::numbers::pi_v<float> / 180.f; }

float Helper::Radian2Angle(float radians) { return radians * 180.f / std::numbers::pi_v<float>; }

float Helper::Distance2D(const Engine::Vector3& a, const Engine::Vector3& b) {
    return Engine::Vector3::Distance(IgnoreHeight(a), IgnoreHeight(b));
}

float Helper::AngleFit(float degrees) {
    const float fitted = std::fmod(degrees, 360.f);
    // fmod keeps the sign of its input, so negative remainders are lifted by a full turn: -90
    // becomes 270, while 725 becomes 5.
    return fitted < 0.f ? fitted + 360.f : fitted;
}

float Helper::AngleFit2(float degrees) {
    const float fitted = AngleFit(degrees);
    // Moves the upper half turn below zero: 270 becomes -90, while 180 itself stays 180.
    return fitted > 180.f ? fitted - 360.f : fitted;
}

Engine::Vector3 Helper::EulerFit(const Engine::Vector3& degrees) {
    return {AngleFit(degrees.x), AngleFit(degrees.y), AngleFit(degrees.z)};
}

Engine::Vector3 Helper::GetSmoothEulerDest(const Engine::Vector3& from, const Engine::Vector3& dest) {
    // Adds the shortest signed turn to the start angle, so interpolation does not go the long way
    // round. From 350 to 10 the difference -340 fits to 20 and the result is 370; it may thus lie
    // outside 0 to 360 and must not be fitted again before interpolating.
    const auto near = [](float a, float b) { return a + AngleFit2(b - a); };
    return {near(from.x, dest.x), near(from.y, dest.y), near(from.z, dest.z)};
}

}  // namespace Halvern
