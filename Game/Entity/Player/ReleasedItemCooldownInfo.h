// The cooldown an item's ability had when the item left its player, so that the same item bought
// back resumes it.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"

#include <cstdint>

class Entity;

class ReleasedItemCooldownInfo : public Archivable, public Checksummable
{
public:
    // "proxyItem" (by definition), "abilityActiveCooldownPercentage",
    // "abilityPassiveCooldownPercentage", "timeOfRelease".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The proxy's definition index (0 for none) and the Fletcher-32 terms of the three floats.
    void GetChecksum(int32_t& checksum) const override;

    // Seconds of the cooldown left at now (seconds), and its whole length in total: the active
    // cooldown when the ability has an active action, else the passive one, else none.
    float GetRemainingCooldown(float now, float& total) const;
    // The remaining seconds over the whole length; 0 without a length.
    float GetRemainingCooldownFraction(float now) const;

    Entity* proxyItem = nullptr;
    // The fractions of the cooldowns already gone.
    float abilityActiveCooldownPercentage = 0.0f;
    float abilityPassiveCooldownPercentage = 0.0f;
    // World time in seconds.
    float timeOfRelease = 0.0f;

private:
    template <typename Io>
    void Visit(Io& io);
};
