#include "Game/Entity/Unit/UnitWaveMemberDef.h"

void UnitWaveMemberDef::Read(Archive& archive)
{
    ReadEnum(archive, "waveMemberBehavior", waveMemberBehavior);
}

void UnitWaveMemberDef::Write(Archive& archive)
{
    WriteEnum(archive, "waveMemberBehavior", waveMemberBehavior);
}
