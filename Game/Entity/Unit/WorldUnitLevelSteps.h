// The world's level steps: each calls the unit part, player part or presentation that does the
// work.
#pragma once

#include "Game/Entity/Unit/UnitLevelSteps.h"

class WorldUnitLevelSteps : public UnitLevelSteps
{
public:
    void Heal(IUnit& unit, float amount) override;
    void RaiseResources(IUnit& unit, int32_t gainedLevels) override;
    void TellBuffsOfLevel(IUnit& unit) override;
    void SetAvatarLevel(Entity& player, int32_t avatarLevel) override;
    void ShowExperienceText(IUnit& unit, float points) override;
    void PlayLevelUpEffect(IUnit& unit) override;
    void ForgetGlyphs(Entity& player) override;
    void ResetAbilities(IUnit& unit) override;
    void RestoreHitPoints(IUnit& unit) override;
    void RefreshAbilities(IUnit& unit) override;
};
