/*
 * Remembers the latest hit on a unit, the latest hit from another team, and one time per player
 * seat. Record feeds it during play, while Read replaces the whole state from an archive in the
 * field order that Write uses. The player list holds one entry per seat in the order the players
 * first hit the unit, and GetChecksum depends on that order, so Write and Read keep it.
 */
#include "Game/Entity/Damage/UnitDamageHistory.h"

#include "Game/Entity/Unit/UnitOwnership.h"

void UnitDamageHistory::Read(Archive& archive)
{
    archive.ReadFloat("timeOfLastDamage", timeOfLastDamage);
    archive.ReadFloat("amountOfLastDamage", amountOfLastDamage);
    archive.ReadFloat("percentageOfLastDamage", percentageOfLastDamage);
    archive.ReadFloat("timeOfLastDamageFromEnemy", timeOfLastDamageFromEnemy);
    int32_t count = 0;
    archive.ReadInt("playerCount", count);
    players.Clear();
    // The list is already cleared, so a refused count leaves no players from before the read. A
    // count of exactly MaxPlayerCount still passes, as it fills the list without overflowing it.
    if (count < 0 || count > MaxPlayerCount)
    {
        archive.ReportErrorFormat("%s exceeds the maximum allowed. %d requested but only %d allowed.", "playerCount",
                                  count, MaxPlayerCount);
        archive.MarkFailed();
        return;
    }
    for (int32_t i = 0; i < count; ++i)
    {
        PlayerDamage entry;
        archive.ReadInt("playerIndex", entry.playerIndex);
        archive.ReadFloat("timeOfLastDamageFromPlayer", entry.time);
        // Checked only after both fields are read, so that skipping a bad entry leaves the archive
        // at the start of the next one. The remaining entries are still read and the archive is
        // not marked failed.
        if (entry.playerIndex < 0 || entry.playerIndex >= MaxPlayerCount)
        {
            archive.ReportErrorFormat("The damage history names player %d, who cannot be in a match.",
                                      entry.playerIndex);
            continue;
        }
        players.PushBack(entry);
    }
}

void UnitDamageHistory::Write(Archive& archive)
{
    archive.WriteFloat("timeOfLastDamage", timeOfLastDamage);
    archive.WriteFloat("amountOfLastDamage", amountOfLastDamage);
    archive.WriteFloat("percentageOfLastDamage", percentageOfLastDamage);
    archive.WriteFloat("timeOfLastDamageFromEnemy", timeOfLastDamageFromEnemy);
    archive.WriteInt("playerCount", players.Count());
    for (int32_t i = 0; i < players.Count(); ++i)
    {
        archive.WriteInt("playerIndex", players[i].playerIndex);
        archive.WriteFloat("timeOfLastDamageFromPlayer", players[i].time);
    }
}

void UnitDamageHistory::GetChecksum(int32_t& checksum) const
{
    uint32_t sum = ComputeFletcher32(timeOfLastDamage) + ComputeFletcher32(amountOfLastDamage) +
                   ComputeFletcher32(percentageOfLastDamage) + ComputeFletcher32(timeOfLastDamageFromEnemy) +
                   static_cast<uint32_t>(players.Count());
    for (int32_t i = 0; i < players.Count(); ++i)
    {
        const uint32_t index = static_cast<uint32_t>(i);
        const uint32_t entry = static_cast<uint32_t>(players[i].playerIndex) + ComputeFletcher32(players[i].time);
        // Weighting by position makes the order of players count: entry terms 5 and 9 add 0 + 1*5
        // + 1 + 2*9 = 24, and swapped they add 0 + 1*9 + 1 + 2*5 = 20. The arithmetic is unsigned,
        // so overflow wraps in a defined way.
        sum += index + (index + 1u) * entry;
    }
    checksum = static_cast<int32_t>(sum);
}

void UnitDamageHistory::Record(int32_t playerIndex, float amount, float now, const Entity* dealer,
                               const Entity& damagedUnit, float maxHitPoints)
{
    timeOfLastDamage = now;
    amountOfLastDamage = amount;
    // A hit of 50 on a unit with 200 maximum hit points stores 0.25; a maximum of 0 or less stores
    // 0 instead of dividing.
    percentageOfLastDamage = maxHitPoints > 0.0f ? amount / maxHitPoints : 0.0f;
    if (dealer != nullptr && UnitOwnership::AreOnDifferentTeams(dealer, &damagedUnit))
        timeOfLastDamageFromEnemy = now;
    // A dealer without a seat has still updated the fields above; only the list per player is left
    // alone.
    if (playerIndex < 0 || playerIndex >= MaxPlayerCount)
        return;
    // Updating an existing entry, together with the range check above, keeps seats unique here and
    // so the list within its fixed capacity.
    for (int32_t i = 0; i < players.Count(); ++i)
    {
        if (players[i].playerIndex == playerIndex)
        {
            players[i].time = now;
            return;
        }
    }
    PlayerDamage entry;
    entry.playerIndex = playerIndex;
    entry.time = now;
    players.PushBack(entry);
}

float UnitDamageHistory::TimeOfLastDamageFromPlayer(int32_t playerIndex) const
{
    for (int32_t i = 0; i < players.Count(); ++i)
    {
        if (players[i].playerIndex == playerIndex)
            return players[i].time;
    }
    return -1.0f;
}
