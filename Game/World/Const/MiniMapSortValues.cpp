#include "Game/World/Const/MiniMapSortValues.h"

#include "Core/Utility/Output.h"

void MiniMapSortValues::Read(Archive& archive)
{
    archive.ReadInt("ActivePlayer", ActivePlayer);
    archive.ReadInt("Friendly", Friendly);
    archive.ReadInt("Enemy", Enemy);
    archive.ReadInt("Neutral", Neutral);
}

void MiniMapSortValues::Write(Archive& archive)
{
    archive.WriteInt("ActivePlayer", ActivePlayer);
    archive.WriteInt("Friendly", Friendly);
    archive.WriteInt("Enemy", Enemy);
    archive.WriteInt("Neutral", Neutral);
}

int32_t MiniMapSortValues::GetValue(int32_t relation) const
{
    switch (relation)
    {
    case -1:
        return 0;
    case 0:
        return ActivePlayer;
    case 1:
        return Friendly;
    case 2:
        return Enemy;
    case 3:
        return Neutral;
    default:
        ASSERT(relation >= -1 && relation <= 3);
        return 0;
    }
}
