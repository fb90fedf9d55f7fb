/*
 * Archives one voice line's weight and sound, and checks that the sound's type suits the kind of
 * unit speaking it.
 */
#include "Game/Entity/Unit/UnitDialogLine.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Sound/SoundDef.h"
#include "Core/Utility/Output.h"

DEFINE_READ_WRITE_THROUGH_VISIT(UnitDialogLine)

template <typename Io>
void UnitDialogLine::Visit(Io& io)
{
    io.Float("playChanceWeight", playChanceWeight);
    io.Field("soundId", soundId);
}

void UnitDialogLine::Validate(bool isHero)
{
    // Weights are relative to the other lines in the draw: lines of 0.5 and 1 take one and two
    // parts in three when neither was spoken last. A weight of 0 would leave a line no share.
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
    // A solo line from a unit other than the player's own hero would go unheard, hence the
    // narrower rule for units that are no hero.
    if (isHero)
        ASSERT_AS(def->type == SoundType::VoiceSolo || def->type == SoundType::VoiceGroup, heroText);
    else
        ASSERT_AS(def->type == SoundType::VoiceGroup, groupText);
}
