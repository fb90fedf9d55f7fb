#include "Game/World/Const/DamageResponseList.h"

void DamageResponseList::Read(Archive& archive)
{
    ReadFixedVector(archive, "damageResponseCount", "damageResponse", responses, true);
}

void DamageResponseList::Write(Archive& archive)
{
    WriteFixedVector(archive, "damageResponseCount", "damageResponse", responses, true);
}
