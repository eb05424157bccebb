#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace Engine {
class ComponentRegistry;
class Image;
class Text;
}  // namespace Engine

namespace Fenmark::Game {

class SignInPanel;
class TDSignInConfig;

// One day cell of the sign-in calendar: today's frame, the signed stamp, the missed mark,
// the reward's icon and count. Copied from the panel's cell template; main thread.
class SignInGiftItem : public Engine::Behaviour {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

    // Cells 0 to 27 are days 1 to 28 with their rows; a later index (or one without a row)
    // is a blank cell.
    void Init(int index, const std::vector<const TDSignInConfig*>& dayRows, SignInPanel* parent);
    // Shows the day as the save has it: today, signed, open or missed.
    void UpdataInfo();

    [[nodiscard]] int day() const { return m_day; }

private:
    void SetCount(int count, bool isOnStamp);

    Engine::Ref<Engine::Image> m_ImgToday;
    Engine::Ref<Engine::Image> m_ImgGet;     // signed stamp
    Engine::Ref<Engine::Image> m_ImgNoSign;  // missed mark
    Engine::Ref<Engine::Image> m_ImgIcon;
    Engine::Ref<Engine::Text> m_TxtCount;    // count of an open day
    Engine::Ref<Engine::Text> m_TxtCount2;   // count of a signed or missed day
    Engine::Ref<Engine::Text> m_TxtToday;    // authored label, left as it is
    Engine::Ref<SignInPanel> m_parent;
    const TDSignInConfig* m_config = nullptr;  // the day's row; null for a blank cell
    int m_day = -1;                            // 1 to 28; -1 for a blank cell
};

}  // namespace Fenmark::Game
