#include "Game/Entity/Player/PlayerUnits.h"

#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"

PlayerUnits::PlayerUnits(Entity* thisEntity)
    : thisEntity(thisEntity)
{
}

PlayerUnits::~PlayerUnits()
{
    ASSERT(minions.Count() == 0);
}

void PlayerUnits::Read(Archive&)
{
}

void PlayerUnits::Write(Archive&)
{
}

void PlayerUnits::GetChecksum(int32_t& checksum) const
{
    checksum = static_cast<int32_t>(minions.IdChecksum());
}
