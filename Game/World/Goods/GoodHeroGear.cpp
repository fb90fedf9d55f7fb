/*
 * Archives a gear good's point cost, exclusive hero and constraint list through one Visit for both
 * directions.
 */
#include "Game/World/Goods/GoodHeroGear.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Type/ArchiveElement.h"

DEFINE_READ_WRITE_THROUGH_VISIT(GoodHeroGear)

template <typename Io>
void GoodHeroGear::Visit(Io& io)
{
    io.Int("pointCost", pointCost);
    io.Element("exclusiveHeroName", exclusiveHeroName);
    io.List("constraintCount", "constraint", constraint, true);
}
