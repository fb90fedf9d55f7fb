// What a unit's experience sets going in the unit's other parts, its player and the presentation
// when the unit gains levels or starts over. The program's steps (WorldUnitLevelSteps) call
// the parts the program has; a test puts recording steps in their place.
#pragma once

#include <cstdint>

class Entity;
class IUnit;

class UnitLevelSteps
{
public:
    virtual ~UnitLevelSteps() = default;

    // A level-up heal of amount (above 0) through the unit's damage, at the current world time.
    virtual void Heal(IUnit& unit, float amount) = 0;
    // Every resource of the unit's abilities gains its per-level amount for each level gained.
    virtual void RaiseResources(IUnit& unit, int32_t gainedLevels) = 0;
    // The unit's buffs hear of one level gained.
    virtual void TellBuffsOfLevel(IUnit& unit) = 0;
    // The player's statistic AvatarLevel.
    virtual void SetAvatarLevel(Entity& player, int32_t avatarLevel) = 0;
    // On the client owning the unit: the gained points join its experience floating text.
    virtual void ShowExperienceText(IUnit& unit, float points) = 0;
    // On the client owning the unit: the hero level-up effect of the world constants.
    virtual void PlayLevelUpEffect(IUnit& unit) = 0;
    // The player's glyph items and owned glyph proxies are emptied.
    virtual void ForgetGlyphs(Entity& player) = 0;
    // The unit's abilities return to their first state: every learned level is refunded.
    virtual void ResetAbilities(IUnit& unit) = 0;
    // The hit points are set to the unit's MaxHitPoints value.
    virtual void RestoreHitPoints(IUnit& unit) = 0;
    // The abilities' resources start over as at a respawn: Mana and Energy full, Rage empty.
    virtual void RefreshAbilities(IUnit& unit) = 0;
};

// The steps every unit's experience takes; the program's unless a test set its own.
UnitLevelSteps& GetUnitLevelSteps();
// Null brings the program's steps back.
void SetUnitLevelSteps(UnitLevelSteps* steps);
