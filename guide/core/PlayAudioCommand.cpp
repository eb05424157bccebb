/*
 * Plays one named sound for a guide step and can end the step from the sound's callback. SetParam
 * reads the name and flag, OnStart plays and keeps the returned id, and Stop uses that id to
 * silence the sound.
 */
#include "guide/core/PlayAudioCommand.h"

#include "framework/core/Helper.h"
#include "framework/core/Log.h"
#include "framework/res/AudioMgr.h"

namespace Halvern {

PlayAudioCommand::~PlayAudioCommand() { Stop(); }

void PlayAudioCommand::SetParam(const GuideArgs& args) {
    if (!args) return;
    if (args->empty()) {
        Log::w("PlayAudioCommand Init With Invalid Param.");
        return;
    }
    m_AudioName = std::string(GuideArg::TextOr(args, 0));
    if (const auto flag = GuideArg::Text(args, 1)) m_FinishStep = Helper::String2Bool(*flag);
}

void PlayAudioCommand::OnStart() {
    AudioMgr* audio = AudioMgr::S();
    if (!audio) return;
    // The callback can come after this command is destroyed. The watch, captured by value, tells
    // it so before it touches a member.
    const LifeWatch watch = m_Life.Watch();
    m_AudioID = audio->PlaySound(m_AudioName, false, Run<int>([this, watch](int) {
                                     if (!watch) return;
                                     m_AudioID = -1;
                                     if (m_FinishStep) FinishStep();
                                 }));
}

void PlayAudioCommand::OnFinish(bool forceClean) {
    (void)forceClean;
    if (m_AudioID > 0) Stop();
}

void PlayAudioCommand::Stop() {
    if (m_AudioID >= 0) {
        if (AudioMgr* audio = AudioMgr::Live()) audio->Stop(m_AudioID);
    }
    m_AudioID = -1;
}

}  // namespace Halvern
