/*
 * Reads and writes the filter's two flags through a single field list that serves both directions.
 */
#include "Game/Entity/Order/OrderStopFilter.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(OrderStopFilter)

template <typename Io>
void OrderStopFilter::Visit(Io& io)
{
    io.Bool("preserveMoveOrder", preserveMoveOrder);
    io.Bool("preserveAttackOrder", preserveAttackOrder);
}
