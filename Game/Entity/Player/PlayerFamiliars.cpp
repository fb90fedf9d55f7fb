/*
 * Sets the shared follower list up for familiars: IUnit::familiar is the link,
 * FamiliarOwnerMadeDead the death type, and a query on attacher, owner and unit decides each
 * attachment.
 */
#include "Game/Entity/Player/PlayerFamiliars.h"

#include "Game/Entity/Player/Query/AttachUnitToFamiliarsQuery.h"
#include "Game/Entity/Unit/IUnit.h"

PlayerFamiliars::PlayerFamiliars(Entity* thisEntity)
    : PlayerFollowers(thisEntity, &IUnit::familiar, DeathType::FamiliarOwnerMadeDead, "_units.Count() == 0")
{
}

void PlayerFamiliars::AttachUnit(Entity* attacherPlayer, Entity* unit)
{
    AttachUnitToFamiliarsQuery query;
    query.attacherPlayer = attacherPlayer;
    query.targetPlayer = thisEntity;
    query.unit = unit;
    AttachIfAllowed(query.CanAttach(), unit);
}
