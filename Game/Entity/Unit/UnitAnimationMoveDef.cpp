#include "Game/Entity/Unit/UnitAnimationMoveDef.h"

void UnitAnimationMoveDef::Read(Archive& archive)
{
    archive.ReadFloat("minSpeedThreshold", minSpeedThreshold);
    archive.ReadFloat("playbackSpeed", playbackSpeed);
    archive.ReadObject("sequenceGroup", sequenceGroup);
}

void UnitAnimationMoveDef::Write(Archive& archive)
{
    archive.WriteFloat("minSpeedThreshold", minSpeedThreshold);
    archive.WriteFloat("playbackSpeed", playbackSpeed);
    archive.WriteObject("sequenceGroup", sequenceGroup);
}
