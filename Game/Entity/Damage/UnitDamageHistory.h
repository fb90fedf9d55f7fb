// When a unit was last damaged, by how much, by an enemy, and by each player: what the AI, the
// assists and the interface ask about a unit's recent combat.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/FixedVector.h"
#include "Game/Entity/Unit/Ownership.h"

#include <cstdint>

class Entity;

class UnitDamageHistory : public Archivable, public Checksummable
{
public:
    // "timeOfLastDamage", "amountOfLastDamage", "percentageOfLastDamage",
    // "timeOfLastDamageFromEnemy", "playerCount", then per player "playerIndex" and
    // "timeOfLastDamageFromPlayer". A count above the sixteen players, or a player index
    // outside them, is reported and reads no player.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    void GetChecksum(int32_t& checksum) const override;

    // One applied damage of amount dealt at time now; playerIndex is the dealer's seat or -1.
    // maxHitPoints gives the share of the damaged unit's hit points.
    void Record(int32_t playerIndex, float amount, float now, const Entity* dealer, const Entity& damagedUnit,
                float maxHitPoints);
    // -1 when the player never damaged the unit.
    float TimeOfLastDamageFromPlayer(int32_t playerIndex) const;

    float timeOfLastDamage = -1.0f;
    float amountOfLastDamage = 0.0f;
    float percentageOfLastDamage = 0.0f;
    float timeOfLastDamageFromEnemy = -1.0f;

private:
    struct PlayerDamage
    {
        int32_t playerIndex = -1;
        float time = 0.0f;
    };

    FixedVector<PlayerDamage, MaxPlayerCount> players;
};
