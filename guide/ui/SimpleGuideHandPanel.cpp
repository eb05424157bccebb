/*
 * Puts a guide hand on a position and, when asked, keeps it on a moving node. OnPanelOpen reads
 * the entries in order: a flag telling board from UI positions, the position, a local offset, then
 * optionally a node to follow and a world offset from it. A wrong entry is logged and ends the
 * reading, with the steps before it kept. LateUpdate takes over the placing once a node is set,
 * and OnClose drops the node and its offset.
 */
#include "guide/ui/SimpleGuideHandPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "framework/core/CustomExtensions.h"
#include "framework/core/Log.h"
#include "framework/ui/UIMgr.h"
#include "framework/ui/UIRoot.h"

namespace Fenmark::Game {

namespace {

void LogBadEntry(std::size_t i, const char* what) {
    Halvern::Log::e("SimpleGuideHandPanel open: entry " + std::to_string(i) + " is not " + what +
                    "; the layout stops there.");
}

}  // namespace

void SimpleGuideHandPanel::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<SimpleGuideHandPanel>()
        .Base<Halvern::AbstractPanel>()
        .Field("m_TrsGuide", &SimpleGuideHandPanel::m_TrsGuide);
}

void SimpleGuideHandPanel::OnPanelOpen(const Halvern::EventParam& args) {
    Engine::Transform* hand = m_TrsGuide.Get();
    // The first three entries are required; with fewer the hand stays as it is and nothing is
    // logged.
    if (!hand || args.size() < 3) return;
    bool isBoardPosition = false;
    Engine::Vector3 position;
    Engine::Vector3 localOffset;
    if (!args[0].Is<bool>() || !args[0].TryGet(isBoardPosition)) return LogBadEntry(0, "a flag");
    if (!args[1].TryGet(position)) return LogBadEntry(1, "a position");
    if (isBoardPosition) {
        Engine::Camera* sceneCamera = Engine::Camera::GetMain();
        Halvern::UIMgr* mgr = Halvern::UIMgr::S();
        Halvern::UIRoot* root = mgr ? mgr->uiRoot() : nullptr;
        Engine::Camera* uiCamera = root ? root->uiCamera() : nullptr;
        if (!sceneCamera || !uiCamera) {
            Halvern::Log::e("SimpleGuideHandPanel open: no scene or UI camera to place the hand over the board.");
            return;
        }
        // A board position belongs to the scene camera's view, so both cameras are needed to find
        // the matching place in the UI.
        Halvern::CustomExtensions::ScenePosition2UIPosition(*sceneCamera, *uiCamera, position, *hand);
    } else {
        hand->SetPosition(position);
    }
    if (!args[2].TryGet(localOffset)) return LogBadEntry(2, "an offset");
    // Added in the parent's local units, on top of the place found above: local (10, 20, 0) with
    // an offset of (0, 5, 0) gives (10, 25, 0).
    hand->SetLocalPosition(hand->GetLocalPosition() + localOffset);
    if (args.size() < 4) return;
    const auto follow = args[3].GetShared<Engine::Ref<Engine::Transform>>();
    if (!follow) return LogBadEntry(3, "a node");
    // Once this is set, LateUpdate overwrites the position worked out above, local offset
    // included.
    m_TrsFollow = follow->Get();
    if (args.size() < 5) return;
    if (!args[4].TryGet(m_WorldOffset)) return LogBadEntry(4, "an offset");
}

void SimpleGuideHandPanel::LateUpdate() {
    const Engine::Transform* follow = m_TrsFollow.Get();
    Engine::Transform* hand = m_TrsGuide.Get();
    // The world offset stays zero when the list had no fifth entry, which puts the hand right on
    // the node.
    if (follow && hand) hand->SetPosition(follow->GetPosition() + m_WorldOffset);
}

void SimpleGuideHandPanel::OnClose() {
    // Without this, a later opening with only three entries would have its hand pulled to the node
    // followed before.
    m_TrsFollow = nullptr;
    m_WorldOffset = {};
}

}  // namespace Fenmark::Game
