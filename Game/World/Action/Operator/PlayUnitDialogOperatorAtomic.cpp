#include "Game/World/Action/Operator/PlayUnitDialogOperatorAtomic.h"

#include "Game/Entity/Entity.h"
#include "Game/World/Action/Operator/OperatorTargets.h"
#include "Game/World/Action/WorldActionParams.h"
#include "Game/World/World.h"
#include "Game/WorldClient/WorldClient.h"

void PlayUnitDialogOperatorAtomic::Read(Archive& archive)
{
    ReadEnum(archive, "dialogActor", dialogActor);
    ReadEnum(archive, "dialogType", dialogType);
}

void PlayUnitDialogOperatorAtomic::Write(Archive& archive)
{
    WriteEnum(archive, "dialogActor", dialogActor);
    WriteEnum(archive, "dialogType", dialogType);
}

WorldActionResult PlayUnitDialogOperatorAtomic::Apply(const WorldActionParams& params, Entity* primary,
                                                      Entity* secondary, float, float, float) const
{
    if (dialogType == UnitDialogType::Invalid)
        return WorldActionResult();
    Entity* actor = params.GetActorEntity(dialogActor, primary, secondary);
    if (OperatorTargets::UnitOf(actor) == nullptr || actor->World() == nullptr)
        return WorldActionResult();
    // The host has no one to speak to; a client's line is presentation only.
    WorldClient* client = actor->World()->GetWorldClient();
    if (client != nullptr)
        client->PlayUnitDialog(*actor, dialogType);
    return WorldActionResult();
}
