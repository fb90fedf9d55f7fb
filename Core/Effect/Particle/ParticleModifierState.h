// The values a running modifier drew when it was made, as an effect state
// saves them.
#pragma once

#include "Core/Archive/Archive.h"

class ParticleModifierState : public Archivable
{
public:
    // "startDelay", "durationLimit", "maxParticleCountLimit", "modifyParticleTime",
    // "modifyParticleRepeatDelayTime".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    float startDelay = 0.0f;
    float durationLimit = 0.0f;
    float maxParticleCountLimit = 0.0f;
    float modifyParticleTime = 0.0f;
    float modifyParticleRepeatDelayTime = 0.0f;

private:
    template <typename Io>
    void Visit(Io& io);
};
