/*
 * Answers for pets by giving the shared attach rule a pet test and the receiving player's pets.
 * The query lasts for this call only, while kPetTexts is static and outlives it.
 */
#include "Game/Entity/Player/Query/AttachUnitToPetsQuery.h"

#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Player/Query/AttachFollowerQuery.h"
#include "Game/Entity/Unit/IUnitDef.h"

namespace
{
const AttachFollowerQuery::Texts kPetTexts = {
    "unit != NULL",
    "unit != NULL && attacherPlayer != NULL",
    "attacherPlayer!= NULL && targetPlayer != NULL",
    "unit != NULL && targetPlayer != NULL",
};
}

bool AttachUnitToPetsQuery::CanAttach() const
{
    AttachFollowerQuery query;
    query.attacherPlayer = attacherPlayer;
    query.targetPlayer = targetPlayer;
    query.unit = unit;
    // The definition decides, so a unit that is not a pet by definition is refused.
    query.isFollowerDef = [](const IUnitDef& def) { return def.pet.isPet; };
    query.followersOf = [](const Entity& player) -> const PlayerFollowers& { return player.IPlayer()->pets; };
    query.texts = &kPetTexts;
    return query.CanAttach();
}
