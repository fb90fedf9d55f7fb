// The "sound" section of the world constants: the volume scalar of effect sounds that belong to
// no match world (those of the front end's entities). Music does not follow it.
#pragma once

#include "Game/World/WorldConstData.h"

class SoundConstData : public WorldConstData
{
public:
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    float frontEndOverrideVolumeScalar = 1.0f;

private:
    template <typename Io>
    void Visit(Io& io);
};
