#include "framework/ui/FoldOutButtons.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace Halvern {

float FoldOutButtons::MoveTime(float distance, float animSpeed) {
    // A menu configured with no speed jumps into place instead of dividing by zero.
    return animSpeed > 0.f ? distance / animSpeed : 0.f;
}

namespace {

// Walks the children from the last to the first: the first buttonCount of them are the
// buttons in use and go to `used` (which returns its move time); the rest hide at once.
template <class Used>
float WalkButtons(Engine::Transform* root, int buttonCount, Used&& used) {
    float moveTime = 0.f;
    const int childCount = root->GetChildCount();
    for (int k = 0; k < childCount; ++k) {
        Engine::Transform* child = root->GetChild(childCount - 1 - k);
        Engine::Tweens::Kill(child);
        if (k < buttonCount) moveTime = used(child);
        else child->GetGameObject()->SetActive(false);
    }
    return moveTime;
}

}  // namespace

float FoldOutButtons::Pop(Engine::Transform* root, Engine::Vector3 direction, float startDistance, int buttonCount,
                          float animSpeed) {
    if (!root) return 0.f;
    Engine::Vector3 offset{startDistance * direction.x, startDistance * direction.y, 0.f};
    return WalkButtons(root, buttonCount, [&](Engine::Transform* child) {
        const Engine::RectTransform* rect = Engine::RectTransform::From(child);
        const Engine::Rect area = rect ? rect->GetRect() : Engine::Rect{};
        offset += Engine::Vector3{area.width * direction.x, area.height * direction.y, 0.f};
        const float moveTime = MoveTime((child->GetLocalPosition() - offset).Magnitude(), animSpeed);
        Engine::TransformTweens::LocalMove(child, offset, moveTime);
        child->GetGameObject()->SetActive(true);
        return moveTime;
    });
}

float FoldOutButtons::Pull(Engine::Transform* root, int buttonCount, float animSpeed) {
    if (!root) return 0.f;
    return WalkButtons(root, buttonCount, [animSpeed](Engine::Transform* child) {
        const float moveTime = MoveTime(child->GetLocalPosition().Magnitude(), animSpeed);
        Engine::Ref<Engine::GameObject> item(child->GetGameObject());
        Engine::TransformTweens::LocalMove(child, Engine::Vector3{}, moveTime).OnComplete([item] {
            if (Engine::GameObject* go = item.Get()) go->SetActive(false);
        });
        return moveTime;
    });
}

}  // namespace Halvern
