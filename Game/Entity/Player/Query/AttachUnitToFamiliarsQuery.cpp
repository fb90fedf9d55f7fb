/*
 * Fits the shared attach rule to familiars by copying the three entities into an
 * AttachFollowerQuery and adding the familiar test, the receiving player's familiars and the
 * assertion texts.
 */
#include "Game/Entity/Player/Query/AttachUnitToFamiliarsQuery.h"

#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Player/Query/AttachFollowerQuery.h"
#include "Game/Entity/Unit/IUnitDef.h"

namespace
{
const AttachFollowerQuery::Texts kTexts = {
    "_unit != NULL",
    "_unit != NULL && _attacherPlayer != NULL",
    "_attacherPlayer!= NULL && _targetPlayer != NULL",
    "_unit != NULL && _targetPlayer != NULL",
};
}

bool AttachUnitToFamiliarsQuery::CanAttach() const
{
    AttachFollowerQuery query;
    query.attacherPlayer = attacherPlayer;
    query.targetPlayer = targetPlayer;
    query.unit = unit;
    query.isFollowerDef = [](const IUnitDef& def) { return def.familiar.isFamiliar; };
    // The return type is spelled out because the lambda would otherwise return the followers by
    // value.
    query.followersOf = [](const Entity& player) -> const PlayerFollowers& { return player.IPlayer()->familiars; };
    query.texts = &kTexts;
    return query.CanAttach();
}
