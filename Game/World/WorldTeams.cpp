/*
 * Keeps the two team entities in an array whose position is the team index, as plain pointers that
 * it does not delete. AddTeam and RemoveTeam fill and clear the entries, and the destructor checks
 * that both are empty. A state read overwrites the entries with references; HoldsOnlyItsTeams then
 * tells whether they fit together, and ForgetTeams empties them when the read is refused.
 */
#include "Game/World/WorldTeams.h"

#include "Core/Debug/ProfilerScope.h"
#include "Core/Type/ContainerChecksum.h"
#include "Core/Utility/Output.h"
#include "Game/Core/GameSignal.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Team/ITeam.h"
#include "Game/World/Entities/GameFieldIo.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/World.h"

namespace
{
using TeamArray = FixedArray<Entity*, WorldTeams::kMaxTeamCount>;
}

WorldTeams::WorldTeams(World* world)
    : world(world)
{
    // OnSignal reports a signal of another type, so a type added here needs its branch there.
    watchedSignals.PushBack(GameSignalType::TeamTargetHeroMarked);
    for (int32_t i = 0; i < kMaxTeamCount; ++i)
        teams[i] = nullptr;
}

WorldTeams::~WorldTeams()
{
    for (int32_t i = 0; i < kMaxTeamCount; ++i)
        ASSERT_AS(teams[i] == NULL, "teams.At(i) == NULL");
}

void WorldTeams::CreateTeams()
{
    ProfilerScope scope("CreateTeams");
    world->Entities().CreateTeam(0);
    world->Entities().CreateTeam(1);
}

Entity* WorldTeams::GetTeam(int32_t index) const
{
    if (!ASSERT_AS(teams.IsIndexValid(index), "IsIndexValid(i)"))
        return nullptr;
    return teams[index];
}

Entity* WorldTeams::GetOtherTeam(int32_t teamIndex) const
{
    for (int32_t i = 0; i < kMaxTeamCount; ++i)
    {
        if (i != teamIndex)
            return teams[i];
    }
    return nullptr;
}

EntityList WorldTeams::GetTeamsByRelation(WorldTeamType relation, int32_t teamIndex) const
{
    EntityList list;
    switch (relation)
    {
    case WorldTeamType::Friendly:
    {
        // An index outside the entries is reported here by GetTeam, while the Enemy case accepts
        // it: -1 lists both teams.
        Entity* team = GetTeam(teamIndex);
        if (team != nullptr)
            list.PushBack(team);
        break;
    }
    case WorldTeamType::Enemy:
        for (int32_t i = 0; i < kMaxTeamCount; ++i)
        {
            if (i != teamIndex && teams[i] != nullptr)
                list.PushBack(teams[i]);
        }
        break;
    default:
        break;
    }
    return list;
}

bool WorldTeams::IsTeamIndexValid(const Entity* team, int32_t& teamIndex)
{
    if (!ASSERT(team != NULL) || !ASSERT(team->ITeam() != NULL))
        return false;
    // Written before the range check, so a caller may use teamIndex only after a true answer.
    teamIndex = team->ITeam()->teamIndex;
    return ASSERT_AS(TeamArray::IsIndexValid(teamIndex), "IsIndexValid(i)");
}

void WorldTeams::AddTeam(Entity* team)
{
    int32_t teamIndex = -1;
    if (!IsTeamIndexValid(team, teamIndex))
        return;
    ASSERT_AS(teams[teamIndex] == NULL, "teams.At(teamIndex) == NULL");
    teams[teamIndex] = team;
}

void WorldTeams::RemoveTeam(Entity* team)
{
    if (!ASSERT(team != NULL) || !ASSERT(team->ITeam() != NULL))
        return;
    // A team of a refused state read may carry any index: it never held an entry.
    const int32_t teamIndex = team->ITeam()->teamIndex;
    if (!TeamArray::IsIndexValid(teamIndex))
        return;
    // The entries of a refused state read are forgotten: the team was never entered.
    if (teams[teamIndex] != nullptr)
        ASSERT_AS(teams[teamIndex] == team, "teams.At(teamIndex) == team");
    teams[teamIndex] = nullptr;
}

void WorldTeams::OnSignal(const GameSignal& signal)
{
    if (signal.Type() != GameSignalType::TeamTargetHeroMarked)
    {
        ASSERT(false);
        return;
    }
    // A mark for a side without a team is dropped without a report.
    if (!teams.IsIndexValid(signal.teamIndex) || teams[signal.teamIndex] == nullptr)
        return;
    teams[signal.teamIndex]->ITeam()->SetTargetHero(signal.entity, world->GetTimeSeconds());
}

bool WorldTeams::HoldsOnlyItsTeams() const
{
    for (int32_t i = 0; i < kMaxTeamCount; ++i)
    {
        const Entity* team = teams[i];
        if (team == nullptr)
            continue;
        // Tested left to right: an entity that is no team fails before its index is read. The
        // index has to match the entry, so one team referenced at both 0 and 1 is refused.
        if (team->ITeam() == nullptr || team->ITeam()->teamIndex != i || !team->ITeam()->HoldsOnlyItsPlayers())
            return false;
    }
    return true;
}

void WorldTeams::ForgetTeams(const EntityList& teamEntities)
{
    // The entries are cleared without being followed; the teams whose seats are emptied come from
    // teamEntities instead.
    for (int32_t i = 0; i < kMaxTeamCount; ++i)
        teams[i] = nullptr;
    for (EntityList::ConstIterator i = teamEntities.Begin(); i != teamEntities.End(); ++i)
        (*i)->ITeam()->ForgetPlayers();
}

DEFINE_GAME_READ_WRITE_THROUGH_VISIT(WorldTeams)

template <typename Io>
void WorldTeams::Visit(Io& io)
{
    io.EntityReferences("team", &teams[0], kMaxTeamCount);
}

void WorldTeams::GetChecksum(int32_t& checksum) const
{
    checksum = static_cast<int32_t>(ComputeContainerChecksum(teams));
}
