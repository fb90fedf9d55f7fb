#include "Game/World/Const/DefenseResponseList.h"

void DefenseResponseList::Read(Archive& archive)
{
    ReadFixedVector(archive, "defenseResponseCount", "defenseResponse", responses, true);
}

void DefenseResponseList::Write(Archive& archive)
{
    WriteFixedVector(archive, "defenseResponseCount", "defenseResponse", responses, true);
}
