#pragma once

#include "engine/base/Math.h"
#include "engine/effects/CameraShaker.h"
#include "engine/scene/Ref.h"
#include "framework/core/TComponentSingleton.h"

namespace Engine {
class Camera;
class ComponentRegistry;
class Transform;
}  // namespace Engine

namespace Fenmark::Game {

// The battle scene's camera rig: keeps the gameplay and effect cameras framed on screens taller
// than 16:9, gives hits their one-off camera shakes (which add up), and carries a follow mode, a
// sustained shake and a zoom. Lives on the rig object of the battle scene; main thread only.
class GameCamMgr : public Halvern::TComponentSingleton<GameCamMgr> {
public:
    // The designed frame: 16:9 portrait (height over width).
    static constexpr float kDesignRatio = 1.778f;

    static void RegisterComponent(Engine::ComponentRegistry& registry);
    void OnSingletonInit() override;

    // --- framing (when the battle scene has loaded)
    void AdjustCamSize();
    // Tweens the gameplay camera's size to the base size times sizeRate.
    void SmoothCam(float sizeRate, float duration);

    // --- shakes
    // A one-off shake with fadeTime as fade in and out and the shaker's default influences.
    void ShakeExtraOnce(float magn, float rough, float fadeTime);
    // A sustained shake (kept after it fades), or the kept one with new values fading in again.
    void StartShakeCam(float magn, float rough, float fadeInTime);
    void StopShakeCam(float fadeOutTime);
    // The sustained shake goes once inactive, and is forgotten.
    void CleanCam();

    // --- follow
    void SetFollowState(bool isOpen) { m_OpenFollow = isOpen; }
    void SetTargeter(Engine::Transform* target);
    void AddCamTarget(Engine::Transform* target);
    // The rig back to where it stood when the manager was made.
    void ResetCam();

    // --- properties
    [[nodiscard]] Engine::Vector3 camPosition() const;
    void SetCamPosition(Engine::Vector3 position);
    [[nodiscard]] Engine::Camera* gameplayCamera() const { return m_Cam.Get(); }
    [[nodiscard]] Engine::Camera* effCamera() const { return m_EffCam.Get(); }
    [[nodiscard]] Engine::CameraShaker* shaker() const { return m_Shaker.Get(); }
    [[nodiscard]] const Engine::CameraShaker::Shake& shakeInstance() const { return m_ShakeInstance; }
    [[nodiscard]] float baseSize() const { return m_BaseSize; }
    [[nodiscard]] float ScreenHeight() const { return m_ScreenHeight; }
    [[nodiscard]] float ScreenWidth() const { return m_ScreenWidth; }

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::Camera> m_Cam;      // gameplay camera, orthographic (set in the scene)
    Engine::Ref<Engine::Camera> m_EffCam;   // draws the effects, sized with m_Cam (set in the scene)
    Engine::Vector3 m_Offset{0.f, 0.5f, -2.f};  // follow offset from the target
    Engine::Ref<Engine::Transform> m_TrsCamTarget;
    float m_SmoothSpeed = 100.f;            // follow speed factor
    Engine::Vector3 m_ShakeCamParams{2.f, 15.f, 0.1f};  // not read
    bool m_OpenFollow = false;
    Engine::Ref<Engine::CameraShaker> m_Shaker;  // among the rig's children
    Engine::CameraShaker::Shake m_ShakeInstance;  // the sustained shake, or none
    Engine::Vector3 m_OriginPos;
    Engine::Vector3 m_OriginRotate;
    float m_BaseSize = 0.f;                 // m_Cam's size when the manager was made
    float m_ScreenHeight = 0.f;             // never set
    float m_ScreenWidth = 0.f;              // never set
    float m_HeightRatio = 1.f;              // not read
    float m_WidthRatio = 1.f;               // not read
    Engine::Vector3 m_TopDistance{0.f, 0.687f, 0.f};     // not read
    Engine::Vector3 m_BottomDistance{0.f, 1.38f, 0.f};   // not read
};

}  // namespace Fenmark::Game
