// The link between a player and its hero unit: it spawns the hero from a hero definition and
// skin, replaces it when the player changes hero (keeping the experience and glyph points),
// revives it once its respawn time has run out, and counts the kill and death streaks and multi
// kills that the statistics keep. The hero is released before the player goes.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Basis.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/PartKeptChecksum.h"

#include <cstdint>

class Entity;
class EntityDefId;
class World;

class PlayerAvatar : public Archivable, public Checksummable
{
public:
    explicit PlayerAvatar(Entity* thisEntity);
    ~PlayerAvatar();
    PlayerAvatar(const PlayerAvatar&) = delete;
    PlayerAvatar& operator=(const PlayerAvatar&) = delete;

    // "hero" (an entity reference, inside a world state only), "killStreak", "deathStreak",
    // "heroMultiKill", "timeOfLastHeroKill".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The hero's id (0 for none), the three counts and the Fletcher-32 term of the time.
    void GetChecksum(int32_t& checksum) const override;
    // The kept sum GetChecksum answers, which the player gathers with its other parts' kept sums.
    PartKeptChecksum& KeptSum() { return valuesSum; }

    // A first spawn stands at the spawn basis with the world's starting glyph points; a hero
    // change takes the old hero's basis, experience and glyph points and releases it first. An id
    // that names no definition changes nothing.
    void SpawnHero(const EntityDefId& heroDefId, const EntityDefId& skinDefId);
    // The registry releases the hero: its item abilities leave it and the player has none.
    void ReleaseHero(Entity* hero);
    // Unit creation's hero step: the new unit becomes the hero. A player that has one already is
    // reported and keeps it.
    void SetCreatedHero(Entity* hero);
    // The world's pass "UpdatePlayerDeadHeros": a dead hero whose respawn time has run out comes
    // back at the spawn basis.
    void Update();
    // Seconds until a dead hero may come back; 0 without a hero or while it lives.
    float GetRespawnTimeRemaining() const;
    // The game mode's spawn location of the player; the origin without a script.
    Basis GetSpawnBasis() const;
    // The hero's display name in the current language (its unit definition's "ui" name); empty,
    // and reported, for a player without a hero.
    const char* GetHeroName() const;
    // Unit death (isKill, for the killer's player) and the statistics (a death, for the dead
    // hero's player): the streaks and their largest values.
    void OnHeroKillOrDeath(bool isKill);
    // Unit death for the killer's player: hero kills within the world's multi-kill time add up.
    void OnHeroKill(const Entity* killedUnit);
    // The client's interface hears that the active player's hero changed.
    void SignalHeroChanged();

    Entity* Hero() const { return hero; }
    // A refused state read: its hero reference may name anything; the hero, if any, goes with the
    // world's units.
    void ForgetRefusedHero()
    {
        hero = nullptr;
        valuesSum.MarkChanged();
    }
    int32_t KillStreak() const { return killStreak; }
    int32_t DeathStreak() const { return deathStreak; }
    int32_t HeroMultiKill() const { return heroMultiKill; }
    float TimeOfLastHeroKill() const { return timeOfLastHeroKill; }

private:
    World* GetWorld() const;
    int32_t PlayerIndex() const;

    Entity* thisEntity;
    Entity* hero = nullptr;
    int32_t killStreak = 0;
    int32_t deathStreak = 0;
    int32_t heroMultiKill = 0;
    float timeOfLastHeroKill = 0.0f;
    // Marked wherever the hero or a streak is written.
    PartKeptChecksum valuesSum;

    template <typename Io>
    void Visit(Io& io);
};
