// The level a command grants a unit: the experience it lacks for its next level.
#pragma once

class IUnit;

namespace LevelRaise
{
// Nothing while the unit may not gain experience (its definition, the top level or the world's
// debug switch).
void ToNextLevel(IUnit& unit);
} // namespace LevelRaise
