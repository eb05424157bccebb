#pragma once

#include "engine/assets/FieldTraits.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/Toggle.h"

namespace Engine {

// The names templates give the UI toolkit's enumerations: the member without its
// "k" ("MiddleCenter", "Sliced", "PreferredSize"); numbers work too. Declared here,
// next to the field traits, so every file that reads such a field sees the same names.
#define ENGINE_UI_ENUM_FIELD_NAMES_(E) \
    template <>                        \
    struct EnumFieldNames<E> {         \
        static const EnumNameTable& Get(); \
    }

ENGINE_UI_ENUM_FIELD_NAMES_(TextAnchor);
ENGINE_UI_ENUM_FIELD_NAMES_(RenderMode);
ENGINE_UI_ENUM_FIELD_NAMES_(CanvasScaler::ScaleMode);
ENGINE_UI_ENUM_FIELD_NAMES_(CanvasScaler::ScreenMatchMode);
ENGINE_UI_ENUM_FIELD_NAMES_(Image::Type);
ENGINE_UI_ENUM_FIELD_NAMES_(Image::FillMethod);
ENGINE_UI_ENUM_FIELD_NAMES_(Text::HorizontalWrapMode);
ENGINE_UI_ENUM_FIELD_NAMES_(Text::VerticalWrapMode);
ENGINE_UI_ENUM_FIELD_NAMES_(Text::FontStyle);
ENGINE_UI_ENUM_FIELD_NAMES_(Selectable::Transition);
ENGINE_UI_ENUM_FIELD_NAMES_(Toggle::ToggleTransition);
ENGINE_UI_ENUM_FIELD_NAMES_(Slider::Direction);
ENGINE_UI_ENUM_FIELD_NAMES_(ScrollRect::MovementType);
ENGINE_UI_ENUM_FIELD_NAMES_(InputField::ContentType);
ENGINE_UI_ENUM_FIELD_NAMES_(InputField::LineType);
ENGINE_UI_ENUM_FIELD_NAMES_(GridLayoutGroup::Corner);
ENGINE_UI_ENUM_FIELD_NAMES_(GridLayoutGroup::StartAxis);
ENGINE_UI_ENUM_FIELD_NAMES_(GridLayoutGroup::Constraint);
ENGINE_UI_ENUM_FIELD_NAMES_(ContentSizeFitter::FitMode);

#undef ENGINE_UI_ENUM_FIELD_NAMES_

}  // namespace Engine
