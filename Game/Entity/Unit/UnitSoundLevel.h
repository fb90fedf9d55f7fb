// One level step of an effect alias: the sound heard from minLevel on (up to the next step's).
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Sound/SoundId.h"

#include <cstdint>

class UnitSoundLevel : public Archivable
{
public:
    // "soundId", "minLevel".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    SoundId soundId;
    int32_t minLevel = 0;

private:
    template <typename Io>
    void Visit(Io& io);
};
