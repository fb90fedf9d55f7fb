// One arithmetic step applied to a number (a buff float value, an ability's charges): an operator
// with the value types of its operands, which are read from the ability's value tables at the
// moment of use.
#pragma once

#include "Core/Archive/Archive.h"
#include "Game/World/Action/WorldActionKindEnums.h"
#include "Game/World/Action/WorldActionValueType.h"

class Entity;
class WorldActionParams;

class WorldActionMathOperation : public Archivable
{
public:
    // The operator applied to x; the operands through WorldActionParams::GetValue with primary and
    // secondary, in the order the keys list them. RandomInRange draws once from the world's stream.
    float Evaluate(const WorldActionParams& params, float x, Entity* primary, Entity* secondary) const;

    // "operatorType", then by its evaluate type: "operandValue"; "valueAtMin", "valueAtMax",
    // "minConstraintValue", "maxConstraintValue"; "timeOffsetValue", "endTimeValue";
    // "rangeFloorValue", "rangeRoofValue". An operator that is no name reads and writes no operand.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    bool operator==(const WorldActionMathOperation& rhs) const;

    WorldActionMathOperatorType operatorType = WorldActionMathOperatorType::Invalid;
    WorldActionValueType operandValue = WorldActionValueType::Invalid;
    WorldActionValueType valueAtMin = WorldActionValueType::Invalid;
    WorldActionValueType valueAtMax = WorldActionValueType::Invalid;
    WorldActionValueType minConstraintValue = WorldActionValueType::Invalid;
    WorldActionValueType maxConstraintValue = WorldActionValueType::Invalid;
    WorldActionValueType timeOffsetValue = WorldActionValueType::Invalid;
    WorldActionValueType endTimeValue = WorldActionValueType::Invalid;
    WorldActionValueType rangeFloorValue = WorldActionValueType::Invalid;
    WorldActionValueType rangeRoofValue = WorldActionValueType::Invalid;

private:
    template <typename Io>
    void Visit(Io& io);
};
