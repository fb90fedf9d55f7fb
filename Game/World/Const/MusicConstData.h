// The "music" section of the world constants: the track the front end plays.
#pragma once

#include "Core/Sound/SoundId.h"
#include "Game/World/WorldConstData.h"

class MusicConstData : public WorldConstData
{
public:
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    SoundId frontEndMusicId;

private:
    template <typename Io>
    void Visit(Io& io);
};
