/*
 * Draws a line by weight and remembers it in lastLineIndex, so that the next call can leave it
 * out.
 */
#include "Game/Entity/Unit/UnitDialogLineSet.h"

#include "Core/Math/RandomStream.h"
#include "Game/Entity/Unit/UnitDialogConstraint.h"
#include "Game/Entity/Unit/UnitDialogLine.h"

UnitDialogLine* UnitDialogLineSet::ChooseLine(const Entity* other, const Entity* speaker, RandomStream& random)
{
    if (lines == nullptr || lines->Count() == 0)
        return nullptr;
    if (isSpecial)
    {
        if (constraint == nullptr || constraint->Atomic() == nullptr || !constraint->IsSatisfied(other, speaker))
            return nullptr;
        // Rolled only once the constraint holds. With a chance of 0.25, a roll of 0.3 yields
        // nothing and one of 0.2 goes on.
        if (percentChanceToPlay < random.NextFloat())
            return nullptr;
    }
    // Returns before the exclusion below, so a lone line can be repeated.
    if (lines->Count() == 1)
        return &(*lines)[0];
    float weight = 0.0f;
    for (int32_t i = 0; i < lines->Count(); ++i)
    {
        if (i != lastLineIndex)
            weight += (*lines)[i].playChanceWeight;
    }
    const float roll = random.FloatInRange(0.0f, weight);
    float sum = 0.0f;
    for (int32_t i = 0; i < lines->Count(); ++i)
    {
        if (i == lastLineIndex)
            continue;
        sum += (*lines)[i].playChanceWeight;
        if (roll <= sum)
        {
            lastLineIndex = i;
            return &(*lines)[i];
        }
    }
    return &(*lines)[0];
}
