/*
 * Applies the shared attach rule, with the kind of follower supplied from outside. The caller must
 * set isFollowerDef, followersOf and texts before CanAttach, which uses them without a null test.
 */
#include "Game/Entity/Player/Query/AttachFollowerQuery.h"

#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"

bool AttachFollowerQuery::CanAttach() const
{
    if (!ASSERT_AS(unit != nullptr, texts->unitMissing) || !isFollowerDef(*unit->IUnit()->Def()))
        return false;
    if (!ASSERT_AS(unit != nullptr && attacherPlayer != nullptr, texts->unitOrAttacherMissing) ||
        unit->IUnit()->ownership.GetPlayer() != attacherPlayer)
        return false;
    // Teams are read through the player parts, so both entities must be players and not merely
    // present.
    if (!ASSERT_AS(attacherPlayer != nullptr && targetPlayer != nullptr, texts->playerMissing) ||
        attacherPlayer->IPlayer()->teamIndex != targetPlayer->IPlayer()->teamIndex)
        return false;
    // A missing one counts as not having the unit.
    if (!ASSERT_AS(unit != nullptr && targetPlayer != nullptr, texts->unitOrTargetMissing))
        return true;
    return !followersOf(*targetPlayer).Contains(unit);
}
