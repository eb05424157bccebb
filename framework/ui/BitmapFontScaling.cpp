/*
 * Keeps a process-wide table of bitmap fonts and their line heights, and scales text objects that
 * use one of them. Update compares the text's font size with textSize, the size last handled, and
 * does the look-up and rescale only when they differ. A font therefore has to be registered before
 * its texts can be scaled.
 */
#include "framework/ui/BitmapFontScaling.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"

#include <map>

namespace Halvern {
namespace {

// The transparent std::less<> lets find take a string_view without building a string.
std::map<std::string, float, std::less<>>& BitmapFonts() {
    static std::map<std::string, float, std::less<>> fonts;
    return fonts;
}

}  // namespace

void BitmapFontScaling::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<BitmapFontScaling>()
        .Field("textSize", &BitmapFontScaling::textSize)
        .Field("bitmapFontOriginScale", &BitmapFontScaling::bitmapFontOriginScale)
        .Field("targetText", &BitmapFontScaling::targetText);
}

void BitmapFontScaling::RegisterBitmapFont(std::string fontName, float lineHeight) {
    BitmapFonts()[std::move(fontName)] = lineHeight;
}

void BitmapFontScaling::UnregisterBitmapFont(std::string_view fontName) {
    if (auto it = BitmapFonts().find(fontName); it != BitmapFonts().end()) BitmapFonts().erase(it);
}

bool BitmapFontScaling::TryGetBitmapLineHeight(std::string_view fontName, float& lineHeight) {
    const auto it = BitmapFonts().find(fontName);
    if (it == BitmapFonts().end()) return false;
    lineHeight = it->second;
    return true;
}

void BitmapFontScaling::Update() {
    if (!targetText) targetText = GetGameObject()->GetComponent<Engine::Text>();
    const Engine::Text* text = targetText.Get();
    // The size compare comes first: it settles almost every frame without the font look-up.
    if (!text || text->GetFontSize() == textSize || text->GetFont().empty()) return;
    float lineHeight = 0.f;
    // Leaves textSize untouched, so the look-up repeats each frame and a font registered later is
    // still picked up.
    if (!TryGetBitmapLineHeight(text->GetFont(), lineHeight)) return;  // a dynamic font sizes itself
    textSize = text->GetFontSize();
    bitmapFontOriginScale = lineHeight;
    // Font size 48 over line height 32 gives scale 1.5; a size or line height of 0 or less falls
    // back to 1.
    const float scale = textSize > 0 && bitmapFontOriginScale > 0.f
                            ? static_cast<float>(textSize) / bitmapFontOriginScale
                            : 1.f;
    GetTransform()->SetLocalScale({scale, scale, scale});
}

}  // namespace Halvern
