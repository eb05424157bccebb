#pragma once

#include "engine/base/EnumNames.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/AbstractPanel.h"

namespace Fenmark::Game {

// Which publisher's privacy text the privacy panel shows.
enum class PrivacyType : int { PellamPlay = 0, Orvane = 1 };

// One of two publisher privacy texts with an OK button that closes the panel at once. The
// type is set in the panel's template. It has no record in the panel registry: a host that
// shows it registers it first. Main thread only.
class PrivacyPanel : public Halvern::AbstractPanel {
public:
    [[nodiscard]] PrivacyType privacyType() const { return m_PrivacyType; }

    static void RegisterComponent(Engine::ComponentRegistry& registry);

protected:
    void OnUIInit() override;
    void OnOpen() override;

private:
    void OnClickOk();

    Engine::Ref<Engine::Button> m_BtnOk;
    PrivacyType m_PrivacyType = PrivacyType::PellamPlay;  // any other value shows the PellamPlay text
    Engine::Ref<Engine::Text> m_TxtPellam;
    Engine::Ref<Engine::Text> m_TxtOrvane;
};

}  // namespace Fenmark::Game

ENGINE_ENUM_NAMES(Fenmark::Game::PrivacyType, PellamPlay, Orvane)
