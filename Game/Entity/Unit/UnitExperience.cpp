/*
 * Turns earned experience into levels and runs what a change of level sets off.
 * AddExperiencePoints scales and stores the points, walks the threshold table and hands the level
 * it finds to SetLevel, which stores it before it calls the steps that heal, raise resources and
 * tell buffs. Levels count from 0 and index the tables of g_worldConst directly, so they are
 * clamped on the way in. Whoever changes one of the four stored values must mark valuesSum, or
 * GetChecksum goes on answering with the old sum.
 */
#include "Game/Entity/Unit/UnitExperience.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/UnitAttributeSources.h"
#include "Game/Entity/Unit/UnitExperienceDef.h"
#include "Game/Entity/Unit/UnitLevelSteps.h"
#include "Game/World/CombatLog/WorldCombatLogEvent.h"
#include "Game/World/Script/WorldScript.h"
#include "Game/World/World.h"
#include "Game/World/WorldConst.h"

namespace
{
bool IsLevelValid(int32_t level)
{
    return level >= 0 && level <= UnitExperience::kMaxLevel;
}

int32_t NearestLevel(int32_t level)
{
    return level < 0 ? 0 : (level > UnitExperience::kMaxLevel ? UnitExperience::kMaxLevel : level);
}
} // namespace

UnitExperience::UnitExperience(IUnit& unit, const UnitExperienceDef& def)
    : unit(unit)
    , def(def)
{
}

// A unit without a world counts as having no debug switch set, so only its definition and level
// decide.
bool UnitExperience::CanAddExperiencePoints() const
{
    const World* world = unit.ThisEntity()->World();
    const bool isGainDisabled = world != nullptr && world->GetDebugWorldState().disableExperienceGain;
    return def.canAddExperiencePoints && level < kMaxLevel && !isGainDisabled;
}

void UnitExperience::AddExperiencePoints(float points, bool showFloatingText, bool showLevelUpEffect)
{
    ASSERT(CanAddExperiencePoints());
    ASSERT_AS(points >= 0.0f, "points >= 0.f");
    PerLevelUnitValueQuery gainQuery;
    gainQuery.level = level;
    gainQuery.additiveFromUnitAttributes = unit.attributes.ModifierState()[UnitFloatModifierType::ExperienceGainScalar];
    const float gain = gainQuery.ApplyCaps(gainQuery.CalculateUncappedValue());
    // Keeps the factor positive however negative the gain is. For 100 points, a gain of 0.25 gives
    // 125, and a gain of -0.25 gives 100 / 1.25 = 80.
    const float factor = gain >= 0.0f ? 1.0f + gain : 1.0f / (1.0f - gain);
    const float scaledPoints = points * factor;
    experiencePoints = experiencePoints + scaledPoints;
    valuesSum.MarkChanged();
    if (showFloatingText && unit.ownership.IsOwnedByActivePlayer())
        GetUnitLevelSteps().ShowExperienceText(unit, scaledPoints);

    const ExperienceConstData& constants = g_worldConst->experience;
    int32_t newLevel = NearestLevel(level);
    // Entry n is the total needed to leave level n, and reaching it exactly is enough. With
    // thresholds 100, 250 and 450, a total of 260 at level 0 passes two entries and ends in a
    // single SetLevel(2). The bound ends the walk at the top level.
    while (newLevel < kMaxLevel && !(constants.experienceLevelTheshold[newLevel] > experiencePoints))
        ++newLevel;
    // Points never lower a level: a unit whose level was set ahead of its points keeps it.
    if (newLevel > level)
        SetLevel(newLevel, showLevelUpEffect);
}

// Also handles an equal or lower level. A lower one makes gained negative, which takes ability
// points back, while the heal, resources, glyph points, buffs, log and effect are skipped. A
// player's hero gets its avatar level and modifiers refreshed in each case.
void UnitExperience::SetLevel(int32_t newLevel, bool showLevelUpEffect)
{
    if (!IsLevelValid(newLevel))
    {
        REPORT_ERROR("Unit level %d is outside 0 to %d and is taken as %d: %s", newLevel, kMaxLevel,
                     NearestLevel(newLevel), unit.ThisEntity()->ToString().GetBuffer());
        newLevel = NearestLevel(newLevel);
    }
    UnitLevelSteps& steps = GetUnitLevelSteps();
    const int32_t oldLevel = level;
    const int32_t gained = newLevel - oldLevel;
    level = newLevel;
    valuesSum.MarkChanged();
    if (gained >= 1)
    {
        // Heals by the maximum hit points the new levels add: 80 per level over 2 levels heals
        // 160.
        const float healAmount =
            GetUnitAttributeSources().DefenceValues(unit).perLevelMaxHitPoints * static_cast<float>(gained);
        if (healAmount > 0.0f)
            steps.Heal(unit, healAmount);
        steps.RaiseResources(unit, gained);
    }
    unspentAbilityPoints += gained;
    World* world = unit.ThisEntity()->World();
    if (unit.IsHero())
    {
        const int32_t glyphs = g_worldConst->GetGlyphPointsBetweenLevels(oldLevel, newLevel);
        if (glyphs >= 1 && AreGlyphPointsEnabled())
            unspentGlyphPoints += glyphs;
    }
    // Marked a second time because the points were written after the first mark, and a sum taken
    // during the steps between would otherwise be kept.
    valuesSum.MarkChanged();
    for (int32_t i = 0; i < gained; ++i)
        steps.TellBuffsOfLevel(unit);
    Entity* player = PlayerOfHero();
    if (player != nullptr)
    {
        // The avatar's level counts from 1, so level 0 is passed as 1. The combat log event below
        // gets the level counted from 0.
        steps.SetAvatarLevel(*player, newLevel + 1);
        unit.attributes.RecalculateModifierState();
    }
    if (gained >= 1 && world != nullptr)
    {
        WorldCombatLogEvent event(CombatLogEventKind::LevelGained, unit.ThisEntity());
        event._level = newLevel;
        world->CombatLog().Notify(event);
    }
    if (world != nullptr && world->GetWorldClient() != nullptr && gained >= 1 && showLevelUpEffect &&
        unit.ownership.IsOwnedByActivePlayer())
        steps.PlayLevelUpEffect(unit);
}

float UnitExperience::ExperienceForNextLevel() const
{
    if (!IsLevelValid(level))
        return 0.0f;
    return g_worldConst->experience.experienceLevelTheshold[level];
}

// With thresholds 100 and 300, a unit at level 1 with 150 points is at (150 - 100) / 200 = 0.25.
// Level 0 has no entry before it and starts from 0. An empty span answers 1 and avoids a division
// by zero.
float UnitExperience::LevelProgress() const
{
    if (level >= kMaxLevel)
        return 1.0f;
    const ExperienceConstData& constants = g_worldConst->experience;
    const int32_t current = NearestLevel(level);
    const float from = current > 0 ? constants.experienceLevelTheshold[current - 1] : 0.0f;
    const float to = constants.experienceLevelTheshold[current];
    const float span = to - from;
    return span > 0.0f ? (experiencePoints - from) / span : 1.0f;
}

// Writes level directly and not through SetLevel, so no level change is logged and no buffs are
// told. The modifiers are recalculated last, once level is 0 again.
void UnitExperience::Reset()
{
    UnitLevelSteps& steps = GetUnitLevelSteps();
    Entity* player = PlayerOfHero();
    if (player != nullptr)
    {
        steps.ForgetGlyphs(*player);
        ResetGlyphPoints();
    }
    steps.ResetAbilities(unit);
    experiencePoints = 0.0f;
    level = 0;
    unspentAbilityPoints = 1;
    unspentGlyphPoints = 1;
    valuesSum.MarkChanged();
    if (player != nullptr)
        steps.SetAvatarLevel(*player, 1);
    steps.RestoreHitPoints(unit);
    steps.RefreshAbilities(unit);
    unit.attributes.RecalculateModifierState();
}

void UnitExperience::SpendAbilityPoint()
{
    if (!ASSERT(unspentAbilityPoints > 0))
        return;
    --unspentAbilityPoints;
    valuesSum.MarkChanged();
}

void UnitExperience::PurchaseGlyph(int32_t glyphPointCost)
{
    ASSERT_AS(unspentGlyphPoints >= glyphPointCost, "CanPurchaseGlyph(glyphPointCost).CanPurchase()");
    unspentGlyphPoints -= glyphPointCost;
    valuesSum.MarkChanged();
}

void UnitExperience::SpendGlyphPoints(int32_t spentGlyphPoints)
{
    ASSERT(unspentGlyphPoints > 0);
    ASSERT(unspentGlyphPoints >= spentGlyphPoints);
    if (AreGlyphPointsEnabled())
        unspentGlyphPoints -= spentGlyphPoints;
    valuesSum.MarkChanged();
}

// Assigns the table entry for the level as the whole balance, so points spent earlier are
// available again.
void UnitExperience::ResetGlyphPoints()
{
    if (AreGlyphPointsEnabled())
        unspentGlyphPoints = g_worldConst->experience.glyphPointsPerExperienceLevel[NearestLevel(level)];
    valuesSum.MarkChanged();
}

// False without a world or a script, in which case glyph points are neither granted nor reset.
bool UnitExperience::AreGlyphPointsEnabled() const
{
    const World* world = unit.ThisEntity()->World();
    return world != nullptr && world->GetScript() != nullptr && world->GetScript()->AreGlyphsEnabled();
}

Entity* UnitExperience::PlayerOfHero() const
{
    return IsPlayerHero(unit) ? unit.ownership.GetPlayer() : nullptr;
}

DEFINE_READ_WRITE_THROUGH_VISIT(UnitExperience)

template <typename Io>
void UnitExperience::Visit(Io& io)
{
    io.Float("experiencePoints", experiencePoints);
    io.Int("level", level);
    // Clamped at once, since level later serves as a table index: 20 becomes 14 and -3 becomes 0.
    // Loading sets the field without SetLevel, so it heals nothing and grants no points a second
    // time.
    if (io.IsReading() && !IsLevelValid(level))
    {
        io.archive.ReportErrorFormat("Unit level %d is outside 0 to %d and is taken as %d", level, kMaxLevel,
                                     NearestLevel(level));
        level = NearestLevel(level);
    }
    io.Int("unspentAbilityPoints", unspentAbilityPoints);
    io.Int("unspentGlyphPoints", unspentGlyphPoints);
    valuesSum.MarkChanged();
}
