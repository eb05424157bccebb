/*
 * Builds the frame's draw list by letting the UI walker gather the items, then passing each item
 * that has a material to the installed hole reader, which can fill in its hole. With no reader
 * installed, the items stay as the walker left them.
 */
#include "engine/ui/UIRenderQuery.h"

#include "engine/platform/Screen.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIWalker.h"

namespace Engine {
namespace {

// Constant-initialised, so a reader installed during static start-up is never overwritten.
constinit UIRenderQuery::HoleReader s_HoleReader = nullptr;

}  // namespace

void UIRenderQuery::Collect(std::vector<UIDrawItem>& out) {
    UIWalker::CollectDrawItems(out);
    if (!s_HoleReader) return;
    const Vector2 screen{static_cast<float>(Screen::GetWidth()), static_cast<float>(Screen::GetHeight())};
    for (UIDrawItem& item : out) {
        // The reader's result is not checked, so what it leaves in item.hole is what the renderer
        // gets.
        if (const Material* material = item.graphic->GetMaterial().get()) s_HoleReader(*material, screen, item.hole);
    }
}

std::vector<UIDrawItem> UIRenderQuery::Collect() {
    std::vector<UIDrawItem> out;
    Collect(out);
    return out;
}

void UIRenderQuery::SetHoleReader(HoleReader reader) { s_HoleReader = reader; }

}  // namespace Engine
