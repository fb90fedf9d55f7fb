/*
 * Decides who sees a world effect by comparing the active player's or team's index with the stored
 * one, and reads, writes and checksums that rule.
 */
#include "Game/Effect/WorldEffectClientVisibility.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"

DEFINE_READ_WRITE_THROUGH_VISIT(WorldEffectClientVisibility)

template <typename Io>
void WorldEffectClientVisibility::Visit(Io& io)
{
    // The type comes first because it decides whether an index follows.
    io.EnumNumber("type", type);
    if (type != WorldEffectClientVisibilityType::Everyone)
        io.Int("index", index);
}

// Overwrites checksum and does not add to it. The index is left out for Everyone, as in Visit, and
// the sum is made unsigned so that an overflow wraps.
void WorldEffectClientVisibility::GetChecksum(int32_t& checksum) const
{
    checksum = static_cast<int32_t>(type);
    if (type != WorldEffectClientVisibilityType::Everyone)
        checksum = static_cast<int32_t>(static_cast<uint32_t>(checksum) + static_cast<uint32_t>(index));
}

bool WorldEffectClientVisibility::IsVisibleFor(int32_t activePlayerIndex, int32_t activeTeamIndex) const
{
    switch (type)
    {
    case WorldEffectClientVisibilityType::Invalid:
        return false;
    case WorldEffectClientVisibilityType::Everyone:
        return true;
    case WorldEffectClientVisibilityType::Player:
        return activePlayerIndex == index;
    case WorldEffectClientVisibilityType::Team:
        return activeTeamIndex == index;
    case WorldEffectClientVisibilityType::AllButPlayer:
        return activePlayerIndex != index;
    case WorldEffectClientVisibilityType::AllButTeam:
        return activeTeamIndex != index;
    default:
        ASSERT(false);
        return false;
    }
}
