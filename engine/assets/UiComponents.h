#pragma once

namespace Engine {

class ComponentRegistry;

// Registers the UI toolkit's components (engine/ui sits below this module, so
// their template names and fields are declared here): Canvas, CanvasScaler,
// CanvasGroup, GraphicRaycaster, Image, RawImage, Text, Button, Toggle,
// ToggleGroup, Slider, ScrollRect, Mask, RectMask2D, InputField, LayoutElement,
// the layout groups, ContentSizeFitter and UIEventSystem. Fields are written as
// the toolkit names its properties ("sprite", "fontSize", "overrideSorting").
void RegisterUiComponents(ComponentRegistry& registry);

}  // namespace Engine
