/*
 * Reads typed fields out of a JSON text resource. Load() fetches the text and FromText() parses
 * it, giving an object only when the text is valid JSON with an object at the top. The readers
 * then share one rule: an absent field returns false silently, a field of the wrong type or range
 * returns false with a warning, and in both cases the caller's variable stays as it was. Callers
 * can therefore set their defaults first and ignore the result.
 */
#include "framework/data/ConfigAsset.h"

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "framework/core/Log.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <limits>

namespace Halvern {

// Defined here and not in the header, so that code using ConfigAsset need not include the JSON
// library.
struct ConfigAsset::Data {
    std::string sourceName;
    nlohmann::json object;
};

namespace {

// Stored as text assets: the engine's ".json" resources are templates, which these are not.
constexpr std::string_view kFileSuffix = ".txt";

}  // namespace

std::optional<ConfigAsset> ConfigAsset::Load(std::string_view resourcePath) {
    // Asked first, so a missing asset is told once, by the caller's fallback line.
    if (!Engine::Resources::FileExists(std::string(resourcePath) + std::string(kFileSuffix))) return std::nullopt;
    // Only the existence check adds the suffix; Load takes the bare path.
    auto asset = Engine::Resources::Load<Engine::TextAsset>(resourcePath);
    if (!asset) return std::nullopt;
    return FromText(asset->GetText(), resourcePath);
}

std::optional<ConfigAsset> ConfigAsset::FromText(std::string_view text, std::string_view sourceName) {
    auto data = std::make_shared<Data>();
    data->sourceName = std::string(sourceName);
    // The last argument turns exceptions off, so malformed text comes back as a discarded value,
    // which must be tested before anything else is done with it.
    data->object = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (data->object.is_discarded()) {
        Log::e("ConfigAsset: {0} is not valid JSON", sourceName);
        return std::nullopt;
    }
    // A text such as [1] is valid JSON but has no fields. If it were let through, each lookup
    // would find nothing and the defaults would stay without a word.
    if (!data->object.is_object()) {
        Log::e("ConfigAsset: {0} does not hold a JSON object", sourceName);
        return std::nullopt;
    }
    return ConfigAsset(std::move(data));
}

const std::string& ConfigAsset::GetSourceName() const { return m_Data->sourceName; }

void ConfigAsset::WarnType(std::string_view field, std::string_view expected) const {
    Log::w("ConfigAsset: {0} field {1} is not {2}; the default stays", m_Data->sourceName, field, expected);
}

namespace {

// One field of a JSON object: absent leaves out alone; a value that fails fits() warns.
template <class T, class Fits>
bool ReadField(const nlohmann::json& object, std::string_view field, T& out, Fits&& fits,
               const std::function<void()>& warn) {
    auto it = object.find(field);
    if (it == object.end()) return false;
    // The check comes before get<T>(), which throws on a value of the wrong type. A JSON null
    // counts as present, so it warns too.
    if (!fits(*it)) {
        warn();
        return false;
    }
    out = it->get<T>();
    return true;
}

}  // namespace

bool ConfigAsset::Read(std::string_view field, std::string& out) const {
    return ReadField(m_Data->object, field, out, [](const nlohmann::json& v) { return v.is_string(); },
                     [&] { WarnType(field, "a text"); });
}

bool ConfigAsset::Read(std::string_view field, bool& out) const {
    return ReadField(m_Data->object, field, out, [](const nlohmann::json& v) { return v.is_boolean(); },
                     [&] { WarnType(field, "true or false"); });
}

bool ConfigAsset::Read(std::string_view field, int& out) const {
    // Compared in 64 bits before narrowing, so 3000000000 is refused instead of wrapping to a
    // negative int. A number written as 5.0 is a floating-point value in JSON terms here and is
    // refused as well.
    auto fits = [](const nlohmann::json& v) {
        return v.is_number_integer() && v.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
               v.get<std::int64_t>() <= std::numeric_limits<int>::max();
    };
    return ReadField(m_Data->object, field, out, fits, [&] { WarnType(field, "a whole number"); });
}

bool ConfigAsset::Read(std::string_view field, unsigned& out) const {
    // The parser stores whole numbers from 0 up as unsigned, so 8080 fits, while -1 fails the type
    // test before any conversion could turn it into a large number.
    auto fits = [](const nlohmann::json& v) {
        return v.is_number_unsigned() && v.get<std::uint64_t>() <= std::numeric_limits<unsigned>::max();
    };
    return ReadField(m_Data->object, field, out, fits, [&] { WarnType(field, "a whole number from 0"); });
}

// Accepts either the position or the exact, case-sensitive name. With the names {"kLocal",
// "kRemote"}, both 1 and "kRemote" set out to 1, while 2 or "remote" falls through to the warning.
bool ConfigAsset::ReadChoice(std::string_view field, std::initializer_list<std::string_view> names, int& out) const {
    auto it = m_Data->object.find(field);
    if (it == m_Data->object.end()) return false;
    const int count = static_cast<int>(names.size());
    if (it->is_number_integer()) {
        const std::int64_t value = it->get<std::int64_t>();
        if (value >= 0 && value < count) {
            out = static_cast<int>(value);
            return true;
        }
    } else if (it->is_string()) {
        const std::string text = it->get<std::string>();
        int index = 0;
        for (std::string_view name : names) {
            if (name == text) {
                out = index;
                return true;
            }
            ++index;
        }
    }
    // Lists the accepted names, so the warning reads "... is not one of kLocal kRemote; the
    // default stays".
    std::string expected = "one of";
    for (std::string_view name : names) {
        expected += ' ';
        expected += name;
    }
    WarnType(field, expected);
    return false;
}

std::optional<ConfigAsset> ConfigAsset::Object(std::string_view field) const {
    auto it = m_Data->object.find(field);
    if (it == m_Data->object.end()) return std::nullopt;
    if (!it->is_object()) {
        WarnType(field, "an object");
        return std::nullopt;
    }
    auto data = std::make_shared<Data>();
    // The field name is added to the source, so a warning about a nested field shows which object
    // it sits in, such as "<source>.m_DebugSetting".
    data->sourceName = m_Data->sourceName + "." + std::string(field);
    // Copies the nested part, so the returned object doesn't depend on its parent staying alive.
    data->object = *it;
    return ConfigAsset(std::move(data));
}

}  // namespace Halvern
