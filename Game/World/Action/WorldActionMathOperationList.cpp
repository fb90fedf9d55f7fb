/*
 * Archives the operations and runs a number through them, each result becoming the input of the
 * next.
 */
#include "Game/World/Action/WorldActionMathOperationList.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(WorldActionMathOperationList)

template <typename Io>
void WorldActionMathOperationList::Visit(Io& io)
{
    // Only reading drops the old operations; writing must leave them in place.
    if (io.IsReading())
        operations.Clear();
    io.List("operatorCount", "operator", operations, true);
}

float WorldActionMathOperationList::Evaluate(const WorldActionParams& params, float x, Entity* primary,
                                             Entity* secondary) const
{
    // Order matters: 4 through Add 2, Multiply 3 gives 18, the other way round 14. An empty list
    // returns x.
    for (const WorldActionMathOperation& operation : operations)
        x = operation.Evaluate(params, x, primary, secondary);
    return x;
}
