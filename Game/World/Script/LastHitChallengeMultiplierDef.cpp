/*
 * Reads and writes one multiplier step through a single Visit, so both directions share the same
 * keys; the alert definition is archived as a nested object.
 */
#include "Game/World/Script/LastHitChallengeMultiplierDef.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(LastHitChallengeMultiplierDef)

template <typename Io>
void LastHitChallengeMultiplierDef::Visit(Io& io)
{
    io.Int("lastHitThreshold", lastHitThreshold);
    io.Int("multiplierValue", multiplierValue);
    io.Field("acquiredMultiplierEffectId", acquiredMultiplierEffectId);
    io.Field("acquiredMultiplierSoundId", acquiredMultiplierSoundId);
    io.Object("majorAlertDef", majorAlertDef);
}
