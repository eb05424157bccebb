/*
 * Drifts an object sideways along a sine wave, back and forth across a rectangle in local space.
 * Awake records the starting position and chooses a first path; Update moves along it and calls
 * ChoosePath again once x leaves the rectangle. Every path draws a new speed, direction, base
 * height and wave height.
 */
#include "framework/ui/CloudAnim.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldBuilder.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "framework/core/RandomHelper.h"

#include <cmath>

namespace Halvern {

void CloudAnim::CloudRect::RegisterFields(Engine::StructFields<CloudRect>& fields) {
    fields.Field("x", &CloudRect::x)
        .Field("y", &CloudRect::y)
        .Field("width", &CloudRect::width)
        .Field("height", &CloudRect::height);
}

void CloudAnim::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<CloudAnim>()
        .Field("m_Rect", &CloudAnim::m_Rect)
        .Field("m_SpeedX", &CloudAnim::m_SpeedX)
        .Field("m_R", &CloudAnim::m_R);
}

void CloudAnim::Awake() {
    m_OriPosition = GetTransform()->GetLocalPosition();
    ChoosePath(true);
}

void CloudAnim::ChoosePath(bool isFirst) {
    const int n = RandomHelper::Range(0, 10);
    // Speeds are whole numbers from 30 up to m_SpeedX; a setting of 30 or less gives exactly 30,
    // as no range is left to draw from.
    const float speed = m_SpeedX <= 30.f ? 30.f : std::floor(RandomHelper::Range(30.f, m_SpeedX));
    m_BaseY = m_OriPosition.y + static_cast<float>(RandomHelper::Range(10, 100));
    const bool movesLeft = n > 5;
    const float left = m_Rect.x;
    const float right = m_Rect.x + m_Rect.width;
    if (!isFirst) {
        // Later paths start on the edge they move away from, while the first keeps the object
        // where it was placed.
        GetTransform()->SetLocalPosition({movesLeft ? right : left, m_BaseY, 0.f});
    }
    m_CurrentSpeed = movesLeft ? -speed : speed;
    m_R = RandomHelper::Range(15.f, m_Rect.height);
}

void CloudAnim::Update() {
    Engine::Vector3 p = GetTransform()->GetLocalPosition();
    p.x += m_CurrentSpeed * Engine::Time::GetDeltaTime();
    // The wave follows x, not time, so one full wave spans about 209 units and a faster cloud bobs
    // faster.
    p.y = m_BaseY + std::sin(p.x * 0.03f) * m_R;
    GetTransform()->SetLocalPosition(p);
    // The strict compares leave a cloud sitting exactly on its starting edge alone.
    if (p.x < m_Rect.x || p.x > m_Rect.x + m_Rect.width) ChoosePath(false);
}

}  // namespace Halvern
