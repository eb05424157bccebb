/*
 * Shows guide texts, either in a words panel or as a floating message. For the panel commands
 * SetParam stores the argument list, OnStart opens the panel with it, and OnFinish looks the panel
 * up again by its id to hide it, so no panel pointer is held between the calls.
 */
#include "guide/game/WordsCommands.h"

#include "framework/core/Helper.h"
#include "framework/core/Log.h"
#include "framework/data/TDLanguageTable.h"
#include "framework/ui/AbstractAnimPanel.h"
#include "framework/ui/FloatMessage.h"
#include "framework/ui/UIMgr.h"

namespace Fenmark::Game {

namespace {

// Item 0 as text; an object there is a broken cell, logged, and the command keeps its defaults.
std::optional<std::string_view> ReadText0(const Halvern::AbstractGuideCommand& command, const Halvern::GuideArgs& args) {
    const auto text = Halvern::GuideArg::Text(args, 0);
    if (!text) Halvern::Log::e("{0}: item 0 is no text; the command keeps its defaults", command.ToString());
    return text;
}

}  // namespace

// --- words panels

void WordsPanelCommand::SetParam(const Halvern::GuideArgs& args) {
    if (Halvern::GuideArg::Count(args) == 0) {
        Halvern::Log::w(m_InvalidParamLog);
        return;
    }
    const auto flag = ReadText0(*this, args);
    // Returning before m_Params is set matters: after a broken item 0, MyGuideWordsCommand opens
    // nothing, while CharaWordsCommand opens its panel with empty arguments.
    if (!flag) return;
    m_NeedClose = Halvern::Helper::String2Bool(*flag);
    m_Params = *args;
}

void WordsPanelCommand::OnFinish(bool forceClean) {
    // A forced clean hides the panel even when the close flag is off.
    if (!m_NeedClose && !forceClean) return;
    Halvern::UIMgr* mgr = Halvern::UIMgr::Find();
    // A panel that is not found, or is not an AbstractAnimPanel, gives null and nothing is hidden.
    if (auto* panel = mgr ? dynamic_cast<Halvern::AbstractAnimPanel*>(mgr->FindPanel(m_Panel)) : nullptr) panel->HideSelfWithAnim();
}

void CharaWordsCommand::OnStart() {
    if (Halvern::UIMgr* mgr = Halvern::UIMgr::S()) mgr->OpenTopPanel(m_Panel, nullptr, m_Params.value_or(Halvern::GuideParams{}));
}

void MyGuideWordsCommand::OnStart() {
    if (!m_Params) return;
    Halvern::UIMgr* mgr = Halvern::UIMgr::S();
    if (!mgr) return;
    // Item 4 is the fifth entry, so a list of four or fewer uses the top layer.
    const std::string_view layer = m_Params->size() >= 5 ? Halvern::GuideArg::TextOr(m_Params, 4) : "Top";
    if (layer == "Top") {
        mgr->OpenTopPanel(m_Panel, nullptr, *m_Params);
    } else if (layer == "Bottom") {
        mgr->OpenBottomPanel(m_Panel, nullptr, *m_Params);
    }
}

// --- floating message

void FloatWordsCommand::SetParam(const Halvern::GuideArgs& args) {
    if (Halvern::GuideArg::Count(args) == 0) {
        Halvern::Log::w("Init With Invalid Param.");
        return;
    }
    // A non-text item leaves m_Word as it was.
    if (const auto key = ReadText0(*this, args)) m_Word = std::string(*key);
}

void FloatWordsCommand::OnStart() {
    Halvern::FloatMessage::S().ShowMsg(Halvern::TDLanguageTable::Get(m_Word));
    FinishStep();
}

}  // namespace Fenmark::Game
