#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/FieldBuilder.h"
#include "engine/assets/FieldReader.h"
#include "engine/base/Math.h"
#include "engine/ui/Sprite.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// What the particle-system stand-in needs of an effect: how long it runs, how
// many particles it emits and how they look and move. Loaded from
// "<path>.particles.json":
//   { "duration": 0.6, "loop": false, "lifetime": 0.4, "emissionRate": 0, "burst": 12,
//     "maxParticles": 24, "startSpeed": 3, "startSize": 0.15, "endSize": 0.05,
//     "startColor": "#FFE08A", "endColor": "#FFE08A00", "gravity": 2, "sprite": "fx/spark" }
class ParticleDescriptor final : public Asset {
public:
    struct Data {
        float duration = 1.f;      // seconds of emission
        bool loop = false;
        float lifetime = 1.f;      // seconds each particle lives
        float emissionRate = 10.f;  // particles per second
        int burst = 0;             // particles emitted at once when it starts
        int maxParticles = 100;
        float startSpeed = 1.f;    // world units per second
        float startSize = 0.1f;    // world units
        float endSize = 0.1f;
        Color startColor = Color::White();
        Color endColor = Color::White();
        float gravity = 0.f;       // world units per second squared, downwards
        Sprite sprite;             // empty: a plain dot

        static void RegisterFields(StructFields<Data>& fields);
    };

    static std::shared_ptr<const ParticleDescriptor> Parse(std::string path, std::string_view json,
                                                           std::vector<TemplateProblem>& problems);

    [[nodiscard]] const Data& GetData() const { return m_Data; }

    ParticleDescriptor(std::string path, Data data);

private:
    Data m_Data;
};

}  // namespace Engine
