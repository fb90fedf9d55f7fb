/*
 * Lays out the seats of a match from a configuration, then fills, counts and searches them. Setup
 * expands the configuration into runs of same-team seats and needs an empty set; the setups for
 * try-hero, tutorial and last-hit challenge call it first and then place the local human and any
 * computer players in the result. The searches share FindFirst and give -1 when no seat fits.
 * KeepTeamsContiguous swaps whole seats, so a seat index taken before it may name another seat
 * afterwards.
 */
#include "Game/World/PlayerSlots/PlayerSlots.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/World/WorldConst.h"

#include <algorithm>
#include <initializer_list>

namespace
{
// A run of seats of one team, all free or all computer players.
struct SeatRun
{
    int32_t teamIndex;
    int32_t count;
    bool isAi;
};

// Sized for the longest list below, the three runs of TryHero_WithAlly; it has to grow with any
// longer list, since set copies every entry it is given.
constexpr int32_t kMaxRunCount = 3;

// The runs of a configuration, in seat order; the number of runs, 0 for an invalid configuration.
int32_t GetSeatRuns(PlayerSlotConfiguration configuration, SeatRun (&runs)[kMaxRunCount])
{
    const auto set = [&runs](std::initializer_list<SeatRun> list) {
        int32_t count = 0;
        for (const SeatRun& run : list)
            runs[count++] = run;
        return count;
    };
    switch (configuration)
    {
    case PlayerSlotConfiguration::TwoTeams_FivePlayers:
        // Two runs of five make ten seats: indices 0 to 4 on team 0 and 5 to 9 on team 1.
        return set({{0, 5, false}, {1, 5, false}});
    case PlayerSlotConfiguration::TwoTeams_FivePlayers_VsAi:
        return set({{0, 5, false}, {1, 5, true}});
    case PlayerSlotConfiguration::TwoTeams_TwoPlayers:
        return set({{0, 2, false}, {1, 2, false}});
    case PlayerSlotConfiguration::TwoTeams_OnePlayer:
        return set({{0, 1, false}, {1, 1, false}});
    case PlayerSlotConfiguration::TwoTeams_OnePlayer_VsAi:
    case PlayerSlotConfiguration::TryHero_NoAlly:
        return set({{0, 1, false}, {1, 1, true}});
    case PlayerSlotConfiguration::TryHero_WithAlly:
        return set({{0, 1, false}, {0, 1, true}, {1, 1, true}});
    case PlayerSlotConfiguration::LastHitChallenge:
        return set({{0, 1, false}});
    case PlayerSlotConfiguration::Invalid:
        break;
    }
    // Reached by Invalid and by a number that names no configuration; with 0 runs Setup adds no
    // seats.
    ASSERT(false);
    return 0;
}
}

DEFINE_READ_WRITE_THROUGH_VISIT(PlayerSlots)

template <typename Io>
void PlayerSlots::Visit(Io& io)
{
    io.List("slotCount", "slot", slots, true);
}

void PlayerSlots::Setup(PlayerSlotConfiguration configuration, PlayerAiDifficulty aiDifficulty)
{
    // Seats are appended, so a second Setup would add a second match behind the first.
    if (!ASSERT(slots.Count() == 0))
        return;
    SeatRun runs[kMaxRunCount] = {};
    const int32_t runCount = GetSeatRuns(configuration, runs);
    for (int32_t r = 0; r < runCount; ++r)
    {
        for (int32_t i = 0; i < runs[r].count; ++i)
        {
            // When the vector is full the seats added so far stay.
            if (!ASSERT(slots.CanPushBack()))
                return;
            PlayerSlot& slot = slots.PushBack();
            // A slot of the vector keeps what an earlier seat left in it.
            slot = PlayerSlot();
            slot._coreState.teamIndex = runs[r].teamIndex;
            if (runs[r].isAi)
            {
                slot._coreState.status = PlayerSlotStatus::OccupiedWithAi;
                slot._coreState._playerAiDifficulty = aiDifficulty;
            }
        }
    }
}

void PlayerSlots::SetupForTryHero(PlayerSlotConfiguration configuration, const Entity* proxyHero,
                                  const PlayerSlotHumanDetails& humanDetails, const EntityDefId& skinDefId,
                                  const Qor::HeroKit& qorKit)
{
    // A null entity, one that is no unit and a unit without the Hero trait are all turned away
    // before any seat is made.
    if (!ASSERT_AS(proxyHero != nullptr && proxyHero->IUnit() != nullptr &&
                       proxyHero->IUnit()->traits.HasTrait(UnitTrait::Hero),
                   "proxyHero != NULL && proxyHero->IUnit()->traits.HasTrait(UnitTrait::Hero)"))
        return;
    Setup(configuration, PlayerAiDifficulty::Hard);
    if (!ASSERT(slots.Count() > 0))
        return;
    const EntityDefId& heroDefId = proxyHero->Def()->entityDefId;
    PlayerSlot& human = slots[0];
    human.OccupyWithHuman(humanDetails);
    human.SetHero(heroDefId);
    human.SetHeroSkin(skinDefId);
    PlayerSlotHeroKit kit;
    kit.FromQorHeroKit(qorKit);
    human.SetHeroKit(kit);

    const UnitHeroTryHeroDef& tryHero = proxyHero->IUnit()->Def()->hero.tryHero;
    // The seats run human, optional ally, enemy: the enemy sits at index 1 without an ally and at
    // index 2 behind one.
    int32_t enemyIndex = 1;
    if (tryHero.hasAlly)
    {
        // A mode whose seats do not fit the hero is a data fault: no computer player is seated.
        if (!ASSERT(slots.Count() == 3))
            return;
        PlayerSlot& ally = slots[1];
        ally._coreState.status = PlayerSlotStatus::OccupiedWithAi;
        ally._coreState._playerAiDifficulty = PlayerAiDifficulty::Hard;
        ally.SetAiHero(tryHero.friendlyHeroDefId);
        enemyIndex = 2;
    }
    else if (!ASSERT(slots.Count() == 2))
        return;
    PlayerSlot& enemy = slots[enemyIndex];
    // Set here as well as in Setup, because a two-seat configuration such as TwoTeams_OnePlayer
    // leaves this seat free.
    enemy._coreState.status = PlayerSlotStatus::OccupiedWithAi;
    enemy._coreState._playerAiDifficulty = PlayerAiDifficulty::Hard;
    enemy.SetAiHero(tryHero.enemyHeroDefId);
}

// Works in two passes: the first seats the human and learns the team, the second gives every seat
// still free to a computer player. With TwoTeams_FivePlayers the human takes seat 0, seats 1 to 4
// become Hard and 5 to 9 Easy. Seats that Setup already gave to computer players are passed over
// and stay Easy.
void PlayerSlots::SetupForTutorial(PlayerSlotConfiguration configuration, const PlayerSlotHumanDetails& humanDetails)
{
    Setup(configuration, PlayerAiDifficulty::Easy);
    int32_t humanTeamIndex = -1;
    for (PlayerSlot& slot : slots)
    {
        if (slot._coreState.status != PlayerSlotStatus::Unoccupied)
            continue;
        slot.OccupyWithHuman(humanDetails);
        slot.SetSocket(0);
        humanTeamIndex = slot.GetTeamIndex();
        break;
    }
    // Without a free seat there is no human team to compare with, so the second pass is not run.
    if (!ASSERT(humanTeamIndex != -1))
        return;
    for (PlayerSlot& slot : slots)
    {
        if (slot._coreState.status != PlayerSlotStatus::Unoccupied)
            continue;
        slot._coreState.status = PlayerSlotStatus::OccupiedWithAi;
        slot._coreState._playerAiDifficulty =
            slot.GetTeamIndex() == humanTeamIndex ? PlayerAiDifficulty::Hard : PlayerAiDifficulty::Easy;
    }
}

void PlayerSlots::SetupForLastHitChallenge(PlayerSlotConfiguration configuration,
                                           const PlayerSlotHumanDetails& humanDetails, const EntityDefId& heroDefId,
                                           const EntityDefId& skinDefId)
{
    Setup(configuration, PlayerAiDifficulty::Hard);
    for (PlayerSlot& slot : slots)
    {
        if (slot._coreState.status != PlayerSlotStatus::Unoccupied)
            continue;
        slot.OccupyWithHuman(humanDetails);
        slot.SetHero(heroDefId);
        // A skin is set only along with a valid hero; without one the human is seated with no skin
        // choice made.
        if (heroDefId.IsValid())
            slot.SetHeroSkin(skinDefId);
        slot.SetSocket(0);
        return;
    }
}

int32_t PlayerSlots::CountUnoccupied() const
{
    return static_cast<int32_t>(std::count_if(slots.begin(), slots.end(), [](const PlayerSlot& slot) {
        return slot._coreState.status == PlayerSlotStatus::Unoccupied;
    }));
}

int32_t PlayerSlots::CountHumans() const
{
    return static_cast<int32_t>(
        std::count_if(slots.begin(), slots.end(), [](const PlayerSlot& slot) { return slot.IsOccupiedWithHuman(); }));
}

// A human who loses the connection keeps the seat, so this can be lower than CountHumans until
// UnoccupyDisconnectedHumans frees such seats.
int32_t PlayerSlots::CountConnectedHumans() const
{
    return static_cast<int32_t>(std::count_if(slots.begin(), slots.end(), [](const PlayerSlot& slot) {
        return slot.IsOccupiedWithHuman() && slot._serverState._hasSocket;
    }));
}

int32_t PlayerSlots::CountAi() const
{
    return static_cast<int32_t>(
        std::count_if(slots.begin(), slots.end(), [](const PlayerSlot& slot) { return slot.IsOccupiedWithAi(); }));
}

namespace
{
// Asks the predicate in seat order and stops at the first match; FindSlotIndexOnTeam counts inside
// its predicate and relies on both.
template <typename Slots, typename Predicate>
int32_t FindFirst(const Slots& slots, Predicate&& predicate)
{
    for (int32_t i = 0; i < slots.Count(); ++i)
    {
        if (predicate(slots[i]))
            return i;
    }
    return -1;
}
}

int32_t PlayerSlots::FindHumanSlotIndex(int64_t accountId) const
{
    return FindFirst(slots, [accountId](const PlayerSlot& slot) {
        return slot.IsOccupiedWithHuman() && slot._coreState._humanDetails.accountId == accountId;
    });
}

int32_t PlayerSlots::FindSlotIndexBySocketUid(int32_t socketUid) const
{
    return FindFirst(slots, [socketUid](const PlayerSlot& slot) {
        // The flag is tested first because _socketUid is 0 by default and 0 is also the local
        // human's socket; the number alone would match seats without a connection.
        return slot._serverState._hasSocket && slot._serverState._socketUid == socketUid;
    });
}

int32_t PlayerSlots::FindSlotIndexOnTeam(int32_t teamIndex, int32_t n) const
{
    int32_t seen = 0;
    return FindFirst(slots, [teamIndex, n, &seen](const PlayerSlot& slot) {
        // The count moves only for seats of the team, as && skips seen++ for others. With teams 0,
        // 0, 1, 1, asking for team 1 and n = 1 counts seat 2 as 0 and returns seat 3. A negative n
        // matches nothing.
        return slot.GetTeamIndex() == teamIndex && seen++ == n;
    });
}

int32_t PlayerSlots::FindFreeSlotOnTeam(int32_t teamIndex) const
{
    return FindFirst(slots, [teamIndex](const PlayerSlot& slot) {
        return slot.GetTeamIndex() == teamIndex && slot._coreState.status == PlayerSlotStatus::Unoccupied;
    });
}

int32_t PlayerSlots::FindSlotIndexWithHeroOnTeam(int32_t teamIndex, const EntityDefId& heroDefId) const
{
    const int32_t heroIndex = heroDefId.ResolvedIndex(false);
    // Leaving here matters: -1 would otherwise equal the index of every occupied seat whose own
    // hero does not resolve.
    if (heroIndex == -1)
        return -1;
    return FindFirst(slots, [teamIndex, heroIndex](const PlayerSlot& slot) {
        return slot.GetTeamIndex() == teamIndex && slot.IsOccupiedWithHumanOrAi() &&
               slot._heroState._heroDefId.ResolvedIndex(false) == heroIndex;
    });
}

bool PlayerSlots::AreAllHumanHeroesLocked() const
{
    return std::all_of(slots.begin(), slots.end(),
                       [](const PlayerSlot& slot) { return !slot.IsOccupiedWithHuman() || slot._heroState._isLocked; });
}

void PlayerSlots::ResetHumanHeroes()
{
    for (PlayerSlot& slot : slots)
    {
        if (!slot.IsOccupiedWithHuman())
            continue;
        slot._heroState._isLocked = false;
        slot.SetHero(EntityDefId());
        slot.SetHeroKit(PlayerSlotHeroKit());
    }
}

void PlayerSlots::UnoccupyDisconnectedHumans()
{
    for (PlayerSlot& slot : slots)
    {
        if (slot.IsOccupiedWithHuman() && !slot._serverState._hasSocket)
            slot.Unoccupy();
    }
}

// For one team's seats A, free, B, free, C the first swap gives A, B, free, free, C and the second
// A, B, C, free, free. Only seats of equal team are swapped, so the team at each index does not
// change.
void PlayerSlots::KeepTeamsContiguous()
{
    for (int32_t i = 0; i < slots.Count(); ++i)
    {
        if (slots[i]._coreState.status != PlayerSlotStatus::Unoccupied)
            continue;
        for (int32_t j = i + 1; j < slots.Count(); ++j)
        {
            if (!slots[j].IsOccupiedWithHumanOrAi() || slots[j].GetTeamIndex() != slots[i].GetTeamIndex())
                continue;
            OUTPUT_PRINT("Swapping PlayerSlot:%d with PlayerSlot:%d to keep teams contigious.", i, j);
            std::swap(slots[i], slots[j]);
            break;
        }
    }
}

// With a computer player anywhere in the match the target is the world's cap; otherwise it is the
// largest budget among the humans. Human budgets of 20 and 35 give bonuses of 15 and 0; with a cap
// of 30, a computer player whose kit totals 12 gets 18.
int32_t PlayerSlots::BonusAttributePoints(int32_t slotIndex) const
{
    if (!ASSERT(slots.IsIndexValid(slotIndex)))
        return 0;
    const PlayerSlot& slot = slots[slotIndex];
    if (!slot.IsOccupiedWithHumanOrAi())
        return 0;
    // Without world constants the cap is 0, so a match with computer players hands out no bonus.
    const int32_t cap = g_worldConst != nullptr ? g_worldConst->heroKits.totalMaxAttributePoints : 0;
    int32_t top = 0;
    if (CountAi() > 0)
        top = cap;
    else
    {
        for (const PlayerSlot& other : slots)
        {
            if (other.IsOccupiedWithHuman())
                top = std::max(top, other.AttributeBudget());
        }
    }
    const int32_t own =
        slot.IsOccupiedWithHuman() ? slot.AttributeBudget() : slot._heroState._heroKit.AttributePointTotal();
    // The subtraction is done in 64 bits so it cannot overflow, and a seat already above the
    // target gets 0, not a deduction.
    return static_cast<int32_t>(std::max<int64_t>(static_cast<int64_t>(top) - own, 0));
}
