#pragma once

#include "engine/scene/Behaviour.h"

namespace Engine {

class Graphic;

// Clips everything below its object to its object's rectangle, for drawing and for
// pointer hits. Its own graphic draws unless showMaskGraphic is off (it still takes
// hits then). Main thread only.
class Mask : public Behaviour {
public:
    [[nodiscard]] bool GetShowMaskGraphic() const { return m_ShowMaskGraphic; }
    void SetShowMaskGraphic(bool isShown) { m_ShowMaskGraphic = isShown; }
    [[nodiscard]] Graphic* GetGraphic() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool m_ShowMaskGraphic = true;
};

}  // namespace Engine
