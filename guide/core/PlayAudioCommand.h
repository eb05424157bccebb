#pragma once

#include "framework/core/LifeToken.h"
#include "guide/core/AbstractGuideCommand.h"

#include <string>

namespace Halvern {

// Plays a sound (item 0) when its step starts; with the flag of item 1 set, the step ends
// when the sound does (also with the player's sound switched off, after the clip's length).
class PlayAudioCommand : public AbstractGuideCommand {
public:
    ~PlayAudioCommand() override;
    void SetParam(const GuideArgs& args) override;

protected:
    void OnStart() override;
    void OnFinish(bool forceClean) override;

private:
    void Stop();

    std::string m_AudioName;
    bool m_FinishStep = false;
    int m_AudioID = -1;  // the playing unit, -1 when none
    LifeToken m_Life;
};

}  // namespace Halvern
