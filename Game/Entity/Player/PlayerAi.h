// A player's AI switches: whether a bot plays the hero for the whole match (an AI seat), whether
// it plays the hero of a human who dropped out, and whether the player's other units run their
// unit AI. The two hero switches are never both on.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"
#include "Game/Entity/Player/Ai/PlayerHeroAi2.h"

class Entity;
class MissionObjective;

class PlayerAi : public Archivable, public Checksummable
{
public:
    explicit PlayerAi(Entity* thisEntity);

    // "heroAi2", "heroAiEnabled", "heroDisconnectedAiEnabled", "unitAiEnabled".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The hero bot's checksum plus each switch as 0 or 1.
    void GetChecksum(int32_t& checksum) const override;

    // Set when the world creates the player.
    void SetHeroAiEnabled(bool enabled);
    // Toggled by the command for a dropped-out player's bot; logged. On an AI seat the clash is
    // reported and the value stored all the same.
    void SetHeroDisconnectedAiEnabled(bool enabled);
    void SetUnitAiEnabled(bool enabled) { unitAiEnabled = enabled; }

    bool IsHeroAiEnabled() const { return heroAiEnabled; }
    bool IsHeroDisconnectedAiEnabled() const { return heroDisconnectedAiEnabled; }
    bool IsUnitAiEnabled() const { return unitAiEnabled; }

    // The mission that has recruited the player's hero, or null. Only a bot-played hero takes one:
    // a change on a player without a hero or without "heroAiEnabled" is reported and refused.
    Entity* GetMission() const { return heroAi2.GetMission(); }
    void SetMission(Entity* mission);
    // Hands the bot what mission wants of the hero.
    void SetMissionObjective(Entity* mission, const MissionObjective& objective);

    PlayerHeroAi2& HeroAi() { return heroAi2; }
    const PlayerHeroAi2& HeroAi() const { return heroAi2; }

private:
    Entity* thisEntity;
    PlayerHeroAi2 heroAi2;
    bool heroAiEnabled = false;
    bool heroDisconnectedAiEnabled = false;
    bool unitAiEnabled = true;

    template <typename Io>
    void Visit(Io& io);
};
