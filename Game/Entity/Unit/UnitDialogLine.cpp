#include "Game/Entity/Unit/UnitDialogLine.h"

#include "Core/Sound/SoundDef.h"
#include "Core/Utility/Output.h"

void UnitDialogLine::Read(Archive& archive)
{
    archive.ReadFloat("playChanceWeight", playChanceWeight);
    archive.ReadField("soundId", soundId);
}

void UnitDialogLine::Write(Archive& archive)
{
    archive.WriteFloat("playChanceWeight", playChanceWeight);
    archive.WriteField("soundId", soundId);
}

void UnitDialogLine::Validate(bool isHero)
{
    ASSERT_AS(playChanceWeight > 0.0f, "_playChanceWeight > 0.f");
    ASSERT_AS(playChanceWeight <= 1.0f, "_playChanceWeight <= 1.f");
    ValidateSoundType(soundId, isHero,
                      "_soundId.Def()->type == SoundType::VoiceSolo || _soundId.Def()->type == SoundType::VoiceGroup",
                      "_soundId.Def()->type == SoundType::VoiceGroup");
}

void UnitDialogLine::ValidateSoundType(SoundId& id, bool isHero, const char* heroText, const char* groupText)
{
    const SoundDef* def = id.GetSoundDef();
    if (def == nullptr)
        return;
    if (isHero)
        ASSERT_AS(def->type == SoundType::VoiceSolo || def->type == SoundType::VoiceGroup, heroText);
    else
        ASSERT_AS(def->type == SoundType::VoiceGroup, groupText);
}
