/*
 * Gives typed access to the loose list a panel is opened with, and holds the two placement helpers
 * the guide's panels share. The readers check the index and the kind of an entry, and report a
 * failure through Fail before returning an empty result, so callers just test the result and stop.
 * The helpers are static and work on the nodes passed in, without touching the list.
 */
#include "guide/ui/GuidePanelArgs.h"

#include "framework/core/Helper.h"
#include "framework/core/Log.h"
#include "framework/data/TDLanguageTable.h"
#include "guide/core/IRuntimeParam.h"
#include "guide/core/IUINodeFinder.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

#include <memory>

namespace Fenmark::Game {

bool GuidePanelArgs::IsNullText(std::size_t i) const {
    // A missing entry and one of another kind both end as null here, and neither is logged, since
    // this is a question and not a read.
    const std::string* text = i < m_Args.size() ? m_Args[i].AsString() : nullptr;
    return text && *text == "null";
}

std::optional<std::string> GuidePanelArgs::Text(std::size_t i) const {
    const std::string* text = i < m_Args.size() ? m_Args[i].AsString() : nullptr;
    if (!text) {
        Fail(i, "is not a text");
        return std::nullopt;
    }
    return *text;
}

std::optional<std::string> GuidePanelArgs::Words(std::size_t i) const {
    std::optional<std::string> key = Text(i);
    // Text has already logged the failure.
    if (!key) return std::nullopt;
    return Halvern::TDLanguageTable::Get(*key);
}

Engine::Transform* GuidePanelArgs::Node(std::size_t i) const {
    // Held in a local so that the shared parameter outlives the use of the raw finder pointer
    // below.
    const auto param = i < m_Args.size() ? m_Args[i].GetShared<Halvern::IRuntimeParam>() : nullptr;
    auto* finder = dynamic_cast<Halvern::IUINodeFinder*>(param.get());
    if (!finder) {
        Fail(i, "is not a node finder");
        return nullptr;
    }
    Engine::Transform* node = finder->FindNode(false);
    if (!node) Fail(i, "finds no node");
    return node;
}

std::optional<Engine::Vector3> GuidePanelArgs::Offset(std::size_t i) const {
    std::optional<std::string> text = Text(i);
    if (!text) return std::nullopt;
    return Halvern::Helper::String2Vector3(*text, "|");
}

Engine::Vector3 GuidePanelArgs::PlaceAtFullSize(Engine::Transform& panelRoot, Engine::Transform& node,
                                                Engine::Vector3 world) {
    const Engine::Vector3 scale = panelRoot.GetLocalScale();
    // With the root at scale 0.5, a direct child put 100 units from it would get local 200 and
    // drift out to 200 as the panel grows; at scale 1 it gets 100. The old scale is put back
    // afterwards so that the opening animation goes on undisturbed.
    panelRoot.SetLocalScale({1.f, 1.f, 1.f});
    node.SetPosition(world);
    const Engine::Vector3 local = node.GetLocalPosition();
    panelRoot.SetLocalScale(scale);
    return local;
}

void GuidePanelArgs::Bob(Engine::Transform& node, Engine::Vector3 placed, Engine::Vector3 by) {
    // Comes before the zero test, so a zero move still stops a running bob. The node is not moved
    // to its start here; callers place it first.
    Engine::Tweens::Kill(&node);
    if (by == Engine::Vector3{}) return;
    Engine::TransformTweens::LocalMove(&node, placed + by, 1.f)
        .SetLoops(-1, Engine::LoopType::kRestart)
        .SetEase(Engine::Ease::kLinear);
}

void GuidePanelArgs::Fail(std::size_t i, std::string_view what) const {
    Halvern::Log::e(std::string(m_Panel) + " open: entry " + std::to_string(i) + " " + std::string(what) +
                    "; the layout stops there.");
}

}  // namespace Fenmark::Game
