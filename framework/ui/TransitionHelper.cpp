/*
 * Opens the transition panel on top and passes it the parameter object itself.
 */
#include "framework/ui/TransitionHelper.h"

#include "framework/ui/EngineUI.h"
#include "framework/ui/UIMgr.h"

namespace Halvern {

// The object must already be owned by a shared_ptr, or shared_from_this throws.
void TransitionHelper::OpenParam::Open() {
    UIMgr::S()->OpenTopPanel(EngineUI::TransitionPanel, nullptr, {Engine::Value(shared_from_this())});
}

}  // namespace Halvern
