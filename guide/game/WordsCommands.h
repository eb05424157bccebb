#pragma once

#include "game/core/UIID.h"
#include "guide/core/AbstractGuideCommand.h"

#include <optional>
#include <string>
#include <string_view>

namespace Fenmark::Game {

// The shared side of the words commands: item 0 is the close flag and the whole list goes
// to the words panel as its open arguments; when the step ends (or loses its triggers) the
// panel plays its hide animation, after which it closes itself. They never end their step.
class WordsPanelCommand : public Halvern::AbstractGuideCommand {
public:
    void SetParam(const Halvern::GuideArgs& args) override;
    [[nodiscard]] bool needClose() const { return m_NeedClose; }

protected:
    WordsPanelCommand(UIID panel, std::string_view invalidParamLog) : m_Panel(panel), m_InvalidParamLog(invalidParamLog) {}
    void OnFinish(bool forceClean) override;

    UIID m_Panel;
    bool m_NeedClose = true;
    std::optional<Halvern::GuideParams> m_Params;  // none until a list was read

private:
    std::string_view m_InvalidParamLog;
};

// The character's words (GuideWordsPanel) on the top layer.
class CharaWordsCommand : public WordsPanelCommand {
public:
    CharaWordsCommand() : WordsPanelCommand(UIID::GuideWordsPanel, "GuideHandCommand Init With Invalid Param.") {}

protected:
    void OnStart() override;
};

// The tip beside a node (MyGuideWordsPanel); item 4, when given, picks the layer: "Top" or
// "Bottom" (anything else opens nothing). Without a list it opens nothing.
class MyGuideWordsCommand : public WordsPanelCommand {
public:
    MyGuideWordsCommand() : WordsPanelCommand(UIID::MyGuideWordsPanel, "MyGuideWordsCommand Init With Invalid Param.") {}

protected:
    void OnStart() override;
};

// Floats the language table's text for the key of item 0 over every panel and ends its step
// at once; without a key the message is empty.
class FloatWordsCommand : public Halvern::AbstractGuideCommand {
public:
    void SetParam(const Halvern::GuideArgs& args) override;
    [[nodiscard]] const std::string& word() const { return m_Word; }

protected:
    void OnStart() override;

private:
    std::string m_Word;
};

}  // namespace Fenmark::Game
