#include "Game/Entity/Unit/UnitAddonAnimationSequence.h"

#include "Core/Debug/ProfilerScope.h"
#include "Game/Entity/Unit/IUnitAnimationKeyframePlayer.h"
#include "Game/Entity/Unit/UnitAnimationEffectKeyframes.h"
#include "Game/Entity/Unit/UnitAnimationKeyframeRange.h"

void UnitAddonAnimationSequence::Read(Archive& archive)
{
    archive.ReadField("animationId", animationId);
    ReadDynamicVector(archive, "effectCount", "effect", effects);
}

void UnitAddonAnimationSequence::Write(Archive& archive)
{
    archive.WriteField("animationId", animationId);
    WriteDynamicVector(archive, "effectCount", "effect", effects);
}

void UnitAddonAnimationSequence::PlayKeyframes(Entity& unit, int32_t from, int32_t to,
                                               IUnitAnimationKeyframePlayer& player) const
{
    if (from == to)
        return;
    PlayEffectKeyframes(effects, unit, from, to, player);
}

void UnitAddonAnimationSequence::RefreshResources()
{
    RefreshEffectKeyframes(effects);
}
