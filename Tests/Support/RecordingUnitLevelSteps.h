// Unit level steps that record each step taken as "Step:unit id" (with its value where it has
// one), installed for the life of the object.
#pragma once

#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/UnitLevelSteps.h"

#include <cstdint>
#include <string>
#include <vector>

// Replaces the effects of levelling with a log: the constructor registers the object through
// SetUnitLevelSteps, and from then on each step only adds a line to steps, changing neither unit
// nor player. Steps on a unit are logged under the id of its entity, steps on a player under the
// player's own id.
class RecordingUnitLevelSteps : public UnitLevelSteps
{
public:
    RecordingUnitLevelSteps() { SetUnitLevelSteps(this); }
    // Clears the registration instead of restoring an earlier one, so keep one of these alive at a
    // time.
    ~RecordingUnitLevelSteps() override { SetUnitLevelSteps(nullptr); }
    // Copying is barred because a copy would not be registered, yet its destructor would clear the
    // registration.
    RecordingUnitLevelSteps(const RecordingUnitLevelSteps&) = delete;
    RecordingUnitLevelSteps& operator=(const RecordingUnitLevelSteps&) = delete;

    // std::to_string writes a float with six decimals, so healing unit 7 by 12.5 logs "Heal:7
    // 12.500000"; expected strings must match that.
    void Heal(IUnit& unit, float amount) override { Record("Heal", unit.ThisEntity(), std::to_string(amount)); }
    void RaiseResources(IUnit& unit, int32_t gainedLevels) override
    {
        Record("RaiseResources", unit.ThisEntity(), std::to_string(gainedLevels));
    }
    void TellBuffsOfLevel(IUnit& unit) override { Record("TellBuffsOfLevel", unit.ThisEntity()); }
    void SetAvatarLevel(Entity& player, int32_t avatarLevel) override
    {
        Record("SetAvatarLevel", &player, std::to_string(avatarLevel));
    }
    void ShowExperienceText(IUnit& unit, float points) override
    {
        Record("ShowExperienceText", unit.ThisEntity(), std::to_string(points));
    }
    void PlayLevelUpEffect(IUnit& unit) override { Record("PlayLevelUpEffect", unit.ThisEntity()); }
    void ForgetGlyphs(Entity& player) override { Record("ForgetGlyphs", &player); }
    void ResetAbilities(IUnit& unit) override { Record("ResetAbilities", unit.ThisEntity()); }
    void RestoreHitPoints(IUnit& unit) override { Record("RestoreHitPoints", unit.ThisEntity()); }
    void RefreshAbilities(IUnit& unit) override { Record("RefreshAbilities", unit.ThisEntity()); }

    std::vector<std::string> steps;

private:
    // The entity must not be null, as its id is read.
    void Record(const char* step, const Entity* entity, const std::string& value = std::string())
    {
        std::string line = std::string(step) + ":" + std::to_string(entity->GetId());
        // Empty means the step has no value, and no trailing space is added; a zero is still
        // written, as in "RaiseResources:7 0".
        if (!value.empty())
            line += " " + value;
        steps.push_back(line);
    }
};
