/*
 * Drives the battle camera rig and its two cameras. OnSingletonInit records the rig's starting
 * pose and the gameplay camera's size, and ResetCam, AdjustCamSize and SmoothCam all work from
 * those records, so it has to run before them. One-off shakes are left to the shaker, while the
 * sustained one is held in m_ShakeInstance from StartShakeCam until CleanCam or destruction.
 * Following happens in LateUpdate, and only with both a live target and the follow switch on.
 */
#include "game/battle/GameCamMgr.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/base/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/tween/RenderTweens.h"

namespace Fenmark::Game {

void GameCamMgr::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<GameCamMgr>()
        .Field("m_Cam", &GameCamMgr::m_Cam)
        .Field("m_EffCam", &GameCamMgr::m_EffCam)
        .Field("m_Offset", &GameCamMgr::m_Offset)
        .Field("m_SmoothSpeed", &GameCamMgr::m_SmoothSpeed)
        .Field("m_ShakeCamParams", &GameCamMgr::m_ShakeCamParams)
        .Field("m_OpenFollow", &GameCamMgr::m_OpenFollow)
        .Field("m_HeightRatio", &GameCamMgr::m_HeightRatio)
        .Field("m_WidthRatio", &GameCamMgr::m_WidthRatio)
        .Field("m_TopDistance", &GameCamMgr::m_TopDistance)
        .Field("m_BottomDistance", &GameCamMgr::m_BottomDistance);
}

void GameCamMgr::OnSingletonInit() {
    Engine::Transform* rig = GetTransform();
    m_OriginPos = rig->GetPosition();
    m_OriginRotate = rig->GetEulerAngles();
    m_Shaker = GetGameObject()->GetComponentInChildren<Engine::CameraShaker>(true);
    if (const Engine::Camera* cam = m_Cam.Get()) m_BaseSize = cam->GetOrthographicSize();
    Engine::Log::i("InitCameraMgr");
}

// Orthographic size measures height, so a taller screen would show less width; scaling by ratio
// over design ratio keeps the width. At 1080x2400 the ratio is 2.222, and a base size of 5 becomes
// about 6.25. Starting from m_BaseSize keeps repeated calls from adding up.
void GameCamMgr::AdjustCamSize() {
    const float h = static_cast<float>(Engine::Screen::GetHeight());
    const float w = static_cast<float>(Engine::Screen::GetWidth());
    if (w <= 0.f) return;  // the screen keeps a positive size; nothing to divide by otherwise
    const float ratio = h / w;
    if (ratio <= kDesignRatio) return;
    const float size = ratio / kDesignRatio * m_BaseSize;
    if (Engine::Camera* cam = m_Cam.Get()) cam->SetOrthographicSize(size);
    if (Engine::Camera* effCam = m_EffCam.Get()) effCam->SetOrthographicSize(size);
}

void GameCamMgr::SmoothCam(float sizeRate, float duration) {
    Engine::Camera* cam = m_Cam.Get();
    if (!cam) return;
    Engine::RenderTweens::OrthographicSize(cam, m_BaseSize * sizeRate, duration);
}

void GameCamMgr::ShakeExtraOnce(float magn, float rough, float fadeTime) {
    Engine::CameraShaker* shaker = m_Shaker.Get();
    CHECK_OR_RETURN_VOID(shaker != nullptr, "GameCamMgr: no camera shaker under the rig; the hit does not shake");
    Engine::CameraShaker::Shake shake = shaker->ShakeOnce(magn, rough, fadeTime, fadeTime);
    shake->SetPositionInfluence(shaker->GetDefaultPosInfluence());
    shake->SetRotationInfluence(shaker->GetDefaultRotInfluence());
}

// While a sustained shake is held, even one faded out by StopShakeCam, it is retuned and faded in
// again, so two never run at once from here.
void GameCamMgr::StartShakeCam(float magn, float rough, float fadeInTime) {
    if (m_ShakeInstance) {
        m_ShakeInstance->SetMagnitude(magn);
        m_ShakeInstance->SetRoughness(rough);
        m_ShakeInstance->StartFadeIn(fadeInTime);
        return;
    }
    Engine::CameraShaker* shaker = m_Shaker.Get();
    CHECK_OR_RETURN_VOID(shaker != nullptr, "GameCamMgr: no camera shaker under the rig; no sustained shake");
    m_ShakeInstance = shaker->StartShake(magn, rough, fadeInTime);
}

void GameCamMgr::StopShakeCam(float fadeOutTime) {
    if (m_ShakeInstance) m_ShakeInstance->StartFadeOut(fadeOutTime);
}

void GameCamMgr::CleanCam() {
    // The flag must be set before the handle is dropped, since afterwards nothing here can reach
    // the shake. The next StartShakeCam then makes a new one.
    if (m_ShakeInstance) m_ShakeInstance->SetDeletedOnInactive(true);
    m_ShakeInstance.reset();
}

void GameCamMgr::SetTargeter(Engine::Transform* target) { m_TrsCamTarget = target; }

// Replaces the target just as SetTargeter does; one target is held at a time.
void GameCamMgr::AddCamTarget(Engine::Transform* target) { m_TrsCamTarget = target; }

void GameCamMgr::ResetCam() {
    Engine::Transform* rig = GetTransform();
    rig->SetPosition(m_OriginPos);
    rig->SetEulerAngles(m_OriginRotate);
}

Engine::Vector3 GameCamMgr::camPosition() const { return GetTransform()->GetPosition(); }

void GameCamMgr::SetCamPosition(Engine::Vector3 position) { GetTransform()->SetPosition(position); }

void GameCamMgr::LateUpdate() {
    const Engine::Transform* target = m_TrsCamTarget.Get();
    if (!target || !m_OpenFollow) return;
    Engine::Transform* rig = GetTransform();
    const Engine::Vector3 targetPos = target->GetPosition();
    // The target's height is ignored, so jumps do not move the rig: with the default offset, a
    // target at (3, 2, 7) gives the goal (3, 0.5, 5).
    const Engine::Vector3 goal = Engine::Vector3{targetPos.x, 0.f, targetPos.z} + m_Offset;
    // The step is a share of the remaining distance that grows with frame time: at speed 100 and a
    // 0.004 s frame the factor is 0.4.
    rig->SetPosition(Engine::Vector3::Lerp(rig->GetPosition(), goal, m_SmoothSpeed * Engine::Time::GetDeltaTime()));
}

// The sustained shake belongs to the rig's shaker, which ends it with itself.
void GameCamMgr::OnDestroy() { m_ShakeInstance.reset(); }

}  // namespace Fenmark::Game
