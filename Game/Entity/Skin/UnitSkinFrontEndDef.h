// The sounds of a skin in hero selection: while it is shown, when it is picked and when the
// player locks it in.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Sound/SoundId.h"

class UnitSkinFrontEndDef : public Archivable
{
public:
    // "ambientSoundId", "selectedSoundId", "lockedInSoundId".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    SoundId ambientSoundId;
    SoundId selectedSoundId;
    SoundId lockedInSoundId;

private:
    template <typename Io>
    void Visit(Io& io);
};
