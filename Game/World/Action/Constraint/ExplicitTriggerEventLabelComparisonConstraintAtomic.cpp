#include "Game/World/Action/Constraint/ExplicitTriggerEventLabelComparisonConstraintAtomic.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/World/Action/WorldActionParams.h"

#include <cstring>

DEFINE_READ_WRITE_THROUGH_VISIT(ExplicitTriggerEventLabelComparisonConstraintAtomic)

template <typename Io>
void ExplicitTriggerEventLabelComparisonConstraintAtomic::Visit(Io& io)
{
    io.String("compareLabel", compareLabel.GetBuffer(), kLabelCapacity);
}

bool ExplicitTriggerEventLabelComparisonConstraintAtomic::Evaluate(const WorldActionParams& params, Entity*,
                                                                   Entity*) const
{
    const char* label = params.explicitTriggerEventLabel != nullptr ? params.explicitTriggerEventLabel : "";
    return std::strcmp(label, compareLabel) == 0;
}
