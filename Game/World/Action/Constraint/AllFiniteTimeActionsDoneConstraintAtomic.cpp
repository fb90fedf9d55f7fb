/*
 * Compares the running buff's count for each Finite time action with the count its definition asks
 * for.
 */
#include "Game/World/Action/Constraint/AllFiniteTimeActionsDoneConstraintAtomic.h"

#include "Core/Utility/Output.h"
#include "Game/Entity/Buff/IBuff.h"
#include "Game/Entity/Buff/IBuffDef.h"
#include "Game/Entity/Entity.h"
#include "Game/World/Action/WorldActionParams.h"

bool AllFiniteTimeActionsDoneConstraintAtomic::Evaluate(const WorldActionParams& params, Entity*, Entity*) const
{
    if (!ASSERT_AS(params.buff != nullptr, "params.buff != NULL") || !ASSERT(params.buff->IBuff() != NULL))
        return false;
    const IBuff& buff = *params.buff->IBuff();
    const IBuffDef& def = buff.Def();
    for (int32_t i = 0; i < def.timeActions.Count(); ++i)
    {
        const BuffTimeAction& timeAction = def.timeActions[i];
        if (timeAction.executionType != BuffTimeActionExecutionType::Finite)
            continue;
        // One action that is behind settles the answer: 2 runs of 3 give false, 3 or more pass. A
        // buff without Finite actions holds at once.
        if (buff.TimeActionCount(i) < timeAction.ExecutionCount(params))
            return false;
    }
    return true;
}
