/*
 * Runs reading and writing through one Visit, so both share the same keys.
 */
#include "Game/Entity/Quest/OrderedTowerLabels.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(OrderedTowerLabels)

template <typename Io>
void OrderedTowerLabels::Visit(Io& io)
{
    io.List("towerLabelCount", "towerLabel", towerLabels);
}
