/*
 * Keeps a player's followers in a list and, on each unit, a link back to that player. Attaching
 * and removing update both sides and mark the kept checksum as changed. Which link of the unit is
 * used comes from the constructor, so the same code serves different kinds of followers.
 */
#include "Game/Entity/Player/PlayerFollowers.h"

#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Entities/GameFieldIo.h"
#include "Game/World/Entities/WorldEntities.h"

void LeaveFollowedPlayers(Entity& unit)
{
    const IUnit& part = *unit.IUnit();
    // The two links are independent, so a unit that has both leaves both players.
    Entity* petsPlayer = part.pet.Player();
    if (petsPlayer != nullptr)
        petsPlayer->IPlayer()->pets.DetachUnit(petsPlayer, &unit, false);
    Entity* familiarsPlayer = part.familiar.Player();
    if (familiarsPlayer != nullptr)
        familiarsPlayer->IPlayer()->familiars.OnUnitGone(&unit);
}

PlayerFollowers::PlayerFollowers(Entity* thisEntity, Link link, DeathType ownerDeathType, const char* emptyText)
    : thisEntity(thisEntity)
    , link(link)
    , ownerDeathType(ownerDeathType)
    , emptyText(emptyText)
{
}

PlayerFollowers::~PlayerFollowers()
{
    // A unit still listed here would keep its link to the owner, as the destructor clears none.
    ASSERT_AS(units.Count() == 0, emptyText);
}

DEFINE_GAME_READ_WRITE_THROUGH_VISIT(PlayerFollowers)

template <typename Io>
void PlayerFollowers::Visit(Io& io)
{
    WorldEntities* entities = io.EntitiesIfAny();
    if (entities != nullptr)
        io.EntityReferenceList(*entities, "units", units, EntityType::Unit);
    // A read replaces the list without passing through attach or remove, so the kept sum has to be
    // marked here.
    unitsSum.MarkChanged();
}

void PlayerFollowers::GetChecksum(int32_t& checksum) const
{
    checksum = static_cast<int32_t>(unitsSum.Get([this] { return units.IdChecksum(); }));
}

UnitFollowedPlayer& PlayerFollowers::LinkOf(Entity* unit) const
{
    return unit->IUnit()->*link;
}

void PlayerFollowers::AttachIfAllowed(bool canAttach, Entity* unit)
{
    // A unit attached against the rules could sit in two lists, or twice in one.
    if (!ASSERT_AS(canAttach, "CanAttachUnit(attacherPlayer, unit).CanAttach()"))
        return;
    units.PushBack(unit);
    unitsSum.MarkChanged();
    LinkOf(unit).SetPlayer(thisEntity);
}

// For a unit known to be in the list; OnUnitGone is the variant that accepts one that is not.
void PlayerFollowers::Remove(Entity* unit)
{
    units.Remove(unit);
    unitsSum.MarkChanged();
    LinkOf(unit).SetPlayer(nullptr);
}

void PlayerFollowers::KillAll()
{
    // A death may reach back into the list: walk a copy.
    const EntityList dying = units;
    for (EntityList::ConstIterator i = dying.Begin(); i != dying.End(); ++i)
        (*i)->IUnit()->death.MakeDeadByType(ownerDeathType);
}

void PlayerFollowers::OnUnitGone(Entity* unit)
{
    // The link is cleared only if this list held the unit, so a second call changes nothing.
    if (units.TryRemove(unit))
    {
        unitsSum.MarkChanged();
        LinkOf(unit).SetPlayer(nullptr);
    }
}

// Needed after a read, which fills the list but not the units' links. The list itself stays as it
// is, so its sum is not marked.
void PlayerFollowers::RestoreUnitLinks()
{
    for (EntityList::ConstIterator i = units.Begin(); i != units.End(); ++i)
        LinkOf(*i).SetPlayer(thisEntity);
}
