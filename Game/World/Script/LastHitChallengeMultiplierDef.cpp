#include "Game/World/Script/LastHitChallengeMultiplierDef.h"

void LastHitChallengeMultiplierDef::Read(Archive& archive)
{
    archive.ReadInt("lastHitThreshold", lastHitThreshold);
    archive.ReadInt("multiplierValue", multiplierValue);
    archive.ReadField("acquiredMultiplierEffectId", acquiredMultiplierEffectId);
    archive.ReadField("acquiredMultiplierSoundId", acquiredMultiplierSoundId);
    archive.ReadObject("majorAlertDef", majorAlertDef);
}

void LastHitChallengeMultiplierDef::Write(Archive& archive)
{
    archive.WriteInt("lastHitThreshold", lastHitThreshold);
    archive.WriteInt("multiplierValue", multiplierValue);
    archive.WriteField("acquiredMultiplierEffectId", acquiredMultiplierEffectId);
    archive.WriteField("acquiredMultiplierSoundId", acquiredMultiplierSoundId);
    archive.WriteObject("majorAlertDef", majorAlertDef);
}
