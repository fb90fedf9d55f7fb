// One defence response of the "damage" section: the sound a defence responder makes when hit
// for a share of damage between its two percentages.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Sound/SoundId.h"

class DefenseResponse : public Archivable
{
public:
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    SoundId soundId;
    float minDamagePercentage = 0.0f;
    float maxDamagePercentage = 0.0f;

private:
    template <typename Io>
    void Visit(Io& io);
};
