/*
 * Archives a unit's two gait lists and picks the gait for a speed. The alternate list is stored
 * behind a flag, so a unit without one costs a single field.
 */
#include "Game/Entity/Unit/UnitAnimationMoves.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Type/ArchiveElement.h"

DEFINE_READ_WRITE_THROUGH_VISIT(UnitAnimationMoves)

template <typename Io>
void UnitAnimationMoves::Visit(Io& io)
{
    io.List("standardMoveCount", "move", standardMoves);
    // Written as whether there are any; read afresh, so a reused record keeps none of its own.
    bool hasAlternates = !io.IsReading() && alternateMoves.Count() > 0;
    io.Bool("hasAlternates", hasAlternates);
    if (io.IsReading())
        alternateMoves.Clear();
    if (hasAlternates)
        io.List("alternateMoveCount", "alternateMove", alternateMoves);
}

const UnitAnimationMoveDef* UnitAnimationMoves::SelectMove(const UnitAnimationMoves& moves, bool useAlternate,
                                                           float speed)
{
    const MoveList& list =
        useAlternate && moves.alternateMoves.Count() > 0 ? moves.alternateMoves : moves.standardMoves;
    const int32_t count = list.Count();
    // The loop stops one entry short because the last has no upper bound. With thresholds 0, 3 and
    // 6, speed 4 returns the second entry and speed 9 falls through to the third.
    for (int32_t i = 0; i + 1 < count; ++i)
    {
        if (list[i].minSpeedThreshold <= speed && speed < list[i + 1].minSpeedThreshold)
            return &list[i];
    }
    return count > 0 ? &list[count - 1] : nullptr;
}
