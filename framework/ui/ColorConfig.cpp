/*
 * Reads colour lists out of JSON text. The loaders form a chain: Load finds the asset, FromAsset
 * takes its text, FromText picks the default field and FromTextField does the parsing, so every
 * list passes through the same checks. ReadColor judges one entry at a time, and GetColor serves
 * the finished list by index.
 */
#include "framework/ui/ColorConfig.h"

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/ui/RichText.h"
#include "framework/core/Log.h"

#include <nlohmann/json.hpp>

#include <string>

namespace Halvern {
namespace {

bool ReadColor(const nlohmann::json& value, Engine::Color& out) {
    if (value.is_string()) {
        const std::string text = value.get<std::string>();
        // The '#' is required here, before the rich-text parser is asked, so text without it is
        // refused whatever else that parser accepts.
        return !text.empty() && text.front() == '#' && Engine::RichText::TryParseColor(text, out);
    }
    if (!value.is_array() || value.size() < 3 || value.size() > 4) return false;
    // Alpha starts at 1, so [1, 0.5, 0] gives (1, 0.5, 0, 1).
    float parts[4] = {0.f, 0.f, 0.f, 1.f};
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (!value[i].is_number()) return false;
        const double part = value[i].get<double>();
        // Both ends are allowed. Values on a 0 to 255 scale are refused, not scaled: 128 fails the
        // whole colour.
        if (!(part >= 0.0 && part <= 1.0)) return false;
        parts[i] = static_cast<float>(part);
    }
    out = Engine::Color(parts[0], parts[1], parts[2], parts[3]);
    return true;
}

}  // namespace

std::shared_ptr<const ColorConfig> ColorConfig::Load(std::string_view resourcePath) {
    // Asked first, so that a missing asset is told once, by this line.
    const std::string path(resourcePath);
    const bool exists = Engine::Resources::FileExists(path + ".txt") || Engine::Resources::FileExists(path + ".bytes");
    auto asset = exists ? Engine::Resources::Load<Engine::TextAsset>(resourcePath) : nullptr;
    if (!asset) {
        Log::e("ColorConfig: no colour asset at {0}", resourcePath);
        return nullptr;
    }
    return FromAsset(asset.get());
}

std::shared_ptr<const ColorConfig> ColorConfig::FromAsset(const Engine::Asset* asset) {
    if (!asset) return nullptr;
    const auto* text = dynamic_cast<const Engine::TextAsset*>(asset);
    if (!text) {
        Log::e("ColorConfig: {0} is not a colour asset", asset->GetPath());
        return nullptr;
    }
    return FromText(text->GetText(), text->GetPath());
}

std::shared_ptr<const ColorConfig> ColorConfig::FromText(std::string_view text, std::string_view sourceName) {
    return FromTextField(text, "colors", sourceName);
}

std::shared_ptr<const ColorConfig> ColorConfig::FromTextField(std::string_view text, std::string_view field,
                                                              std::string_view sourceName) {
    // The last argument turns parse exceptions off; bad JSON comes back as a discarded value,
    // which the test below catches.
    const nlohmann::json root = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    const auto colors = root.is_object() ? root.find(std::string(field)) : root.end();
    // The order matters: colors is dereferenced only after the root is known to be an object and
    // the field was found.
    if (root.is_discarded() || !root.is_object() || colors == root.end() || !colors->is_array()) {
        Log::e("ColorConfig: {0} is not an object with a \"{1}\" list", sourceName, field);
        return nullptr;
    }
    std::vector<Engine::Color> read;
    read.reserve(colors->size());
    for (std::size_t i = 0; i < colors->size(); ++i) {
        Engine::Color color = Engine::Color::White();
        if (!ReadColor((*colors)[i], color)) {
            Log::w("ColorConfig: {0} colour {1} is not a colour; it reads as white", sourceName, static_cast<int>(i));
            // Set again because the failed read had the colour by reference and may have changed
            // it.
            color = Engine::Color::White();
        }
        read.push_back(color);
    }
    return std::make_shared<const ColorConfig>(std::move(read));
}

Engine::Color ColorConfig::GetColor(int index, Engine::Color fallback) const {
    // With three colours, 0 to 2 are valid; -1 and 3 give the fallback.
    if (index < 0 || index >= GetCount()) return fallback;
    return m_Colors[static_cast<std::size_t>(index)];
}

}  // namespace Halvern
