#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/FieldBuilder.h"
#include "engine/assets/FieldReader.h"
#include "engine/base/EnumNames.h"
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

// How the body moves while an animation plays, so that a still pose picture reads as
// the action: the skeletal stand-in has no keys, so each animation names one motion.
enum class ModelMotion {
    kNone,
    kBreathe,  // a slow rise and fall of the body's height (idle)
    kBob,      // small hops (walk)
    kWindUp,   // draws back before a strike (attack_pre)
    kLunge,    // springs forward and back (attack)
    kRecover,  // settles from the wind-up place back home (attack_post)
    kFlash,    // a white flash that dies away, with a small knock-back (hurt)
    kFade,     // fades out (death)
    kRise,     // lifts a little off the ground and back (cast)
    kSway,     // sways from side to side (dizzy)
};
ENGINE_ENUM_NAMED(ModelMotion, (kNone, "None"), (kBreathe, "Breathe"), (kBob, "Bob"), (kWindUp, "WindUp"),
                  (kLunge, "Lunge"), (kRecover, "Recover"), (kFlash, "Flash"), (kFade, "Fade"), (kRise, "Rise"),
                  (kSway, "Sway"))

struct ModelAnimation {
    std::string name;
    float duration = 1.f;  // seconds
    bool loop = false;
    std::vector<ModelAnimationEvent> events;
    ModelMotion motion = ModelMotion::kNone;

    static void RegisterFields(StructFields<ModelAnimation>& fields) {
        fields.Field("name", &ModelAnimation::name)
            .Field("duration", &ModelAnimation::duration)
            .Field("loop", &ModelAnimation::loop)
            .Field("events", &ModelAnimation::events)
            .Field("motion", &ModelAnimation::motion);
    }
};

// Where a bone sits in the setup pose: local to its parent bone (the model's feet
// when the parent is empty), in world units, facing left as the figures do.
struct ModelBoneSetup {
    std::string name;
    std::string parent;
    Vector2 position;

    static void RegisterFields(StructFields<ModelBoneSetup>& fields) {
        fields.Field("name", &ModelBoneSetup::name)
            .Field("parent", &ModelBoneSetup::parent)
            .Field("position", &ModelBoneSetup::position);
    }
};

// What the skeletal-animation stand-in needs of a hero or monster model: its
// drawn size and look, its bones, skins and animations. Loaded from
// "<path>.model.json":
//   { "size": [1.6, 2.2], "pivot": [0.5, 0], "color": "#6FCF97", "label": "Wood",
//     "bones": ["root", "body", "head"], "skins": ["default"], "defaultAnimation": "idle",
//     "boneSetup": [ { "name": "head", "parent": "body", "position": [0, 0.9] } ],
//     "poseAtlas": "figures", "posePivot": [0.5, 0.03],
//     "animations": [ { "name": "idle", "duration": 1.2, "loop": true, "motion": "Breathe" },
//                     { "name": "attack", "duration": 0.8, "motion": "Lunge",
//                       "events": [ { "name": "hit", "time": 0.4 } ] } ] }
// Optional: boneSetup places bones (one it leaves out sits at the body's centre);
// poseAtlas names the sprite atlas holding a pose picture "<skin>_<animation>" per
// animation, drawn with its feet at posePivot (fractions of the picture); without
// it the model is drawn as a card of its colour and label; motion (ModelMotion's
// names, "None" by default) moves the picture while the animation plays.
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
        std::vector<ModelBoneSetup> boneSetup;
        std::string poseAtlas;
        Vector2 posePivot{0.5f, 0.f};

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
