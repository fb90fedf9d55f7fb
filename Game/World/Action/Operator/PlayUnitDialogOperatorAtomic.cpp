/*
 * Has an actor's unit speak a voice line through the world's client. Apply drops out in turn for
 * an unset line, an actor that is no unit or has no world, and a world without a client.
 */
#include "Game/World/Action/Operator/PlayUnitDialogOperatorAtomic.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/Entity/Entity.h"
#include "Game/World/Action/Operator/OperatorTargets.h"
#include "Game/World/Action/WorldActionParams.h"
#include "Game/World/World.h"
#include "Game/WorldClient/WorldClientRoles.h"

DEFINE_READ_WRITE_THROUGH_VISIT(PlayUnitDialogOperatorAtomic)

template <typename Io>
void PlayUnitDialogOperatorAtomic::Visit(Io& io)
{
    io.Enum("dialogActor", dialogActor);
    io.Enum("dialogType", dialogType);
}

WorldActionResult PlayUnitDialogOperatorAtomic::Apply(const WorldActionParams& params, Entity* primary,
                                                      Entity* secondary, float, float, float) const
{
    // Tested first because an unset line needs no actor, which saves the lookup.
    if (dialogType == UnitDialogType::Invalid)
        return WorldActionResult();
    Entity* actor = params.GetActorEntity(dialogActor, primary, secondary);
    // UnitOf gives null for a null actor, so the order of the two tests keeps World() from being
    // called on one.
    if (OperatorTargets::UnitOf(actor) == nullptr || actor->World() == nullptr)
        return WorldActionResult();
    // The host has no one to speak to; a client's line is presentation only.
    WorldClientRoles* client = actor->World()->GetWorldClient();
    // Having no client is a normal case here, not an error, so it passes without a report.
    if (client != nullptr)
        client->PlayUnitDialog(*actor, dialogType);
    return WorldActionResult();
}
