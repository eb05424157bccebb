/*
 * Puts a message record's text on the linked text widget; without a record or a widget, the text
 * already there stays.
 */
#include "framework/ui/FloatMessageItem.h"

#include "engine/assets/ComponentRegistry.h"
#include "framework/ui/FloatMsg.h"

namespace Halvern {

void FloatMessageItem::SetFloatMsg(const FloatMsg* msg, Engine::Vector2 size) {
    (void)size;
    if (msg && m_Text) m_Text->SetText(msg->message);
}

void FloatMessageItem::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<FloatMessageItem>().Field("m_Text", &FloatMessageItem::m_Text);
}

}  // namespace Halvern
