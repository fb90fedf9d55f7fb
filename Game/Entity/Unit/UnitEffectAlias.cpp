/*
 * Answers which effect and which sound an alias has at a given level, from two independent step
 * lists that share one search. The getters return pointers into those lists, so they hold only
 * while the lists stay unchanged. Preloading asks the same search, so it loads what play at those
 * levels will ask for.
 */
#include "Game/Entity/Unit/UnitEffectAlias.h"

#include "Core/Archive/ArchiveFieldIo.h"

namespace
{
// The index of the step in force at level (see GetEffectForLevel), -1 without steps.
template <typename Step, int N>
int32_t FindAliasLevelStep(const FixedVector<Step, N>& steps, int32_t level)
{
    if (steps.Count() == 0)
        return -1;
    for (int32_t i = 0; i < steps.Count(); ++i)
    {
        // With steps at levels 1 and 3, level 2 stops at index 1 and gives 0, level 0 stops at
        // once and also gives 0, and level 5 passes both and gives 1.
        if (steps[i].minLevel > level)
            return i > 0 ? i - 1 : 0;
    }
    return steps.Count() - 1;
}

// Levels 3 down to 0, the levels abilities and buffs are used at.
constexpr int32_t kAliasPreloadTopLevel = 3;
} // namespace

DEFINE_READ_WRITE_THROUGH_VISIT(UnitEffectAlias)

template <typename Io>
void UnitEffectAlias::Visit(Io& io)
{
    io.String("name", name);
    io.Bool("canPlayIfNotDetected", canPlayIfNotDetected);
    io.List("effectLevelCount", "effectLevel", effectLevels);
    io.List("soundLevelCount", "soundLevels", soundLevels);
}

const EffectId* UnitEffectAlias::GetEffectForLevel(int32_t level) const
{
    const int32_t step = FindAliasLevelStep(effectLevels, level);
    return step >= 0 ? &effectLevels[step].effectId : nullptr;
}

const SoundId* UnitEffectAlias::GetSoundForLevel(int32_t level) const
{
    const int32_t step = FindAliasLevelStep(soundLevels, level);
    return step >= 0 ? &soundLevels[step].soundId : nullptr;
}

void UnitEffectAlias::PreloadResources()
{
    // A step that starts above level 3 is loaded only if it is the first one.
    for (int32_t level = kAliasPreloadTopLevel; level >= 0; --level)
    {
        if (const EffectId* effect = GetEffectForLevel(level))
            effect->PreloadResources();
    }
    for (int32_t level = kAliasPreloadTopLevel; level >= 0; --level)
    {
        const int32_t step = FindAliasLevelStep(soundLevels, level);
        if (step >= 0)
            soundLevels[step].soundId.GetSoundDef();
    }
}
