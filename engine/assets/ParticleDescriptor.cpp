/*
 * Reads a particle effect from JSON through its field table and refuses negative amounts, so that
 * a descriptor made by Parse holds none in its times, rate and counts.
 */
#include "engine/assets/ParticleDescriptor.h"

#include "engine/assets/DescriptorReader.h"

namespace Engine {

void ParticleDescriptor::Data::RegisterFields(StructFields<Data>& fields) {
    fields.Field("duration", &Data::duration)
        .Field("loop", &Data::loop)
        .Field("lifetime", &Data::lifetime)
        .Field("emissionRate", &Data::emissionRate)
        .Field("burst", &Data::burst)
        .Field("maxParticles", &Data::maxParticles)
        .Field("startSpeed", &Data::startSpeed)
        .Field("startSize", &Data::startSize)
        .Field("endSize", &Data::endSize)
        .Field("startColor", &Data::startColor)
        .Field("endColor", &Data::endColor)
        .Field("gravity", &Data::gravity)
        .Field("sprite", &Data::sprite);
}

ParticleDescriptor::ParticleDescriptor(std::string path, Data data) : Asset(std::move(path)), m_Data(std::move(data)) {}

std::shared_ptr<const ParticleDescriptor> ParticleDescriptor::Parse(std::string path, std::string_view json,
                                                                    std::vector<TemplateProblem>& problems) {
    Data data;
    if (!ReadDescriptor(json, data, problems)) return nullptr;
    // Zero passes, as an effect with a burst of 12 and an emissionRate of 0 needs. Speed, sizes
    // and gravity are not part of this check, so a negative gravity loads. The fields share one
    // message, which does not say which of them was at fault.
    if (data.duration < 0.f || data.lifetime < 0.f || data.emissionRate < 0.f || data.burst < 0 ||
        data.maxParticles < 0) {
        problems.push_back({true, "durations, rates and counts must not be negative"});
        return nullptr;
    }
    return std::make_shared<const ParticleDescriptor>(std::move(path), std::move(data));
}

}  // namespace Engine
