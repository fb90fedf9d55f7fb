/*
 * Works out a vector from the action's params and hands it to the running buff; without a buff the
 * action ends before anything is computed.
 */
#include "Game/World/Action/ChangeBuffVector3ValueAtomic.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/Entity/Buff/IBuff.h"
#include "Game/Entity/Entity.h"
#include "Game/World/Action/WorldActionParams.h"

DEFINE_READ_WRITE_THROUGH_VISIT(ChangeBuffVector3ValueAtomic)

template <typename Io>
void ChangeBuffVector3ValueAtomic::Visit(Io& io)
{
    io.Enum("newVector3Value", newVector3Value);
}

WorldActionResult ChangeBuffVector3ValueAtomic::Execute(const WorldActionParams& params)
{
    if (params.buff == nullptr || params.buff->IBuff() == nullptr)
        return WorldActionResult();
    const WorldActionVector3Result v = params.GetVector3(newVector3Value, nullptr, nullptr, Vector3(0.0f, 0.0f, 0.0f));
    // A result that is not valid leaves the buff's earlier vector in place.
    if (v.isValid)
        params.buff->IBuff()->SetBuffVector3Value(v.value);
    return WorldActionResult();
}
