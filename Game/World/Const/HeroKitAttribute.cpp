/*
 * Reads and writes one kit attribute; HeroKitsConstData finds the record by its type and
 * multiplies the normal, weak and strong values by the points in each band.
 */
#include "Game/World/Const/HeroKitAttribute.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(HeroKitAttribute)

template <typename Io>
void HeroKitAttribute::Visit(Io& io)
{
    io.Enum("type", type);
    io.Enum("barType", barType);
    io.Float("normalPointValue", normalPointValue);
    io.Float("weakPenaltyPointValue", weakPenaltyPointValue);
    io.Float("strongPenaltyPointValue", strongPenaltyPointValue);
    io.Float("lowLevelPlayerPointValue", lowLevelPlayerPointValue);
    io.Enum("infoCardValueFormat", infoCardValueFormat);
}
