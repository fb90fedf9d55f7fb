// One gait of a unit: chosen from minSpeedThreshold of the unit's speed up, its sequences play at
// their authored rate when the unit moves at playbackSpeed.
#pragma once

#include "Core/Archive/Archive.h"
#include "Game/Entity/Unit/UnitAnimationSequenceGroup.h"

class UnitAnimationMoveDef : public Archivable
{
public:
    // "minSpeedThreshold", "playbackSpeed", "sequenceGroup".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    float minSpeedThreshold = 0.0f;
    float playbackSpeed = 1.0f;
    UnitAnimationSequenceGroup sequenceGroup;

private:
    template <typename Io>
    void Visit(Io& io);
};
