#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Halvern {

// A configuration asset as it is stored: one JSON object whose keys are the field names of
// the class it configures ("m_CloudUtl"). Loaded by resource path ("Resources/Config/AppConfig")
// as a built-in text asset (the file Config/AppConfig.txt); this is the one place that knows
// where configuration assets come from. A field that is missing keeps the value the class set; a field of the wrong type
// does too, with a warning naming the asset and the field. Immutable; main thread.
class ConfigAsset {
public:
    // The asset at the resource path; nothing when it is missing or is not a JSON object (the
    // second with an error naming the problem: a broken asset counts as a missing one).
    [[nodiscard]] static std::optional<ConfigAsset> Load(std::string_view resourcePath);
    // An asset from JSON text (tests, tools); nothing, with the error, when it is not an object.
    [[nodiscard]] static std::optional<ConfigAsset> FromText(std::string_view text, std::string_view sourceName);

    // --- fields (true when the field was there and read)
    bool Read(std::string_view field, std::string& out) const;
    bool Read(std::string_view field, bool& out) const;
    bool Read(std::string_view field, int& out) const;
    bool Read(std::string_view field, unsigned& out) const;
    // An enumeration stored as its member name or its number; names[i] is the member of value i.
    bool ReadChoice(std::string_view field, std::initializer_list<std::string_view> names, int& out) const;
    // A nested object (a settings group).
    [[nodiscard]] std::optional<ConfigAsset> Object(std::string_view field) const;

    [[nodiscard]] const std::string& GetSourceName() const;

private:
    struct Data;
    explicit ConfigAsset(std::shared_ptr<const Data> data) : m_Data(std::move(data)) {}
    void WarnType(std::string_view field, std::string_view expected) const;

    std::shared_ptr<const Data> m_Data;  // shared by the nested objects of one asset
};

}  // namespace Halvern
