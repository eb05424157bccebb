#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/FieldBuilder.h"
#include "engine/assets/FieldReader.h"
#include "engine/base/Math.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// A named moment inside an animation ("hit" at 0.3 s), for completion and attack events.
struct ModelAnimationEvent {
    std::string name;
    float time = 0.f;  // seconds from the start of the animation

    static void RegisterFields(StructFields<ModelAnimationEvent>& fields) {
        fields.Field("name", &ModelAnimationEvent::name).Field("time", &ModelAnimationEvent::time);
    }
};

struct ModelAnimation {
    std::string name;
    float duration = 1.f;  // seconds
    bool loop = false;
    std::vector<ModelAnimationEvent> events;

    static void RegisterFields(StructFields<ModelAnimation>& fields) {
        fields.Field("name", &ModelAnimation::name)
            .Field("duration", &ModelAnimation::duration)
            .Field("loop", &ModelAnimation::loop)
            .Field("events", &ModelAnimation::events);
    }
};

// What the skeletal-animation stand-in needs of a hero or monster model: its
// drawn size and look, its bones, skins and animations. Loaded from
// "<path>.model.json":
//   { "size": [1.6, 2.2], "pivot": [0.5, 0], "color": "#6FCF97", "label": "Wood",
//     "bones": ["root", "body", "head"], "skins": ["default"], "defaultAnimation": "idle",
//     "animations": [ { "name": "idle", "duration": 1.2, "loop": true },
//                     { "name": "attack", "duration": 0.8, "events": [ { "name": "hit", "time": 0.4 } ] } ] }
class ModelDescriptor final : public Asset {
public:
    struct Data {
        Vector2 size{1.f, 1.f};  // world units
        Vector2 pivot{0.5f, 0.f};
        Color color = Color::White();
        std::string label;
        std::vector<std::string> bones;
        std::vector<std::string> skins;
        std::string defaultAnimation;
        std::vector<ModelAnimation> animations;

        static void RegisterFields(StructFields<Data>& fields);
    };

    static std::shared_ptr<const ModelDescriptor> Parse(std::string path, std::string_view json,
                                                        std::vector<TemplateProblem>& problems);

    [[nodiscard]] const Data& GetData() const { return m_Data; }
    [[nodiscard]] const ModelAnimation* FindAnimation(std::string_view name) const;
    [[nodiscard]] bool HasBone(std::string_view name) const;

    ModelDescriptor(std::string path, Data data);

private:
    Data m_Data;
};

}  // namespace Engine
