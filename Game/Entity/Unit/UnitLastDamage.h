// When a unit was last damaged, by how much, by an enemy, and by each player: what the AI, the
// assists and the interface ask about a unit's recent combat. Kept by the unit's damage part.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/FixedArray.h"
#include "Game/Entity/Unit/Ownership.h"

#include <cstdint>

class Entity;

class UnitLastDamage : public Archivable, public Checksummable
{
public:
    // "timeOfLastDamage", "amountOfLastDamage", "percentageOfLastDamage",
    // "timeOfLastDamageFromEnemy", then "playerCount" and, for each player who ever damaged the
    // unit in seat order, "playerIndex" and "timeOfLastDamageFromPlayer". Players a state does not
    // list keep their times; a player index outside the seats is reported and skipped.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The Fletcher-32 checksums of all twenty times and amounts.
    void GetChecksum(int32_t& checksum) const override;

    // amount of damage applied at time (seconds) to damagedUnit, whose hit points are already
    // reduced by it. dealer is the damaging unit or null; playerIndex the dealing seat or -1,
    // which only counts without a dealer and when that player is an enemy.
    void Record(const Entity& damagedUnit, const Entity* dealer, int32_t playerIndex, float amount, float time);
    // 0 when the player never damaged the unit.
    float TimeOfLastDamageFromPlayer(int32_t playerIndex) const;

    float timeOfLastDamage = 0.0f;
    float amountOfLastDamage = 0.0f;
    // 0 to 1: the share of the hit points the unit had before the damage.
    float percentageOfLastDamage = 0.0f;
    float timeOfLastDamageFromEnemy = 0.0f;
    // Seconds by player index; 0 means never.
    FixedArray<float, MaxPlayerCount> timeOfLastDamageFromPlayer{};

private:
    template <typename Io>
    void Visit(Io& io);
};
