/*
 * Gathers the registration of the UI widget components in one function, so its caller needs this
 * one declaration and none of the widgets' headers. The widget types are template arguments to the
 * registry, which is why their headers are included here. Property and field names stay with the
 * components themselves, as UIPageBend does in its own RegisterComponent. A new widget that
 * belongs to this group needs both an include and a line in the function.
 */
#include "framework/ui/UiWidgetComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "framework/ui/AlphaGradient.h"
#include "framework/ui/AnimMoveUp.h"
#include "framework/ui/AsyncSpriteRenderer.h"
#include "framework/ui/AutoDisableBehaviour.h"
#include "framework/ui/BitmapFontScaling.h"
#include "framework/ui/CameraSizeAdjuster.h"
#include "framework/ui/CircleRotateAnim.h"
#include "framework/ui/CloudAnim.h"
#include "framework/ui/CustomPopopMeau.h"
#include "framework/ui/EffectMask.h"
#include "framework/ui/FlipAnim.h"
#include "framework/ui/MeshUpdater.h"
#include "framework/ui/ModelShow3D.h"
#include "framework/ui/ModelShow3DMgr.h"
#include "framework/ui/MultiStepProgressBar.h"
#include "framework/ui/NumberUpdateAnim.h"
#include "framework/ui/PopButton.h"
#include "framework/ui/PopupAction.h"
#include "framework/ui/PopupMenu.h"
#include "framework/ui/PositionAdjuster.h"
#include "framework/ui/PositionTweenBehaviour.h"
#include "framework/ui/ProgressPositionSetter.h"
#include "framework/ui/RaycastArea.h"
#include "framework/ui/RectLayoutModify.h"
#include "framework/ui/RotateForever.h"
#include "framework/ui/RotateSelf.h"
#include "framework/ui/SizeAdjuster.h"
#include "framework/ui/SortingOrderObserver.h"
#include "framework/ui/StarAnim.h"
#include "framework/ui/SwitchAnimShaderEffect.h"
#include "framework/ui/TextCountChanger.h"
#include "framework/ui/TimeLabel.h"
#include "framework/ui/ToggleExtend.h"
#include "framework/ui/TweenBehaviour.h"
#include "framework/ui/UIMeshModify.h"
#include "framework/ui/UIPageBend.h"

namespace Halvern {

// Fills the caller's registry in place and keeps no state of its own. It does not guard against
// being called twice with the same registry.
void RegisterUiWidgetComponents(Engine::ComponentRegistry& registry) {
    registry.Register<RectLayoutModify>();
    registry.Register<CameraSizeAdjuster>();
    registry.Register<ProgressPositionSetter>();
    registry.Register<PopupMenu>();
    registry.Register<MultiStepProgressBar>();
    registry.Register<TimeLabel>();
    registry.Register<TextCountChanger>();
    registry.Register<AutoDisableBehaviour>();
    registry.Register<ToggleExtend>();
    registry.Register<NumberUpdateAnim>();
    registry.Register<RotateSelf>();
    registry.Register<AsyncSpriteRenderer>();
    registry.Register<AlphaGradient>();
    registry.Register<MeshUpdater>();
    registry.Register<EffectMask>();
    registry.Register<UIMeshModify>();
    // Its progress and radius are registered with their setters, which clamp the value and refresh
    // the graphic. The segment count is a plain field, so it is limited to 1..256 only when the
    // mesh is built.
    registry.Register<UIPageBend>();
    registry.Register<SwitchAnimShaderEffect>();
    registry.Register<SizeAdjuster>();
    registry.Register<SortingOrderObserver>();
    registry.Register<RotateForever>();
    registry.Register<AnimMoveUp>();
    registry.Register<PopupAction>();
    registry.Register<FlipAnim>();
    registry.Register<CircleRotateAnim>();
    registry.Register<StarAnim>();
    registry.Register<CloudAnim>();
    registry.Register<TweenBehaviour>();
    registry.Register<PositionTweenBehaviour>();
    registry.Register<CustomPopopMeau>();
    registry.Register<PopButton>();
    registry.Register<PositionAdjuster>();
    registry.Register<BitmapFontScaling>();
    registry.Register<RaycastArea>();
    registry.Register<ModelShow3D>();
    registry.Register<ModelShow3DMgr>();
}

}  // namespace Halvern
