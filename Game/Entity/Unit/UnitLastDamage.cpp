/*
 * Keeps the latest damage to a unit and the last time each player dealt some. Record fills the
 * values, Visit archives them with only the seats that have a time, and GetChecksum adds up all of
 * them.
 */
#include "Game/Entity/Unit/UnitLastDamage.h"

#include "Core/Archive/ArchiveFieldSteps.h"
#include "Core/Archive/CountedElements.h"
#include "Core/Math/MathLib.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/World.h"

DEFINE_READ_WRITE_THROUGH_VISIT(UnitLastDamage)

template <typename Io>
void UnitLastDamage::Visit(Io& io)
{
    io.Float("timeOfLastDamage", timeOfLastDamage);
    io.Float("amountOfLastDamage", amountOfLastDamage);
    io.Float("percentageOfLastDamage", percentageOfLastDamage);
    io.Float("timeOfLastDamageFromEnemy", timeOfLastDamageFromEnemy);
    // Only seats with a time above 0 are written, so position in the list says nothing about the
    // seat and each entry carries its own playerIndex.
    VisitOccupiedSlots(
        io, "playerCount", ElementCountOptions{false, 0, MaxPlayerCount, MaxPlayerCount}, MaxPlayerCount,
        [&](int32_t slot) { return timeOfLastDamageFromPlayer[slot] > 0.0f; }, AcceptAnyCount,
        [&](int32_t slot) {
            // A seat outside the match comes only from damaged or hostile bytes: it is refused with the
            // archive's location rather than asserted, and its time is dropped.
            int32_t i = io.IsReading() ? -1 : slot;
            // A negative slot has no stored time to start from, so the time begins at 0.
            float time = slot >= 0 ? timeOfLastDamageFromPlayer[slot] : 0.0f;
            io.Int("playerIndex", i, 0, MaxPlayerCount - 1);
            io.Float("timeOfLastDamageFromPlayer", time);
            if (io.IsReading() && timeOfLastDamageFromPlayer.IsIndexValid(i))
                timeOfLastDamageFromPlayer[i] = time;
        });
}

void UnitLastDamage::GetChecksum(int32_t& checksum) const
{
    // The sum is unsigned so that it wraps around, where a signed one would overflow.
    uint32_t sum = ComputeFletcher32(timeOfLastDamage) + ComputeFletcher32(amountOfLastDamage) +
                   ComputeFletcher32(percentageOfLastDamage) + ComputeFletcher32(timeOfLastDamageFromEnemy);
    for (int32_t i = 0; i < MaxPlayerCount; ++i)
        sum += ComputeFletcher32(timeOfLastDamageFromPlayer[i]);
    checksum = static_cast<int32_t>(sum);
}

void UnitLastDamage::Record(const Entity& damagedUnit, const Entity* dealer, int32_t playerIndex, float amount,
                            float time)
{
    const IUnit* damaged = damagedUnit.IUnit();
    if (!ASSERT(damaged != NULL))
        return;
    timeOfLastDamage = time;
    amountOfLastDamage = amount;
    const float hitPoints = damaged->damage.CurrentHitPoints();
    // Adding amount back gives the hit points before the damage: 300 left after 100 damage is 100
    // / 400 = 0.25. With none left the share is 1, whatever the amount.
    percentageOfLastDamage = hitPoints > 0.0f ? Clamp(amount / (hitPoints + amount), 0.0f, 1.0f) : 1.0f;
    // With a dealer the seat comes from its ownership and playerIndex is ignored. A dealer without
    // a unit part or a valid seat sets only the enemy time.
    if (dealer != nullptr)
    {
        timeOfLastDamageFromEnemy = time;
        const int32_t dealerPlayer = dealer->IUnit() != nullptr ? dealer->IUnit()->ownership.PlayerIndex() : -1;
        if (timeOfLastDamageFromPlayer.IsIndexValid(dealerPlayer))
            timeOfLastDamageFromPlayer[dealerPlayer] = time;
        return;
    }
    if (!timeOfLastDamageFromPlayer.IsIndexValid(playerIndex) || damagedUnit.World() == nullptr)
        return;
    const Entity* player = damagedUnit.World()->Players().GetPlayer(playerIndex);
    // A player of the unit's own team leaves the enemy and player times alone, though the time,
    // amount and share above are already recorded.
    if (player == nullptr || player->IPlayer() == nullptr ||
        player->IPlayer()->teamIndex == damaged->ownership.TeamIndex())
        return;
    timeOfLastDamageFromEnemy = time;
    timeOfLastDamageFromPlayer[playerIndex] = time;
}

float UnitLastDamage::TimeOfLastDamageFromPlayer(int32_t playerIndex) const
{
    // An index outside the seats is answered like a player who never damaged the unit.
    return timeOfLastDamageFromPlayer.IsIndexValid(playerIndex) ? timeOfLastDamageFromPlayer[playerIndex] : 0.0f;
}
