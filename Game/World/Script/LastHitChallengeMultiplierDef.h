// One step of the last-hit challenge's multiplier: from which streak of last hits it applies, its
// factor, and how its gain shows.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Effect/EffectId.h"
#include "Core/Sound/SoundId.h"
#include "Game/Window/Hud/MajorAlertsWindow/MajorAlertDef.h"

#include <cstdint>

class LastHitChallengeMultiplierDef : public Archivable
{
public:
    // "lastHitThreshold", "multiplierValue", "acquiredMultiplierEffectId",
    // "acquiredMultiplierSoundId", "majorAlertDef".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    int32_t lastHitThreshold = 0;
    int32_t multiplierValue = 0;
    EffectId acquiredMultiplierEffectId;
    SoundId acquiredMultiplierSoundId;
    MajorAlertDef majorAlertDef;

private:
    template <typename Io>
    void Visit(Io& io);
};
