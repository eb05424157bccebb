/*
 * Runs one highlight step from a list of node finders. SetParam turns the list into finders, and
 * OnStart resolves them in order, takes over each found node and opens the mask panel with a
 * listener as its argument. Nodes get their sorting order only once the mask reports its own
 * through that listener; from then on a timer repeats the lift. The optional node list doubles as
 * the running flag: reports and timer ticks that arrive while it is empty are ignored.
 */
#include "guide/game/HighlightUIsCommand.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "framework/core/Log.h"
#include "framework/core/Run.h"
#include "framework/ui/EngineUI.h"
#include "framework/ui/UIMgr.h"
#include "guide/core/IUINodeFinder.h"

namespace Fenmark::Game {

// Join was given a raw this, so a command destroyed before OnFinish has run still has to leave
// here.
HighlightUIsCommand::~HighlightUIsCommand() { GuidePointing::Leave(this); }

void HighlightUIsCommand::SetParam(const Halvern::GuideArgs& args) {
    // A cell entry that ends in ":" hands no array: an empty list.
    if (!args || args->empty()) {
        Halvern::Log::w("HighlightUICommand Init With Invalid Param.");
        return;
    }
    for (std::size_t i = 0; i < args->size(); ++i) {
        auto finder = Halvern::GuideArg::As<Halvern::IUINodeFinder>(args, i);
        if (!finder) Halvern::Log::e("HighlightUIsCommand Init: entry {0} is no node finder; the lifting stops there", i);
        // A null finder is kept in its place so that OnStart stops at that index: with finder,
        // non-finder, finder, only the first node is lifted.
        m_Finders.push_back(std::move(finder));
    }
}

void HighlightUIsCommand::OnStart() {
    m_LstCanvas.emplace();
    GuidePointing::Join(this);
    for (const auto& finder : m_Finders) {
        Engine::Transform* node = finder ? finder->FindNode(false) : nullptr;
        // The nodes lifted so far stay lifted until the end; the mask does not open.
        if (!node) return;
        m_LstCanvas->emplace_back().Take(node->GetGameObject());
    }
    // The listener handed to the panel captures this, and the panel may call it after the command
    // is gone; the watch is tested before this is used.
    const Halvern::LifeWatch watch = m_Life.Watch();
    const Halvern::Run<int> listener([this, watch](int order) {
        if (watch) OnSortingOrderUpdate(order);
    });
    if (Halvern::UIMgr* mgr = Halvern::UIMgr::S()) {
        mgr->OpenTopPanel(Halvern::EngineUI::HighlightMaskPanel, nullptr, Halvern::EventParam{Engine::Value::Box(listener)});
    }
}

void HighlightUIsCommand::OnSortingOrderUpdate(int order) {
    if (!m_LstCanvas) return;
    m_PanelOrder = order;
    LiftAll();
    // One chain for all nodes: a new report starts it over instead of adding another.
    m_Timer.Post(kReassertSeconds, [this] { OnTimeReach(); });
}

void HighlightUIsCommand::OnTimeReach() {
    if (!m_LstCanvas) return;
    LiftAll();
    m_Timer.Post(kReassertSeconds, [this] { OnTimeReach(); });
}

void HighlightUIsCommand::LiftAll() const {
    // One above the mask: a reported order of 20 puts the nodes at 21.
    for (const Halvern::GuideLiftedNode& node : *m_LstCanvas) node.Lift(m_PanelOrder + 1);
}

void HighlightUIsCommand::OnFinish(bool forceClean) {
    (void)forceClean;  // the close flag is always on
    m_Timer.Cancel();
    GuidePointing::Leave(this);
    if (m_NeedClose) {
        if (Halvern::UIMgr* mgr = Halvern::UIMgr::Find()) mgr->ClosePanelAsUIID(Halvern::EngineUI::HighlightMaskPanel);
    }
    if (m_LstCanvas) {
        for (Halvern::GuideLiftedNode& node : *m_LstCanvas) node.Restore();
    }
    m_LstCanvas.reset();
}

bool HighlightUIsCommand::GetPointTarget(GuidePointTarget& target) const {
    if (!m_LstCanvas || m_LstCanvas->empty()) return false;
    target.command = ToString();
    target.isBoardPosition = false;
    target.nodes.clear();
    for (const Halvern::GuideLiftedNode& node : *m_LstCanvas) {
        // Nodes without a canvas are skipped, so the position below comes from the first node that
        // still has one.
        if (Engine::Canvas* canvas = node.canvas()) target.nodes.emplace_back(canvas->GetTransform());
    }
    if (target.nodes.empty()) return false;
    target.position = target.nodes.front()->GetPosition();
    return true;
}

}  // namespace Fenmark::Game
