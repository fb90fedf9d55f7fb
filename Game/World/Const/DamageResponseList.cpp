/*
 * Reads and writes one responder's damage responses as a counted list through one shared Visit.
 */
#include "Game/World/Const/DamageResponseList.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(DamageResponseList)

template <typename Io>
void DamageResponseList::Visit(Io& io)
{
    io.List("damageResponseCount", "damageResponse", responses, true);
}
