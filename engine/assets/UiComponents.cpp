/*
 * Tells the component registry which UI classes a template may use and which named fields each one
 * offers. A field pairs a name with a getter and a setter of the component; where the component's
 * own type does not suit a template, small adapters convert it, such as AsRef and FromRef for
 * pointers and Padding and Colors for grouped values. The enumeration tables at the top supply the
 * names for enumerated fields. RegisterUiComponents is the entry point and runs four helpers, in
 * each of which a base class is added before the classes that name it as their base.
 */
#include "engine/assets/UiComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/UiEnumNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace Engine {

// --- enumeration names (declared in UiEnumNames.h)

#define ENGINE_UI_NAME_ENTRY_(E, member) ::Engine::EnumEntry{::Engine::EnumValue(E::k##member), #member},
// Defines the name table of one enumeration. For Image::Type with Simple first, the table is
// titled "Image::Type" and its first entry pairs Image::Type::kSimple with "Simple". The table is
// a function-local static, so it is built once, on the first call of Get, and later calls return
// the same object.
#define ENGINE_UI_NAMES_(E, ...)                                                                          \
    const EnumNameTable& EnumFieldNames<E>::Get() {                                                       \
        static const EnumNameTable table(#E, {ENGINE_PP_FOR_EACH(ENGINE_UI_NAME_ENTRY_, E, __VA_ARGS__)}); \
        return table;                                                                                     \
    }

// Each name listed here is both the template spelling and, with a k in front, the enumerator, so
// renaming an enumerator without its entry stops the build. An enumerator added to a header but
// not listed here gets no name, and nothing reports that at compile time. Entries take their value
// from the enumerator, not from their place in the list. Tables are separate for each type, so
// both wrap modes of Text can have an "Overflow".
ENGINE_UI_NAMES_(TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
                 LowerCenter, LowerRight)
ENGINE_UI_NAMES_(RenderMode, ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace)
ENGINE_UI_NAMES_(CanvasScaler::ScaleMode, ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize)
ENGINE_UI_NAMES_(CanvasScaler::ScreenMatchMode, MatchWidthOrHeight, Expand, Shrink)
ENGINE_UI_NAMES_(Image::Type, Simple, Sliced, Tiled, Filled)
ENGINE_UI_NAMES_(Image::FillMethod, Horizontal, Vertical, Radial90, Radial180, Radial360)
ENGINE_UI_NAMES_(Text::HorizontalWrapMode, Wrap, Overflow)
ENGINE_UI_NAMES_(Text::VerticalWrapMode, Truncate, Overflow)
ENGINE_UI_NAMES_(Text::FontStyle, Normal, Bold, Italic, BoldAndItalic)
ENGINE_UI_NAMES_(Selectable::Transition, None, ColorTint)
ENGINE_UI_NAMES_(Toggle::ToggleTransition, None, Fade)
ENGINE_UI_NAMES_(Slider::Direction, LeftToRight, RightToLeft, BottomToTop, TopToBottom)
ENGINE_UI_NAMES_(ScrollRect::MovementType, Unrestricted, Elastic, Clamped)
ENGINE_UI_NAMES_(InputField::ContentType, Standard, IntegerNumber, DecimalNumber, Alphanumeric, Password)
ENGINE_UI_NAMES_(InputField::LineType, SingleLine, MultiLineNewline)
ENGINE_UI_NAMES_(GridLayoutGroup::Corner, UpperLeft, UpperRight, LowerLeft, LowerRight)
ENGINE_UI_NAMES_(GridLayoutGroup::StartAxis, Horizontal, Vertical)
ENGINE_UI_NAMES_(GridLayoutGroup::Constraint, Flexible, FixedColumnCount, FixedRowCount)
ENGINE_UI_NAMES_(ContentSizeFitter::FitMode, Unconstrained, MinSize, PreferredSize)

#undef ENGINE_UI_NAMES_
#undef ENGINE_UI_NAME_ENTRY_

namespace {

// Accessors that pass raw pointers, read and written as references.
template <class T, class Owner>
auto AsRef(T* (Owner::*get)() const) {
    // The member pointer is captured by value, since the lambda is kept after AsRef has returned.
    // T and Owner are deduced from the getter, which must be const and return a plain pointer.
    return [get](const Owner& owner) { return Ref<T>((owner.*get)()); };
}
// The writing half of AsRef: it takes a setter with one pointer parameter. Both halves of a
// property must deduce the same T, so that the reference read and the reference written have one
// type.
template <class T, class Owner>
auto FromRef(void (Owner::*set)(T*)) {
    // The setter receives the raw pointer held by the reference, whatever Get returns, so a setter
    // registered this way must cope with each value a reference can give.
    return [set](Owner& owner, const Ref<T>& ref) { (owner.*set)(ref.Get()); };
}

// The padding of a layout group as written: left, right, top, bottom.
struct Padding {
    // Declared in the order left, right, top, bottom because the layout group's getter fills this
    // struct by position. All four are ints, so swapping two declarations would still compile and
    // silently exchange sides.
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    // Lists the keys of the nested object, so a template writes "padding": {"left": 10, "top": 5}
    // instead of four separate fields.
    static void RegisterFields(StructFields<Padding>& fields) {
        fields.Field("left", &Padding::left)
            .Field("right", &Padding::right)
            .Field("top", &Padding::top)
            .Field("bottom", &Padding::bottom);
    }
};

// The colours of a selectable as written.
struct Colors {
    // The order of these seven members matters, as From fills them by position. The five colours
    // share one type, so a reordering among them would go unnoticed by the compiler.
    Color normalColor;
    Color highlightedColor;
    Color pressedColor;
    Color selectedColor;
    Color disabledColor;
    // A Colors built without a ColorBlock starts with multiplier 1 and fade duration 0.1; From
    // overwrites both with the selectable's own values.
    float colorMultiplier = 1.f;
    float fadeDuration = 0.1f;

    // The keys equal the member names. A member added to the struct also needs an entry here, and
    // a place in From and ToBlock, or its value is lost on the way between template and
    // selectable.
    static void RegisterFields(StructFields<Colors>& fields) {
        fields.Field("normalColor", &Colors::normalColor)
            .Field("highlightedColor", &Colors::highlightedColor)
            .Field("pressedColor", &Colors::pressedColor)
            .Field("selectedColor", &Colors::selectedColor)
            .Field("disabledColor", &Colors::disabledColor)
            .Field("colorMultiplier", &Colors::colorMultiplier)
            .Field("fadeDuration", &Colors::fadeDuration);
    }
    // Used by the getter of "colors" to turn the selectable's block into the form that has
    // registered fields.
    static Colors From(const Selectable::ColorBlock& b) {
        return {b.normalColor, b.highlightedColor, b.pressedColor, b.selectedColor, b.disabledColor, b.colorMultiplier,
                b.fadeDuration};
    }
    [[nodiscard]] Selectable::ColorBlock ToBlock() const {
        // Positional as well, but here the order must follow the declaration of
        // Selectable::ColorBlock.
        return {normalColor, highlightedColor, pressedColor, selectedColor, disabledColor, colorMultiplier, fadeDuration};
    }
};

// None of these classes names a base, so each one lists all the properties it offers itself.
void RegisterCanvases(ComponentRegistry& registry) {
    registry.Add<Canvas>()
        .Property("renderMode", &Canvas::GetRenderMode, &Canvas::SetRenderMode)
        .Property("planeDistance", &Canvas::GetPlaneDistance, &Canvas::SetPlaneDistance)
        .Property("sortingOrder", &Canvas::GetSortingOrder, &Canvas::SetSortingOrder)
        .Property("overrideSorting", &Canvas::GetOverrideSorting, &Canvas::SetOverrideSorting)
        .Property("pixelPerfect", &Canvas::GetPixelPerfect, &Canvas::SetPixelPerfect)
        .Property("referencePixelsPerUnit", &Canvas::GetReferencePixelsPerUnit, &Canvas::SetReferencePixelsPerUnit);
    // "referencePixelsPerUnit" exists on the canvas and on the scaler. They are separate fields,
    // each reaching the setter of its own class. The two mode properties take their spellings from
    // the tables above, for example "ScaleWithScreenSize" for "uiScaleMode".
    registry.Add<CanvasScaler>()
        .Property("uiScaleMode", &CanvasScaler::GetUIScaleMode, &CanvasScaler::SetUIScaleMode)
        .Property("scaleFactor", &CanvasScaler::GetScaleFactor, &CanvasScaler::SetScaleFactor)
        .Property("referenceResolution", &CanvasScaler::GetReferenceResolution, &CanvasScaler::SetReferenceResolution)
        .Property("screenMatchMode", &CanvasScaler::GetScreenMatchMode, &CanvasScaler::SetScreenMatchMode)
        .Property("matchWidthOrHeight", &CanvasScaler::GetMatchWidthOrHeight, &CanvasScaler::SetMatchWidthOrHeight)
        .Property("referencePixelsPerUnit", &CanvasScaler::GetReferencePixelsPerUnit,
                  &CanvasScaler::SetReferencePixelsPerUnit)
        .Property("fallbackScreenDpi", &CanvasScaler::GetFallbackScreenDpi, &CanvasScaler::SetFallbackScreenDpi)
        .Property("defaultSpriteDpi", &CanvasScaler::GetDefaultSpriteDpi, &CanvasScaler::SetDefaultSpriteDpi);
    // "interactable" here belongs to the group alone; Selectable registers a field of the same
    // name with its own accessors.
    registry.Add<CanvasGroup>()
        .Property("alpha", &CanvasGroup::GetAlpha, &CanvasGroup::SetAlpha)
        .Property("interactable", &CanvasGroup::IsInteractable, &CanvasGroup::SetInteractable)
        .Property("blocksRaycasts", &CanvasGroup::GetBlocksRaycasts, &CanvasGroup::SetBlocksRaycasts)
        .Property("ignoreParentGroups", &CanvasGroup::GetIgnoreParentGroups, &CanvasGroup::SetIgnoreParentGroups);
    // Has no properties to set, but must be registered all the same so that a template can name it
    // as a component type.
    registry.Add<GraphicRaycaster>();
    registry.Add<UIEventSystem>().Property("pixelDragThreshold", &UIEventSystem::GetPixelDragThreshold,
                                           &UIEventSystem::SetPixelDragThreshold);
}

// Registers the drawable classes and the two masks. Graphic comes first because Image, RawImage
// and Text build on it.
void RegisterGraphics(ComponentRegistry& registry) {
    // Marked BaseOnly: it is here to hold the properties its subclasses share, so "color",
    // "raycastTarget" and "maskable" are written once and not repeated for Image, RawImage and
    // Text.
    registry.Add<Graphic>()
        .BaseOnly()
        .Property("color", &Graphic::GetColor, &Graphic::SetColor)
        .Property("raycastTarget", &Graphic::GetRaycastTarget, &Graphic::SetRaycastTarget)
        .Property("maskable", &Graphic::IsMaskable, &Graphic::SetMaskable);
    // GetSprite returns something that may be null, so reading a field of an image without a
    // sprite gives an empty Sprite instead of dereferencing null. The setter takes the sprite by
    // reference and hands it to SetSprite.
    registry.Add<Image>()
        .Base<Graphic>()
        .Property(
            "sprite", [](const Image& image) { return image.GetSprite() ? *image.GetSprite() : Sprite{}; },
            [](Image& image, const Sprite& sprite) { image.SetSprite(sprite); })
        // "type" names the component class in a template, so the image's own type is "imageType".
        .Property("imageType", &Image::GetType, &Image::SetType)
        .Property("fillMethod", &Image::GetFillMethod, &Image::SetFillMethod)
        .Property("fillOrigin", &Image::GetFillOrigin, &Image::SetFillOrigin)
        .Property("fillAmount", &Image::GetFillAmount, &Image::SetFillAmount)
        .Property("fillClockwise", &Image::GetFillClockwise, &Image::SetFillClockwise)
        .Property("fillCenter", &Image::GetFillCenter, &Image::SetFillCenter)
        .Property("preserveAspect", &Image::GetPreserveAspect, &Image::SetPreserveAspect)
        .Property("pixelsPerUnitMultiplier", &Image::GetPixelsPerUnitMultiplier, &Image::SetPixelsPerUnitMultiplier);
    // SetTexture wants a name and a size, while a template gives just the name. The setter
    // therefore passes back the size the image already has, so writing "texture" leaves the size
    // as it was.
    registry.Add<RawImage>().Base<Graphic>().Property(
        "texture", [](const RawImage& image) { return image.GetTexture(); },
        [](RawImage& image, const std::string& name) { image.SetTexture(name, image.GetTextureSize()); });
    // "fontStyle", "alignment" and the two overflow properties are enumerations and take their
    // names from the tables above. The colour of a text is not listed, as it comes from Graphic.
    registry.Add<Text>()
        .Base<Graphic>()
        .Property("text", &Text::GetText, &Text::SetText)
        .Property("supportRichText", &Text::GetSupportRichText, &Text::SetSupportRichText)
        .Property("font", &Text::GetFont, &Text::SetFont)
        .Property("fontSize", &Text::GetFontSize, &Text::SetFontSize)
        .Property("fontStyle", &Text::GetFontStyle, &Text::SetFontStyle)
        .Property("lineSpacing", &Text::GetLineSpacing, &Text::SetLineSpacing)
        .Property("alignment", &Text::GetAlignment, &Text::SetAlignment)
        .Property("horizontalOverflow", &Text::GetHorizontalOverflow, &Text::SetHorizontalOverflow)
        .Property("verticalOverflow", &Text::GetVerticalOverflow, &Text::SetVerticalOverflow)
        .Property("resizeTextForBestFit", &Text::GetResizeTextForBestFit, &Text::SetResizeTextForBestFit)
        .Property("resizeTextMinSize", &Text::GetResizeTextMinSize, &Text::SetResizeTextMinSize)
        .Property("resizeTextMaxSize", &Text::GetResizeTextMaxSize, &Text::SetResizeTextMaxSize);
    // Neither mask names Graphic as its base, so "color" and the other graphic properties cannot
    // be written on a mask component; they belong to the graphic beside it.
    registry.Add<Mask>().Property("showMaskGraphic", &Mask::GetShowMaskGraphic, &Mask::SetShowMaskGraphic);
    // This "padding" goes straight through the mask's own accessors and does not use the Padding
    // struct, which serves layout groups.
    registry.Add<RectMask2D>().Property("padding", &RectMask2D::GetPadding, &RectMask2D::SetPadding);
}

// Registers the interactive controls. Selectable leads, since Button, Toggle, Slider and
// InputField take it as their base; ToggleGroup and ScrollRect stand on their own.
void RegisterControls(ComponentRegistry& registry) {
    // Unlike Graphic, this base is not marked BaseOnly. "colors" travels as one nested object: the
    // getter converts the block to Colors and the setter hands all seven values back together, so
    // SetColors replaces the whole block even when a template means to change a single colour.
    registry.Add<Selectable>()
        .Property("interactable", &Selectable::GetInteractable, &Selectable::SetInteractable)
        .Property("transition", &Selectable::GetTransition, &Selectable::SetTransition)
        .Property(
            "colors", [](const Selectable& s) { return Colors::From(s.GetColors()); },
            [](Selectable& s, const Colors& colors) { s.SetColors(colors.ToBlock()); })
        .Property("targetGraphic", AsRef(&Selectable::GetTargetGraphic), FromRef(&Selectable::SetTargetGraphic));
    // Adds nothing of its own. A template can still write "interactable": false on a Button
    // because the property is found on Selectable.
    registry.Add<Button>().Base<Selectable>();
    // Values set from a template tell no listener: none are attached yet.
    registry.Add<Toggle>()
        .Base<Selectable>()
        .Property("isOn", &Toggle::GetIsOn, &Toggle::SetIsOnWithoutNotify)
        .Property("group", AsRef(&Toggle::GetGroup), FromRef(&Toggle::SetGroup))
        .Property("graphic", AsRef(&Toggle::GetGraphic), FromRef(&Toggle::SetGraphic))
        .Property("toggleTransition", &Toggle::GetToggleTransition, &Toggle::SetToggleTransition);
    // Holds just its own switch. Membership is written from the other side, through the "group"
    // reference of each toggle.
    registry.Add<ToggleGroup>().Property("allowSwitchOff", &ToggleGroup::GetAllowSwitchOff,
                                         &ToggleGroup::SetAllowSwitchOff);
    // Write minValue and maxValue before value: fields are set in the order written.
    registry.Add<Slider>()
        .Base<Selectable>()
        .Property("minValue", &Slider::GetMinValue, &Slider::SetMinValue)
        .Property("maxValue", &Slider::GetMaxValue, &Slider::SetMaxValue)
        .Property("wholeNumbers", &Slider::GetWholeNumbers, &Slider::SetWholeNumbers)
        .Property("value", &Slider::GetValue, &Slider::SetValueWithoutNotify)
        .Property("direction", &Slider::GetDirection, &Slider::SetDirection)
        .Property("fillRect", AsRef(&Slider::GetFillRect), FromRef(&Slider::SetFillRect))
        .Property("handleRect", AsRef(&Slider::GetHandleRect), FromRef(&Slider::SetHandleRect));
    // "text" is written through SetTextWithoutNotify, for the same reason as the toggle and slider
    // values above. "textComponent" and "placeholder" are references to components on other nodes
    // or the same one, written for example as {"ref": "Label:Text"}.
    registry.Add<InputField>()
        .Base<Selectable>()
        .Property(
            "text", [](const InputField& field) { return field.GetText(); },
            [](InputField& field, const std::string& text) { field.SetTextWithoutNotify(text); })
        .Property("characterLimit", &InputField::GetCharacterLimit, &InputField::SetCharacterLimit)
        .Property("contentType", &InputField::GetContentType, &InputField::SetContentType)
        .Property("lineType", &InputField::GetLineType, &InputField::SetLineType)
        .Property("readOnly", &InputField::GetReadOnly, &InputField::SetReadOnly)
        .Property("textComponent", AsRef(&InputField::GetTextComponent), FromRef(&InputField::SetTextComponent))
        .Property("placeholder", AsRef(&InputField::GetPlaceholder), FromRef(&InputField::SetPlaceholder));
    // Not based on Selectable, so it has neither "interactable" nor "colors". "content" and
    // "viewport" are references and go through AsRef and FromRef; the other properties are plain
    // values.
    registry.Add<ScrollRect>()
        .Property("content", AsRef(&ScrollRect::GetContent), FromRef(&ScrollRect::SetContent))
        .Property("viewport", AsRef(&ScrollRect::GetViewport), FromRef(&ScrollRect::SetViewport))
        .Property("horizontal", &ScrollRect::GetHorizontal, &ScrollRect::SetHorizontal)
        .Property("vertical", &ScrollRect::GetVertical, &ScrollRect::SetVertical)
        .Property("movementType", &ScrollRect::GetMovementType, &ScrollRect::SetMovementType)
        .Property("elasticity", &ScrollRect::GetElasticity, &ScrollRect::SetElasticity)
        .Property("inertia", &ScrollRect::GetInertia, &ScrollRect::SetInertia)
        .Property("decelerationRate", &ScrollRect::GetDecelerationRate, &ScrollRect::SetDecelerationRate)
        .Property("scrollSensitivity", &ScrollRect::GetScrollSensitivity, &ScrollRect::SetScrollSensitivity);
}

// Registers layout classes from the general to the specific: LayoutGroup, then the shared line
// class, then the horizontal and vertical groups. Keep that order when adding a class.
void RegisterLayout(ComponentRegistry& registry) {
    // Stands outside the group hierarchy, so it has neither padding nor alignment and lists each
    // of its properties here.
    registry.Add<LayoutElement>()
        .Property("ignoreLayout", &LayoutElement::IgnoreLayout, &LayoutElement::SetIgnoreLayout)
        .Property("minWidth", &LayoutElement::GetMinWidth, &LayoutElement::SetMinWidth)
        .Property("minHeight", &LayoutElement::GetMinHeight, &LayoutElement::SetMinHeight)
        .Property("preferredWidth", &LayoutElement::GetPreferredWidth, &LayoutElement::SetPreferredWidth)
        .Property("preferredHeight", &LayoutElement::GetPreferredHeight, &LayoutElement::SetPreferredHeight)
        .Property("flexibleWidth", &LayoutElement::GetFlexibleWidth, &LayoutElement::SetFlexibleWidth)
        .Property("flexibleHeight", &LayoutElement::GetFlexibleHeight, &LayoutElement::SetFlexibleHeight)
        .Property("layoutPriority", &LayoutElement::GetLayoutPriority, &LayoutElement::SetLayoutPriority);
    // BaseOnly, as its two properties are meant for the concrete groups below. "padding" passes
    // through the Padding struct in both directions, because the component keeps a RectOffset.
    registry.Add<LayoutGroup>()
        .BaseOnly()
        .Property(
            "padding",
            [](const LayoutGroup& group) {
                // Both conversions name the sides in the order left, right, top, bottom. A padding
                // of left 10, right 20, top 5, bottom 0 becomes {10, 20, 5, 0} each way; changing
                // the order in one lambda alone would swap sides when a value is read and written
                // back.
                RectOffset p = group.GetPadding();
                return Padding{p.left, p.right, p.top, p.bottom};
            },
            [](LayoutGroup& group, const Padding& p) { group.SetPadding({p.left, p.right, p.top, p.bottom}); })
        .Property("childAlignment", &LayoutGroup::GetChildAlignment, &LayoutGroup::SetChildAlignment);
    using Line = HorizontalOrVerticalLayoutGroup;
    // The middle step of the chain: it has LayoutGroup as its base and is BaseOnly itself. Line is
    // a local alias to keep the member pointers short; the class registered is
    // HorizontalOrVerticalLayoutGroup.
    registry.Add<Line>()
        .Base<LayoutGroup>()
        .BaseOnly()
        .Property("spacing", &Line::GetSpacing, &Line::SetSpacing)
        .Property("childForceExpandWidth", &Line::GetChildForceExpandWidth, &Line::SetChildForceExpandWidth)
        .Property("childForceExpandHeight", &Line::GetChildForceExpandHeight, &Line::SetChildForceExpandHeight)
        .Property("childControlWidth", &Line::GetChildControlWidth, &Line::SetChildControlWidth)
        .Property("childControlHeight", &Line::GetChildControlHeight, &Line::SetChildControlHeight)
        .Property("childScaleWidth", &Line::GetChildScaleWidth, &Line::SetChildScaleWidth)
        .Property("childScaleHeight", &Line::GetChildScaleHeight, &Line::SetChildScaleHeight)
        .Property("reverseArrangement", &Line::GetReverseArrangement, &Line::SetReverseArrangement);
    // Has no properties of its own: "spacing" and the child settings come from Line, "padding" and
    // "childAlignment" from LayoutGroup one step further up. The vertical group works the same
    // way.
    registry.Add<HorizontalLayoutGroup>().Base<Line>();
    registry.Add<VerticalLayoutGroup>().Base<Line>();
    // Based directly on LayoutGroup and not on Line, so it must register its own "spacing", and
    // the childForceExpand and childControl properties do not exist on a grid.
    registry.Add<GridLayoutGroup>()
        .Base<LayoutGroup>()
        .Property("startCorner", &GridLayoutGroup::GetStartCorner, &GridLayoutGroup::SetStartCorner)
        .Property("startAxis", &GridLayoutGroup::GetStartAxis, &GridLayoutGroup::SetStartAxis)
        .Property("cellSize", &GridLayoutGroup::GetCellSize, &GridLayoutGroup::SetCellSize)
        .Property("spacing", &GridLayoutGroup::GetSpacing, &GridLayoutGroup::SetSpacing)
        .Property("constraint", &GridLayoutGroup::GetConstraint, &GridLayoutGroup::SetConstraint)
        .Property("constraintCount", &GridLayoutGroup::GetConstraintCount, &GridLayoutGroup::SetConstraintCount);
    // Both axes take a FitMode, spelled "Unconstrained", "MinSize" or "PreferredSize", and are set
    // independently of each other.
    registry.Add<ContentSizeFitter>()
        .Property("horizontalFit", &ContentSizeFitter::GetHorizontalFit, &ContentSizeFitter::SetHorizontalFit)
        .Property("verticalFit", &ContentSizeFitter::GetVerticalFit, &ContentSizeFitter::SetVerticalFit);
}

}  // namespace

// No helper names a base class that another one registers, so a new class belongs in the helper
// that holds its base, after that base.
void RegisterUiComponents(ComponentRegistry& registry) {
    RegisterCanvases(registry);
    RegisterGraphics(registry);
    RegisterControls(registry);
    RegisterLayout(registry);
}

}  // namespace Engine
