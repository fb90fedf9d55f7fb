// A player's AI switches: whether a bot plays the hero for the whole match (an AI seat), whether
// it plays the hero of a human who dropped out, and whether the player's other units run their
// unit AI. The two hero switches are never both on.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"

class Entity;

class PlayerAi : public Archivable, public Checksummable
{
public:
    explicit PlayerAi(Entity* thisEntity);

    // "heroAiEnabled", "heroDisconnectedAiEnabled", "unitAiEnabled".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // Each switch as 0 or 1.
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

private:
    Entity* thisEntity;
    // "heroAi2", the hero bot's own record, comes first when the bot exists.
    bool heroAiEnabled = false;
    bool heroDisconnectedAiEnabled = false;
    bool unitAiEnabled = true;
};
