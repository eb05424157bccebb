#include "engine/ui/UIRenderQuery.h"

#include "engine/ui/UIWalker.h"

namespace Engine {

void UIRenderQuery::Collect(std::vector<UIDrawItem>& out) { UIWalker::CollectDrawItems(out); }

std::vector<UIDrawItem> UIRenderQuery::Collect() {
    std::vector<UIDrawItem> out;
    Collect(out);
    return out;
}

}  // namespace Engine
