#include "Game/Entity/Unit/UnitAbilitySetDef.h"

#include "Core/Type/ArchiveElement.h"

void UnitAbilitySetDef::Read(Archive& archive)
{
    archive.ReadInt("attackIndex", attackIndex);
    ReadFixedVector(archive, "specialCount", "special", specials);
    ReadFixedVector(archive, "emoteCount", "emote", emotes);
}

void UnitAbilitySetDef::Write(Archive& archive)
{
    archive.WriteInt("attackIndex", attackIndex);
    WriteFixedVector(archive, "specialCount", "special", specials);
    WriteFixedVector(archive, "emoteCount", "emote", emotes);
}
