#include "Game/Entity/Unit/Movement/UnitMovePhysicsDef.h"

void UnitMovePhysicsDef::Read(Archive& archive)
{
    archive.ReadFloat("scale", scale);
    archive.ReadFloat("boundingRadius", boundingRadius);
    archive.ReadBool("ignoreBoundingRadiusForWorldActionDistances", ignoreBoundingRadiusForWorldActionDistances);
    archive.ReadFloat("incomingAbilityRangeOffset", incomingAbilityRangeOffset);
}

void UnitMovePhysicsDef::Write(Archive& archive)
{
    archive.WriteFloat("scale", scale);
    archive.WriteFloat("boundingRadius", boundingRadius);
    archive.WriteBool("ignoreBoundingRadiusForWorldActionDistances", ignoreBoundingRadiusForWorldActionDistances);
    archive.WriteFloat("incomingAbilityRangeOffset", incomingAbilityRangeOffset);
}
