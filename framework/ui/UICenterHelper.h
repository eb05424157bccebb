#pragma once

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Halvern {

// Centres an icon-and-text pair on their parent's middle. Main thread only.
class UICenterHelper {
public:
    // The text's pivot is expected at its left edge; y and z stay as they are.
    static void CenterImageWithText(Engine::Image* image, Engine::Text* text, float offset);
};

}  // namespace Halvern
