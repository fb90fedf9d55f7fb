#include "Game/Entity/Unit/UnitAnimationMoves.h"

#include "Core/Type/ArchiveElement.h"

void UnitAnimationMoves::Read(Archive& archive)
{
    ReadFixedVector(archive, "standardMoveCount", "move", standardMoves);
    bool hasAlternates = false;
    archive.ReadBool("hasAlternates", hasAlternates);
    alternateMoves.Clear();
    if (hasAlternates)
        ReadFixedVector(archive, "alternateMoveCount", "alternateMove", alternateMoves);
}

void UnitAnimationMoves::Write(Archive& archive)
{
    WriteFixedVector(archive, "standardMoveCount", "move", standardMoves);
    bool hasAlternates = alternateMoves.Count() > 0;
    archive.WriteBool("hasAlternates", hasAlternates);
    if (hasAlternates)
        WriteFixedVector(archive, "alternateMoveCount", "alternateMove", alternateMoves);
}

const UnitAnimationMoveDef* UnitAnimationMoves::SelectMove(const UnitAnimationMoves& moves, bool useAlternate,
                                                           float speed)
{
    const MoveList& list =
        useAlternate && moves.alternateMoves.Count() > 0 ? moves.alternateMoves : moves.standardMoves;
    const int32_t count = list.Count();
    for (int32_t i = 0; i + 1 < count; ++i)
    {
        if (list[i].minSpeedThreshold <= speed && speed < list[i + 1].minSpeedThreshold)
            return &list[i];
    }
    return count > 0 ? &list[count - 1] : nullptr;
}
