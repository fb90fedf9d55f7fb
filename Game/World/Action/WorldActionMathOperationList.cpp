#include "Game/World/Action/WorldActionMathOperationList.h"

void WorldActionMathOperationList::Read(Archive& archive)
{
    operations.Clear();
    ReadFixedVector(archive, "operatorCount", "operator", operations, true);
}

void WorldActionMathOperationList::Write(Archive& archive) const
{
    WriteFixedVector(archive, "operatorCount", "operator", operations, true);
}

float WorldActionMathOperationList::Evaluate(const WorldActionParams& params, float x, Entity* primary,
                                             Entity* secondary) const
{
    for (const WorldActionMathOperation& operation : operations)
        x = operation.Evaluate(params, x, primary, secondary);
    return x;
}
