/*
 * Reads and writes an add-on's animation id and effect key frames, and leaves playing and
 * refreshing those key frames to helpers that work on the effect list.
 */
#include "Game/Entity/Unit/UnitAddonAnimationSequence.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Debug/ProfilerScope.h"
#include "Game/Entity/Unit/IUnitAnimationKeyframePlayer.h"
#include "Game/Entity/Unit/UnitAnimationEffectKeyframes.h"
#include "Game/Entity/Unit/UnitAnimationKeyframeRange.h"

DEFINE_READ_WRITE_THROUGH_VISIT(UnitAddonAnimationSequence)

template <typename Io>
void UnitAddonAnimationSequence::Visit(Io& io)
{
    io.Field("animationId", animationId);
    io.DynamicList("effectCount", "effect", effects);
}

void UnitAddonAnimationSequence::PlayKeyframes(Entity& unit, int32_t from, int32_t to,
                                               IUnitAnimationKeyframePlayer& player) const
{
    // Only an empty range stops here; one with to below from reaches the helper unchanged.
    if (from == to)
        return;
    PlayEffectKeyframes(effects, unit, from, to, player);
}

void UnitAddonAnimationSequence::RefreshResources()
{
    RefreshEffectKeyframes(effects);
}
