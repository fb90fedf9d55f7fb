/*
 * Archives one label and compares it byte for byte with the label in the params.
 */
#include "Game/World/Action/Constraint/ExplicitTriggerEventLabelComparisonConstraintAtomic.h"

#include "Game/World/Action/WorldActionParams.h"

#include <cstring>

void ExplicitTriggerEventLabelComparisonConstraintAtomic::Read(Archive& archive)
{
    // Reads straight into the fixed buffer, so the capacity passed must be the buffer's own.
    archive.ReadStringOrEmpty("compareLabel", compareLabel.GetBuffer(), kLabelCapacity);
}

void ExplicitTriggerEventLabelComparisonConstraintAtomic::Write(Archive& archive)
{
    archive.WriteString("compareLabel", compareLabel, kLabelCapacity);
}

bool ExplicitTriggerEventLabelComparisonConstraintAtomic::Evaluate(const WorldActionParams& params, Entity*,
                                                                   Entity*) const
{
    // A null label is replaced first, because strcmp must not be given a null pointer.
    const char* label = params.explicitTriggerEventLabel != nullptr ? params.explicitTriggerEventLabel : "";
    return std::strcmp(label, compareLabel) == 0;
}
