/*
 * Reads and writes one responder's defence responses as a counted list, keeping their order.
 */
#include "Game/World/Const/DefenseResponseList.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(DefenseResponseList)

template <typename Io>
void DefenseResponseList::Visit(Io& io)
{
    io.List("defenseResponseCount", "defenseResponse", responses, true);
}
