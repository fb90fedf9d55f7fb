// Carries out a Lane objective: the hero follows its side's leading minion wave, last-hits enemy
// minions, keeps out of tower fire and falls back to its side's best structure on the lane when
// the lane is unsafe. It sets the hero's auto-cast stance for the auto-cast AI as it goes.
#pragma once

#include "Core/Math/Vector3.h"
#include "Game/Entity/Ability/AutoCastStance.h"
#include "Game/Entity/Player/Ai/HeroMissionAi.h"

#include <cstdint>

class LaneMissionAi : public HeroMissionAi
{
public:
    using HeroMissionAi::HeroMissionAi;

protected:
    void Update() override;

private:
    // The side's best structure on the lane, else its living keep, else its sanctuary.
    Entity* BestFriendlyStructure() const;
    // Back to the best structure, under a tower's cover when the tower is threatened.
    void FallBack();
    // Up to the front of the wave; mode 1 fights on the way, mode 2 only near the front.
    void Advance(Entity* front, int32_t mode, const Vector3& laneDirection);
    // One attack of the hero finishes the unit, counting the damage already on its way.
    bool CanLastHit(const Entity& unit) const;
    // The friendly minions' attacks on the hero's target would leave it for the hero to finish.
    bool ShouldHoldAttack() const;
    void SetStance(AutoCastStance stance);
};
