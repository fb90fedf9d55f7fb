// One voice line a unit may speak for a kind: its share of the draw and its sound.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Sound/SoundId.h"

class UnitDialogLine : public Archivable
{
public:
    // "playChanceWeight", "soundId".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // The weight lies in (0, 1]; a hero speaks solo or group lines, other units group lines only.
    void Validate(bool isHero);
    // Whether the sound may be spoken by the unit, asserted with heroText for a hero and groupText
    // for another unit; an unresolved sound passes.
    static void ValidateSoundType(SoundId& id, bool isHero, const char* heroText, const char* groupText);

    float playChanceWeight = 1.0f;
    SoundId soundId;

private:
    template <typename Io>
    void Visit(Io& io);
};
