// A buff's timed action: after a delay from the buff's start its group runs once, a given number
// of times at an interval, forever at an interval, or once every update. Definition data; the
// executions done live in the buff's state, and every number is a value preset evaluated with the
// buff's params (whose buff must be set).
#pragma once

#include "Core/Archive/Archive.h"
#include "Game/Entity/Buff/BuffEnums.h"
#include "Game/World/Action/WorldActionGroup.h"
#include "Game/World/Action/WorldActionValueType.h"

#include <cstdint>

class WorldActionParams;

class BuffTimeAction : public Archivable
{
public:
    // "firstActionDelayTimeValue", "executionType", "executionCountValue" (Finite only),
    // "executionIntervalValue" (Finite and Infinite), "actionGroup". A read starts from the
    // defaults, so keys the execution type leaves out keep no earlier value.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // Runs the group for the executions due with `done` executions behind; a buff that dies during
    // the runs stops them. The due count is returned whether or not anything ran, so that the
    // caller's count follows the clock.
    int32_t Run(int32_t done, const WorldActionParams& params) const;
    // The executions due now beyond `done`: negative (back to 0) before the first delay has passed.
    int32_t DueExecutionCount(int32_t done, const WorldActionParams& params) const;
    // Seconds between executions; a Finite action of a buff whose executions shrink with tenacity
    // takes the owner's tenacity factor.
    float ExecutionInterval(const WorldActionParams& params) const;
    // Seconds from the buff's start to the last execution of a Finite action.
    float FiniteDuration(const WorldActionParams& params) const;
    // The execution count from data, truncated.
    int32_t ExecutionCount(const WorldActionParams& params) const;

    bool operator==(const BuffTimeAction& rhs) const;

    WorldActionValueType firstActionDelayTimeValue = WorldActionValueType::Invalid;
    BuffTimeActionExecutionType executionType = BuffTimeActionExecutionType::Invalid;
    WorldActionValueType executionCountValue = WorldActionValueType::Invalid;
    WorldActionValueType executionIntervalValue = WorldActionValueType::Invalid;
    WorldActionGroup actionGroup;

private:
    bool HasCount() const { return executionType == BuffTimeActionExecutionType::Finite; }
    bool HasInterval() const
    {
        return executionType == BuffTimeActionExecutionType::Finite ||
               executionType == BuffTimeActionExecutionType::Infinite;
    }

    template <typename Io>
    void Visit(Io& io);
};
