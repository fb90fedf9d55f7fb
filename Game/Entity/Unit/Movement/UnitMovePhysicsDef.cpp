#include "Game/Entity/Unit/Movement/UnitMovePhysicsDef.h"

void UnitMovePhysicsDef::Read(Archive& archive)
{
    archive.ReadFloat("scale", scale);
    archive.ReadFloat("boundingRadius", boundingRadius);
    archive.ReadBool("ignoreBoundingRadiusForWorldActionDistances", ignoreBoundingRadiusForWorldActionDistances);
    archive.ReadFloat("incomingAbilityRangeOffset", incomingAbilityRangeOffset);
    archive.ReadFloat("pushPriority", pushPriority);
}

void UnitMovePhysicsDef::Write(Archive& archive)
{
    archive.WriteFloat("scale", scale);
    archive.WriteFloat("boundingRadius", boundingRadius);
    archive.WriteBool("ignoreBoundingRadiusForWorldActionDistances", ignoreBoundingRadiusForWorldActionDistances);
    archive.WriteFloat("incomingAbilityRangeOffset", incomingAbilityRangeOffset);
    archive.WriteFloat("pushPriority", pushPriority);
}
