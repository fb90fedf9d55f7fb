// Lines of one kind a unit may choose from: its usual lines, or those of one special case with its
// constraint and chance. Draws come from the program's render stream, never from a world's.
#pragma once

#include "Core/Type/DynamicVector.h"

#include <cstdint>

class Entity;
class RandomStream;
class UnitDialogConstraint;
class UnitDialogLine;

class UnitDialogLineSet
{
public:
    // A special set yields nothing without a test, when it does not hold or when the chance roll
    // fails. One line is always that line; of more, the one spoken last is never chosen next,
    // the others drawn by weight.
    UnitDialogLine* ChooseLine(const Entity* other, const Entity* speaker, RandomStream& random);

    // Not owned: the skin's definitions.
    DynamicVector<UnitDialogLine>* lines = nullptr;
    bool isSpecial = false;
    float percentChanceToPlay = 1.0f;
    const UnitDialogConstraint* constraint = nullptr;
    int32_t lastLineIndex = -1;
};
