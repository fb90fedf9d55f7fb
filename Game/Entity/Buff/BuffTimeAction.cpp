/*
 * Works out from the clock how often a buff's timed action should have run by now, and runs the
 * shortfall. Run asks DueExecutionCount for the difference between that target and the executions
 * already done, executes the group that many times and returns the difference for the caller to
 * add to its count. The action itself stays unchanged, so one definition can serve many buffs.
 */
#include "Game/Entity/Buff/BuffTimeAction.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Math/MathLib.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Buff/IBuff.h"
#include "Game/Entity/Buff/IBuffDef.h"
#include "Game/Entity/Entity.h"
#include "Game/World/Action/WorldActionParams.h"

namespace
{
const IBuff* BuffOf(const WorldActionParams& params)
{
    return params.buff != nullptr ? params.buff->IBuff() : nullptr;
}

// Truncated toward 0; values beyond the int range (a tiny interval, a count from broken data) stop
// at its ends rather than overflow the conversion.
int32_t TruncateToInt(float value)
{
    // The largest float below 2^31; the next one up would not fit an int32_t.
    constexpr float kLimit = 2147483520.0f;
    // Written as a negated comparison so that NaN lands here too and gives 0.
    if (!(value > -kLimit))
        return value < 0.0f ? -2147483520 : 0;
    if (value >= kLimit)
        return 2147483520;
    return static_cast<int32_t>(value);
}

// Whole intervals elapsed plus the one at the start.
int32_t ExecutionsByInterval(float elapsed, float interval)
{
    // With 2.5 seconds elapsed and an interval of 1, the floor is 2 and the result 3: runs at 0, 1
    // and 2 seconds.
    const int32_t intervals = TruncateToInt(CMath::Floor(elapsed / interval));
    return intervals < 2147483520 ? intervals + 1 : intervals;
}
} // namespace

DEFINE_READ_WRITE_THROUGH_VISIT(BuffTimeAction)

template <typename Io>
void BuffTimeAction::Visit(Io& io)
{
    if (io.IsReading())
        *this = BuffTimeAction();
    io.Enum("firstActionDelayTimeValue", firstActionDelayTimeValue);
    io.Enum("executionType", executionType);
    if (HasCount())
        io.Enum("executionCountValue", executionCountValue);
    if (HasInterval())
        io.Enum("executionIntervalValue", executionIntervalValue);
    io.Object("actionGroup", actionGroup);
}

int32_t BuffTimeAction::Run(int32_t done, const WorldActionParams& params) const
{
    const int32_t due = DueExecutionCount(done, params);
    const IBuff* buff = BuffOf(params);
    // The group's constraint is tested once for the whole batch. If it fails, the due executions
    // are still returned below and so count as done; they are not made up later.
    if (due > 0 && actionGroup.constraint.Evaluate(params, nullptr, nullptr))
    {
        for (int32_t run = 0; run < due; ++run)
        {
            // Checked between runs, not between actions: when an action kills the buff, the rest
            // of its group still executes.
            if (buff != nullptr && buff->IsDead())
                break;
            for (int32_t i = 0; i < actionGroup.actions.Count(); ++i)
            {
                const WorldAction& action = *actionGroup.actions[i];
                // Evaluated anew for each action in each run, so a condition sees what earlier
                // actions changed.
                if (action.constraint.Evaluate(params, nullptr, nullptr) && action.atomic != nullptr)
                    action.atomic->Execute(params);
            }
        }
    }
    return due;
}

int32_t BuffTimeAction::DueExecutionCount(int32_t done, const WorldActionParams& params) const
{
    const IBuff* buff = BuffOf(params);
    if (!ASSERT_AS(buff != nullptr, "params.buff != NULL"))
        return 0;
    const float elapsed =
        (params.time - buff->StartTime()) - params.GetValue(firstActionDelayTimeValue, nullptr, nullptr);
    // Added to the caller's count, this brings it back to 0.
    if (elapsed < 0.0f)
        return -done;
    // Ignores `done`, so each call after the delay yields one execution.
    if (executionType == BuffTimeActionExecutionType::OncePerUpdate)
        return 1;
    const float interval = ExecutionInterval(params);
    if (executionType == BuffTimeActionExecutionType::Infinite)
    {
        // Guards the division: without a positive interval the action is due once in total.
        if (!ASSERT_AS(interval > 0.0f, "executionInterval > 0.f"))
            return 1 - done;
        return ExecutionsByInterval(elapsed, interval) - done;
    }
    const int32_t count = ExecutionCount(params);
    // A single execution happens at the delay and needs no interval.
    if (count < 2)
        return 1 - done;
    if (!ASSERT_AS(interval > 0.0f, "executionInterval > 0.f"))
        return 1 - done;
    const int32_t target = ExecutionsByInterval(elapsed, interval);
    // With count 3, interval 2 and 5 seconds elapsed, the target is 3; with 1 done, 2 are due. At
    // 9 seconds the clock alone would give 5, and the count holds it at 3.
    return (target < count ? target : count) - done;
}

float BuffTimeAction::ExecutionInterval(const WorldActionParams& params) const
{
    float interval = params.GetValue(executionIntervalValue, nullptr, nullptr);
    const IBuff* buff = BuffOf(params);
    // Tenacity shortens the gaps but not the number of executions or the first delay. With a
    // factor of 0.5, an interval of 2 seconds becomes 1. Infinite actions keep their interval.
    if (executionType == BuffTimeActionExecutionType::Finite && buff != nullptr &&
        buff->Def().HasBuffTrait(BuffTrait::DurationReducedByTenacity))
        interval *= buff->OwnerTenacityDurationScalar();
    return interval;
}

float BuffTimeAction::FiniteDuration(const WorldActionParams& params) const
{
    if (!ASSERT_AS(executionType == BuffTimeActionExecutionType::Finite,
                   "executionType == BuffTimeActionExecutionType::Finite"))
        return 0.0f;
    const int32_t count = ExecutionCount(params);
    ASSERT_AS(count > 0, "executionCount > 0");
    const float delay = params.GetValue(firstActionDelayTimeValue, nullptr, nullptr);
    if (count < 2)
        return delay;
    // The first execution falls at the delay, so only count - 1 gaps follow: delay 1, interval 2
    // and count 3 give 1 + 2 * 2 = 5 seconds.
    return delay + ExecutionInterval(params) * static_cast<float>(count - 1);
}

int32_t BuffTimeAction::ExecutionCount(const WorldActionParams& params) const
{
    return TruncateToInt(params.GetValue(executionCountValue, nullptr, nullptr));
}

bool BuffTimeAction::operator==(const BuffTimeAction& rhs) const
{
    return firstActionDelayTimeValue == rhs.firstActionDelayTimeValue && executionType == rhs.executionType &&
           executionCountValue == rhs.executionCountValue && executionIntervalValue == rhs.executionIntervalValue &&
           actionGroup == rhs.actionGroup;
}
