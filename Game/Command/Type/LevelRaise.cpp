/*
 * Lifts a unit to its next level by adding the missing experience points.
 */
#include "Game/Command/Type/LevelRaise.h"

#include "Game/Entity/Unit/IUnit.h"

#include <algorithm>

namespace LevelRaise
{
void ToNextLevel(IUnit& unit)
{
    UnitExperience& experience = unit.experience;
    if (!experience.CanAddExperiencePoints())
        return;
    // With 250 points and 400 needed, 150 are added; a unit already past the mark gets 0, not a
    // negative amount.
    const float lacking = std::max(experience.ExperienceForNextLevel() - experience.ExperiencePoints(), 0.0f);
    experience.AddExperiencePoints(lacking, true, true);
}
} // namespace LevelRaise
