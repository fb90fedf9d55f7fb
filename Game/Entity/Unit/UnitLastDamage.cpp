#include "Game/Entity/Unit/UnitLastDamage.h"

#include "Core/Archive/CountedElements.h"
#include "Core/Math/MathLib.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/World.h"

void UnitLastDamage::Read(Archive& archive)
{
    archive.ReadFloat("timeOfLastDamage", timeOfLastDamage);
    archive.ReadFloat("amountOfLastDamage", amountOfLastDamage);
    archive.ReadFloat("percentageOfLastDamage", percentageOfLastDamage);
    archive.ReadFloat("timeOfLastDamageFromEnemy", timeOfLastDamageFromEnemy);
    ReadCountedElements(
        archive, "playerCount", ElementCountOptions{false, 0, MaxPlayerCount, MaxPlayerCount},
        [](int32_t) { return true; },
        [&]() {
            int32_t i = -1;
            float time = 0.0f;
            archive.ReadInt("playerIndex", i);
            archive.ReadFloat("timeOfLastDamageFromPlayer", time);
            if (ASSERT_AS(timeOfLastDamageFromPlayer.IsIndexValid(i), "IsIndexValid(i)"))
                timeOfLastDamageFromPlayer[i] = time;
        });
}

void UnitLastDamage::Write(Archive& archive)
{
    archive.WriteFloat("timeOfLastDamage", timeOfLastDamage);
    archive.WriteFloat("amountOfLastDamage", amountOfLastDamage);
    archive.WriteFloat("percentageOfLastDamage", percentageOfLastDamage);
    archive.WriteFloat("timeOfLastDamageFromEnemy", timeOfLastDamageFromEnemy);
    int32_t count = 0;
    for (int32_t i = 0; i < MaxPlayerCount; ++i)
        count += timeOfLastDamageFromPlayer[i] > 0.0f ? 1 : 0;
    int32_t next = 0;
    WriteCountedElements(archive, "playerCount", count, ElementCountOptions{false, 0, MaxPlayerCount, MaxPlayerCount},
                         [&](int32_t) {
                             while (!(timeOfLastDamageFromPlayer[next] > 0.0f))
                                 ++next;
                             archive.WriteInt("playerIndex", next);
                             archive.WriteFloat("timeOfLastDamageFromPlayer", timeOfLastDamageFromPlayer[next]);
                             ++next;
                         });
}

void UnitLastDamage::GetChecksum(int32_t& checksum) const
{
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
    percentageOfLastDamage = hitPoints > 0.0f ? Clamp(amount / (hitPoints + amount), 0.0f, 1.0f) : 1.0f;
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
    if (player == nullptr || player->IPlayer() == nullptr ||
        player->IPlayer()->teamIndex == damaged->ownership.TeamIndex())
        return;
    timeOfLastDamageFromEnemy = time;
    timeOfLastDamageFromPlayer[playerIndex] = time;
}

float UnitLastDamage::TimeOfLastDamageFromPlayer(int32_t playerIndex) const
{
    return timeOfLastDamageFromPlayer.IsIndexValid(playerIndex) ? timeOfLastDamageFromPlayer[playerIndex] : 0.0f;
}
