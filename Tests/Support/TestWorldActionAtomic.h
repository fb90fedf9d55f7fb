// A world-action atomic for tests of the records that run atomics: it counts its executions, hands
// back the result it was given, counts the times it resolves its references and answers the targeting type and the one
// property it was given.
#pragma once

#include "Game/World/Action/WorldAction.h"
#include "Game/World/Action/WorldActionAtomic.h"

#include <memory>

class TestWorldActionAtomic : public WorldActionAtomic
{
public:
    WorldActionResult Execute(const WorldActionParams&) override
    {
        ++executeCount;
        return result;
    }
    void QueryProperty(WorldActionPropertyQuery& query, WorldActionProperty property, const void*) const override
    {
        if (property != answeredProperty)
            return;
        query.found = true;
        query.value = answerValue;
        query.entity = answerEntity;
        query.extra = answerExtra;
    }
    WorldActionTargetingType TargetingType() const override { return targetingType; }
    void ResolveReferences(DynamicVector<EntityDef*>&) override { ++resolveCount; }

    int executeCount = 0;
    int resolveCount = 0;
    WorldActionResult result;
    WorldActionTargetingType targetingType = WorldActionTargetingType::Untargeted;
    WorldActionProperty answeredProperty = WorldActionProperty::Invalid;
    WorldActionValueType answerValue = WorldActionValueType::Invalid;
    Entity* answerEntity = nullptr;
    const void* answerExtra = nullptr;
};

// An action of type whose atomic is a test atomic, under a constraint of constraintType; the atomic
// stays reachable through the returned pointer.
inline TestWorldActionAtomic* MakeTestAction(WorldAction& action, WorldActionType type,
                                             WorldActionConstraintType constraintType)
{
    action.constraint.SetType(constraintType);
    action.type = type;
    auto atomic = std::make_unique<TestWorldActionAtomic>();
    TestWorldActionAtomic* raw = atomic.get();
    action.atomic = std::move(atomic);
    return raw;
}
