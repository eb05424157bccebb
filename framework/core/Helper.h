#pragma once

#include "engine/base/Math.h"
#include "engine/base/TypeName.h"
#include "engine/base/Value.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Halvern {

// Static helpers: the config-cell parsers every table reads its cells with, and small
// text, argument, file and geometry helpers. Stateless; any thread.
//
// A separator is passed as text and only its first character counts. Config cells are
// never "null" here: a missing cell is the empty text and parses like one.
class Helper {
public:
    Helper() = delete;

    // --- config cells: numbers and flags (0 / false when the text does not read)
    [[nodiscard]] static int String2Int(std::string_view s);
    [[nodiscard]] static std::int64_t String2Int64(std::string_view s);
    [[nodiscard]] static float String2Float(std::string_view s);
    [[nodiscard]] static double String2Double(std::string_view s);
    // An integer above 0, or "true" in any letter case.
    [[nodiscard]] static bool String2Bool(std::string_view s);
    // False for "", "-1", "null", "Null" and "NULL": the cell stands for "nothing".
    [[nodiscard]] static bool IsConfigStringValid(std::string_view s);

    // --- config cells: lists (empty for an empty text or separator; empty parts kept)
    [[nodiscard]] static std::vector<std::string> String2ListString(std::string_view s, std::string_view sep);
    [[nodiscard]] static std::vector<int> String2ListInt(std::string_view s, std::string_view sep);
    [[nodiscard]] static std::vector<float> String2ListFloat(std::string_view s, std::string_view sep);
    [[nodiscard]] static std::vector<bool> String2ListBool(std::string_view s, std::string_view sep);
    // No emptiness check: an empty text gives one element 0.
    [[nodiscard]] static std::vector<int> String2IntArray(std::string_view s, std::string_view sep);
    [[nodiscard]] static std::vector<std::string> String2ObjectArray(std::string_view s, std::string_view sep);

    // --- config cells: vectors and colours (missing parts 0; zero vector / white for an empty text)
    [[nodiscard]] static Engine::Vector2 String2Vector2(std::string_view s, std::string_view sep = ",");
    [[nodiscard]] static Engine::Vector3 String2Vector3(std::string_view s, std::string_view sep = ",");
    // Channels 0..255 for red, green, blue and alpha; a missing alpha is opaque.
    [[nodiscard]] static Engine::Color String2Color(std::string_view s, std::string_view sep);
    // "RRGGBB" or "RRGGBBAA" without prefix; malformed text logs an error and gives white.
    [[nodiscard]] static Engine::Color String2ColorHex(std::string_view s);

    // --- clock
    // UTC seconds since 0001-01-01 00:00 (not since 1970), from the engine's wall clock.
    [[nodiscard]] static std::int64_t GetCurrentTimeSecond();

    // --- text
    [[nodiscard]] static std::string StringClone(std::string_view s);
    [[nodiscard]] static bool StringStartWith(std::string_view text, std::string_view prefix);
    [[nodiscard]] static std::string ListInt2String(std::span<const int> list, char separator);
    // 10000 reads "10K", more reads whole thousands with "K", less the plain number.
    [[nodiscard]] static std::string FormatAmount(std::int64_t n);
    // Composite format that never fails: an item that does not fit stays as written and is logged.
    [[nodiscard]] static std::string SafeFormat(std::string_view format, std::span<const Engine::Value> args);
    // The arguments are the parts of argsText split at ";".
    [[nodiscard]] static std::string SafeFormat(std::string_view format, std::string_view argsText);
    // "a=1&b=2" gives {a: 1, b: 2}; the value is everything after the first "="; a later key wins.
    [[nodiscard]] static std::unordered_map<std::string, std::string> GetUrlParmDict(std::string_view query);
    // Characters (code points) of UTF-8 text.
    [[nodiscard]] static int GetCharacterCount(std::string_view text);
    template <class T>
    [[nodiscard]] static std::string GetClassName(const T& obj) { return Engine::TypeNameOf(obj); }
    // "Open(a, b )" gives "Open" and {"a", "b"}; a text without "(" is all name and has no parameters.
    [[nodiscard]] static std::string GetFuncName(std::string_view call);
    [[nodiscard]] static std::vector<std::string> GetFuncParams(std::string_view call);

    // --- argument arrays
    // Copies from start to the end; empty when start lies outside.
    [[nodiscard]] static std::vector<std::string> NewStringList(std::span<const std::string> values, int start);
    [[nodiscard]] static std::vector<Engine::Value> NewArgList(std::span<const Engine::Value> args, int start);
    // Element index read as a number or flag; fallback when the index is outside or the value does not read.
    [[nodiscard]] static int QueryIntArgs(std::span<const Engine::Value> args, int index, int fallback = 0);
    [[nodiscard]] static bool QueryBoolArgs(std::span<const Engine::Value> args, int index, bool fallback = false);
    [[nodiscard]] static float QueryFloatArgs(std::span<const Engine::Value> args, int index, float fallback = 0.f);

    // --- files and paths ("\\" counts as "/")
    // The file's bytes; a read error is logged and gives nothing.
    [[nodiscard]] static std::optional<std::vector<std::uint8_t>> LoadDataFromFile(const std::string& path);
    // File name without folder and last extension.
    [[nodiscard]] static std::string GetFileNameFromPath(std::string_view path);
    // The folder part without the last "/"; empty when there is none.
    [[nodiscard]] static std::string GetDirFromPath(std::string_view path);

    // --- geometry
    [[nodiscard]] static float Distance(const Engine::Vector3& a, const Engine::Vector3& b);
    // True when a and b lie more than distance apart.
    [[nodiscard]] static bool IsDistanceLonger(const Engine::Vector3& a, const Engine::Vector3& b, float distance);
    [[nodiscard]] static float Angle2Radian(float degrees);
    [[nodiscard]] static float Radian2Angle(float radians);
    // Distance on the ground plane (x and z; the height y is left out).
    [[nodiscard]] static float Distance2D(const Engine::Vector3& a, const Engine::Vector3& b);
    // The opposite direction.
    [[nodiscard]] static Engine::Vector3 BackDir(const Engine::Vector3& dir) { return dir * -1.f; }
    // The vector on the ground plane (height 0).
    [[nodiscard]] static Engine::Vector3 IgnoreHeight(const Engine::Vector3& v) { return {v.x, 0.f, v.z}; }
    // An angle in degrees brought into [0, 360).
    [[nodiscard]] static float AngleFit(float degrees);
    // An angle in degrees brought into (-180, 180].
    [[nodiscard]] static float AngleFit2(float degrees);
    // Each Euler angle brought into [0, 360).
    [[nodiscard]] static Engine::Vector3 EulerFit(const Engine::Vector3& degrees);
    // The Euler angles of `dest` moved by whole turns to lie within half a turn of `from`,
    // so that a tween from `from` takes the short way round.
    [[nodiscard]] static Engine::Vector3 GetSmoothEulerDest(const Engine::Vector3& from, const Engine::Vector3& dest);

    // --- scene objects (null objects do nothing, or give false/null/empty)
    static void SetLocalPosition(Engine::Transform* transform, const Engine::Vector3& position);
    // Re-parents keeping the local position, rotation and scale.
    static void SetParent(Engine::Transform* child, Engine::Transform* parent);
    // Local position zero, no rotation, scale one.
    static void ResetTransform(Engine::Transform* transform);
    // Destroys every child (at the end of the frame, as every destroy).
    static void DestroyChildren(Engine::Transform* transform);
    // True when `node` lies anywhere under `parent` (not for the parent itself).
    [[nodiscard]] static bool IsMyChild(const Engine::Transform* parent, const Engine::Transform* node);
    // The first descendant of that name, depth first; null when none.
    [[nodiscard]] static Engine::Transform* FindChildRecursively(const Engine::Transform* transform, std::string_view name);
    // Every descendant of that name, depth first in child order.
    [[nodiscard]] static std::vector<Engine::Transform*> FindChildrenRecursively(const Engine::Transform* transform,
                                                                                std::string_view name);
    // True when the layer is in the layer mask.
    [[nodiscard]] static bool PassLayer(int layer, int layerMask);
    static void SetLayerRecursively(Engine::GameObject* object, int layer);
    // The object and its descendants on layer `from` move to layer `to`; others keep theirs.
    static void SwitchLayerRecursively(Engine::GameObject* object, int from, int to);
    // Every renderer of the object and its descendants draws with that shader (its own copy
    // of the material, so shared materials are left alone).
    static void SetShaderRecursively(Engine::GameObject* object, const std::string& shaderName);
    // Every active collider of the object and its descendants on or off.
    static void SetCollider(Engine::GameObject* object, bool enabled);
};

}  // namespace Halvern
