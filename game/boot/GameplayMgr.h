#pragma once

#include "framework/core/OnEvent.h"
#include "framework/core/TComponentSingleton.h"

#include <memory>
#include <string>

namespace Halvern {
class ResLoader;
class SpritesHandler;
}  // namespace Halvern

namespace Fenmark::Game {

class PlayerInfoMgr;

// Turns the booted application into a running game. It first settles whether the install
// is organic (the cash features never show to organic installs), then closes the logo and
// starts the game proper once: resources and music, the save record, the pause, focus and
// quit saves, the play-time clock, and the scene flow in the home scene. When the install
// referrer does not answer within the attribution time-out the game starts as organic and
// a later answer is applied as a change of control. A persistent component for the whole
// process; main thread only (a referrer answer from another thread reaches it as the
// main-thread event SDKEventID::OnAFStatusFetched).
class GameplayMgr : public Halvern::TComponentSingleton<GameplayMgr> {
public:
    static constexpr const char* kAttributionPreference = "AppsFlyerAttr";
    static constexpr float kPlayTimeRecordSeconds = 60.f;
    static constexpr float kDefaultAttributionTimeoutSeconds = 3.f;

    GameplayMgr();
    ~GameplayMgr() override;

    // --- the start
    // The organic gate, once (a second call is refused with a warning).
    void InitGameplay();
    // The gameplay start; runs once, later calls are refused with a warning.
    void StartGameplay();
    [[nodiscard]] bool isGameplayStarted() const { return m_IsGameplayStarted; }

    // --- the attribution
    [[nodiscard]] bool IsOrganic() const { return m_IsOrganic; }
    // The stored "AppsFlyerAttr", trimmed and lower-cased, is "organic".
    [[nodiscard]] static bool IsInstallReferOrganic();
    // Sets the organic flag, the small cash-out ladder's active flag to the opposite, and
    // sends EventID::OnIsControlChanged.
    void SetIsControl(bool state);
    [[nodiscard]] bool isInstallReferInit() const { return m_IsInstallReferInit; }
    // Real seconds the gate waits for the install referrer before starting as organic
    // (process-wide; 0 or less waits for ever).
    static void SetAttributionTimeout(float seconds) { s_AttributionTimeoutSeconds = seconds; }
    [[nodiscard]] static float attributionTimeout() { return s_AttributionTimeoutSeconds; }

    // --- resources and music
    [[nodiscard]] Halvern::ResLoader* GameResLoader() const { return m_Loader.get(); }
    [[nodiscard]] Halvern::SpritesHandler* GameSprHandler() const { return m_SprHandler.get(); }
    void PlayBGM(const std::string& name, float volume);
    [[nodiscard]] bool isPlaying() const { return m_IsPlaying; }
    void SetIsPlaying(bool isPlaying) { m_IsPlaying = isPlaying; }

    // --- the play-time clock
    // Logs the time away since the record's last play time; when isPauseCheck is false, then
    // starts the play-time clock.
    void CheckTimeReward(bool isPauseCheck);
    void StartTimeRecord();
    // Stamps the play time, runs the daily reset, saves a changed record.
    void OnGameTimeRecord(int count);
    [[nodiscard]] int gameplayTimer() const { return m_GameplayTimer; }

    [[nodiscard]] static bool CheckisOnline();
    void PlayOffTimeInter() {}

    // The engine's own pause, focus and quit calls stay visible beside the event handlers.
    using Engine::Behaviour::OnApplicationPause;
    using Engine::Behaviour::OnApplicationFocus;
    using Engine::Behaviour::OnApplicationQuit;

protected:
    void OnDestroy() override;

private:
    void OnAFStatusFetched(int key, const Halvern::EventParam& args);
    void OnAttributionTimeout(int count);
    void OnApplicationPause(int key, const Halvern::EventParam& args);
    void OnApplicationFocus(int key, const Halvern::EventParam& args);
    void OnApplicationQuit(int key, const Halvern::EventParam& args);
    void LoadGameplayRes();
    static void SendControlChanged();
    static void SaveWhenDirty();

    std::unique_ptr<PlayerInfoMgr> m_PlayInfoMgr;    // the save handler, made by the gameplay start
    std::unique_ptr<Halvern::ResLoader> m_Loader;    // "GameplayMgr"
    std::unique_ptr<Halvern::SpritesHandler> m_SprHandler;
    int m_GameplayTimer = -1;                        // the 60-second play-time timer
    int m_AttributionTimer = -1;                     // the referrer's time-out, while it runs
    bool m_IsPlaying = false;                        // nothing in the game sets it
    bool m_IsOrganic = true;
    bool m_IsInstallReferInit = false;              // the attribution is known
    bool m_IsGateStarted = false;                    // InitGameplay ran
    bool m_IsGameplayStarted = false;                // StartGameplay ran
    bool m_IsEventsRegistered = false;               // pause, focus, quit and referrer listeners

    static inline float s_AttributionTimeoutSeconds = kDefaultAttributionTimeoutSeconds;
};

}  // namespace Fenmark::Game
