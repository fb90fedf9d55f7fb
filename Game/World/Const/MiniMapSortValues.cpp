/*
 * Archives the four drawing orders and picks one by a unit's relation number.
 */
#include "Game/World/Const/MiniMapSortValues.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"

DEFINE_READ_WRITE_THROUGH_VISIT(MiniMapSortValues)

template <typename Io>
void MiniMapSortValues::Visit(Io& io)
{
    io.Int("ActivePlayer", ActivePlayer);
    io.Int("Friendly", Friendly);
    io.Int("Enemy", Enemy);
    io.Int("Neutral", Neutral);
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
        // The condition is false for every value that lands here, since the cases cover -1 to 3; a
        // relation of 4, for example, is reported and then sorts as 0.
        ASSERT(relation >= -1 && relation <= 3);
        return 0;
    }
}
