/*
 * Reads and writes the AI definition through one Visit, so both directions share the same fields,
 * order and limits. The kind comes first because it decides which later groups of fields take part
 * at all. The two lookups then turn the finished definition into a row and a column for
 * auto-attack priorities, an explicit override winning over the kind.
 */
#include "Game/Entity/Unit/UnitAiDef.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/DefinitionLimits.h"

DEFINE_READ_WRITE_THROUGH_VISIT(UnitAiDef)

template <typename Io>
void UnitAiDef::Visit(Io& io)
{
    io.Enum("aiType", aiType);
    io.Enum("autoAttackTargetTypeOverride", autoAttackTargetTypeOverride);
    io.Enum("autoAttackTargetterTypeOverride", autoAttackTargetterTypeOverride);
    io.Bool("canAutoAttackNonStructures", canAutoAttackNonStructures);
    io.Bool("trackTarget", trackTarget);
    io.Float("followTolerence", followTolerence, -DefinitionLimits::kMaxDistance, DefinitionLimits::kMaxDistance);
    // Tests the aiType visited just above, so that field must stay ahead of this block. The same
    // holds for creepHasLeash and questCreepRunFromDamage, which each gate the range or time after
    // them.
    if (IsCreep())
    {
        io.Float("creepAutoAggroRange", creepAutoAggroRange, -DefinitionLimits::kMaxDistance,
                 DefinitionLimits::kMaxDistance);
        io.Bool("creepHasLeash", creepHasLeash);
        if (creepHasLeash)
            io.Float("creepLeashRange", creepLeashRange, -DefinitionLimits::kMaxDistance,
                     DefinitionLimits::kMaxDistance);
        io.Bool("creepCanUsePassivRegen", creepCanUsePassivRegen);
    }
    if (aiType == UnitAiType::QuestCreep)
    {
        io.Float("questCreepWanderRange", questCreepWanderRange, -DefinitionLimits::kMaxDistance,
                 DefinitionLimits::kMaxDistance);
        io.Float("questCreepPreWaitTime", questCreepPreWaitTime, -DefinitionLimits::kMaxSeconds,
                 DefinitionLimits::kMaxSeconds);
        io.Float("questCreepWaitTime", questCreepWaitTime, -DefinitionLimits::kMaxSeconds,
                 DefinitionLimits::kMaxSeconds);
        io.Bool("questCreepRunFromDamage", questCreepRunFromDamage);
        if (questCreepRunFromDamage)
            io.Float("questCreepRunTime", questCreepRunTime, -DefinitionLimits::kMaxSeconds,
                     DefinitionLimits::kMaxSeconds);
    }
    if (aiType == UnitAiType::Hero)
    {
        // Counted as plain integers, as every list of enumeration values.
        io.List("heroAiRolesCount", "role", heroAiRoles, false);
        io.List("heroAiPositionsCount", "position", heroAiPositions, false);
        io.DynamicList("recommendedGlyphPairCount", "glyphPair", recommendedGlyphPairs);
    }
    // Runs for every kind: one that skips the quest creep block passes with its default times of
    // -1 and -1. A pair such as 3 and -1 is reported, and so is 0 and 0, as zero satisfies neither
    // side.
    if (io.IsReading())
        ASSERT_AS((questCreepPreWaitTime < 0 && questCreepWaitTime < 0) ||
                      (questCreepPreWaitTime > 0 && questCreepWaitTime > 0),
                  kWaitTimesAssertion);
}

AutoAttackTargetterType UnitAiDef::TargetterType() const
{
    // The override is the only way to the WaveMinionSiege row, since no kind maps to it below: a
    // WaveMinion with that override gets the siege row, without it the plain one.
    if (autoAttackTargetterTypeOverride != AutoAttackTargetterType::Invalid)
        return autoAttackTargetterTypeOverride;
    switch (aiType)
    {
    case UnitAiType::WaveMinion:
        return AutoAttackTargetterType::WaveMinion;
    case UnitAiType::HeroMinion:
        return AutoAttackTargetterType::HeroMinion;
    case UnitAiType::Tower:
        return AutoAttackTargetterType::Tower;
    case UnitAiType::Creep:
        return AutoAttackTargetterType::Creep;
    case UnitAiType::Hero:
        return AutoAttackTargetterType::Hero;
    case UnitAiType::QuestCreep:
        return AutoAttackTargetterType::QuestCreep;
    default:
        return AutoAttackTargetterType::Invalid;
    }
}

AutoAttackTargetType UnitAiDef::TargetType() const
{
    // WaveMinionSiege, NonTowerStructure and Destructable are reached through the override alone;
    // the switch yields only columns named like the kind.
    if (autoAttackTargetTypeOverride != AutoAttackTargetType::Invalid)
        return autoAttackTargetTypeOverride;
    switch (aiType)
    {
    case UnitAiType::WaveMinion:
        return AutoAttackTargetType::WaveMinion;
    case UnitAiType::HeroMinion:
        return AutoAttackTargetType::HeroMinion;
    case UnitAiType::Tower:
        return AutoAttackTargetType::Tower;
    case UnitAiType::Creep:
        return AutoAttackTargetType::Creep;
    case UnitAiType::Hero:
        return AutoAttackTargetType::Hero;
    case UnitAiType::QuestCreep:
        return AutoAttackTargetType::QuestCreep;
    default:
        return AutoAttackTargetType::Invalid;
    }
}
