/*
 * Turns the JSON text of a model into a descriptor that can be searched by name, or into a list of
 * problems. The field table ties JSON names to members, Parse fills the data through it and then
 * checks what the entries say about one another, and the look-ups scan the finished data. A failed
 * read ends Parse at once, while the later checks all run, so one attempt reports every clash they
 * find.
 */
#include "engine/assets/ModelDescriptor.h"

#include "engine/assets/DescriptorReader.h"

#include <algorithm>

namespace Engine {

void ModelDescriptor::Data::RegisterFields(StructFields<Data>& fields) {
    fields.Field("size", &Data::size)
        .Field("pivot", &Data::pivot)
        .Field("color", &Data::color)
        .Field("label", &Data::label)
        .Field("bones", &Data::bones)
        .Field("skins", &Data::skins)
        .Field("defaultAnimation", &Data::defaultAnimation)
        .Field("animations", &Data::animations)
        .Field("boneSetup", &Data::boneSetup)
        .Field("poseAtlas", &Data::poseAtlas)
        .Field("posePivot", &Data::posePivot);
}

ModelDescriptor::ModelDescriptor(std::string path, Data data) : Asset(std::move(path)), m_Data(std::move(data)) {}

std::shared_ptr<const ModelDescriptor> ModelDescriptor::Parse(std::string path, std::string_view json,
                                                              std::vector<TemplateProblem>& problems) {
    Data data;
    if (!ReadDescriptor(json, data, problems)) return nullptr;
    bool isOk = true;
    // Notes the problem and lets Parse go on; the cleared isOk turns the result into null at the
    // end.
    auto fail = [&problems, &isOk](std::string text) {
        problems.push_back({true, std::move(text)});
        isOk = false;
    };
    for (std::size_t i = 0; i < data.animations.size(); ++i) {
        const ModelAnimation& animation = data.animations[i];
        std::string place = "animations[" + std::to_string(i) + "]";
        if (animation.name.empty()) fail(place + ": an animation needs a name");
        if (animation.duration < 0.f) fail(place + ".duration: must not be negative");
        // Looks only at earlier entries, so a pair of equal names is reported once, at the later
        // one.
        for (std::size_t k = 0; k < i; ++k) {
            if (data.animations[k].name == animation.name) fail(place + ": a second animation named '" + animation.name + "'");
        }
        for (const ModelAnimationEvent& event : animation.events) {
            // Both ends count as inside: with a duration of 0.8, events at 0 and 0.8 pass and one
            // at 0.9 fails.
            if (event.time < 0.f || event.time > animation.duration) {
                fail(place + ": event '" + event.name + "' lies outside the animation");
            }
        }
    }
    for (std::size_t i = 0; i < data.boneSetup.size(); ++i) {
        const ModelBoneSetup& bone = data.boneSetup[i];
        std::string place = "boneSetup[" + std::to_string(i) + "]";
        auto isBone = [&data](const std::string& name) {
            return std::find(data.bones.begin(), data.bones.end(), name) != data.bones.end();
        };
        if (!isBone(bone.name)) fail(place + ": '" + bone.name + "' is not one of the bones");
        if (!bone.parent.empty() && !isBone(bone.parent)) fail(place + ": the parent '" + bone.parent + "' is not one of the bones");
        if (bone.parent == bone.name && !bone.name.empty()) fail(place + ": '" + bone.name + "' cannot be its own parent");
        for (std::size_t k = 0; k < i; ++k) {
            if (data.boneSetup[k].name == bone.name) fail(place + ": '" + bone.name + "' is placed twice");
        }
    }
    // A chain of parents must end at the feet.
    for (const ModelBoneSetup& bone : data.boneSetup) {
        std::string parent = bone.parent;
        // Climbs from parent to parent until the chain ends or comes back to this bone. The step
        // limit catches a loop further up that never meets this bone: with a under b, b under c
        // and c under b, the walk from a swings between b and c until steps reaches 4, past the 3
        // entries.
        for (std::size_t steps = 0; !parent.empty() && parent != bone.name; ++steps) {
            if (steps > data.boneSetup.size()) break;
            auto it = std::find_if(data.boneSetup.begin(), data.boneSetup.end(),
                                   [&parent](const ModelBoneSetup& b) { return b.name == parent; });
            // A parent that has no boneSetup entry of its own ends the chain, which is allowed.
            parent = it == data.boneSetup.end() ? std::string() : it->parent;
        }
        // A bone that is its own parent was reported above, so it is left out here. One loop is
        // reported and the search stops, since the other bones on it would only repeat the
        // message.
        if (!parent.empty() && bone.parent != bone.name) {
            fail("boneSetup: the parents of '" + bone.name + "' go round in a loop");
            break;
        }
    }
    bool hasDefault = std::any_of(data.animations.begin(), data.animations.end(),
                                  [&data](const ModelAnimation& a) { return a.name == data.defaultAnimation; });
    // Leaving the default animation empty is allowed; only a name that matches nothing fails.
    if (!data.defaultAnimation.empty() && !hasDefault) {
        fail("defaultAnimation: no animation '" + data.defaultAnimation + "'");
    }
    if (!isOk) return nullptr;
    return std::make_shared<const ModelDescriptor>(std::move(path), std::move(data));
}

// The pointer leads into this descriptor's own data, so it is good only while the descriptor
// lives.
const ModelAnimation* ModelDescriptor::FindAnimation(std::string_view name) const {
    auto it = std::find_if(m_Data.animations.begin(), m_Data.animations.end(),
                           [name](const ModelAnimation& a) { return a.name == name; });
    return it == m_Data.animations.end() ? nullptr : &*it;
}

// Asks the bones list, not boneSetup, so a bone without a set place is found too.
bool ModelDescriptor::HasBone(std::string_view name) const {
    return std::find(m_Data.bones.begin(), m_Data.bones.end(), name) != m_Data.bones.end();
}

}  // namespace Engine
