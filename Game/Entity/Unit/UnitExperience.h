// The unit component that holds a unit's experience points, its level (0 to 14) and its unspent
// ability and glyph points. Every per-level value of the unit reads its level here. Gaining a
// level heals the unit, raises its resources, grants ability points (and a hero glyph points),
// tells its buffs, updates its player's statistic and the combat log, and shows the owning
// client a level-up effect.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/PartKeptChecksum.h"

#include <cstddef>
#include <cstdint>

class Entity;
class IUnit;
class UnitExperienceDef;

class UnitExperience : public Archivable, public Checksummable
{
public:
    static constexpr int32_t kLevelCount = 15;
    static constexpr int32_t kMaxLevel = kLevelCount - 1;

    UnitExperience(IUnit& unit, const UnitExperienceDef& def);

    // The definition lets the unit gain experience, it is below the top level and the world's
    // debug switch does not stop experience gain. Callers ask before they add experience.
    bool CanAddExperiencePoints() const;
    // Adds points scaled by the unit's experience gain (1 + g, or 1 / (1 - g) for a negative g)
    // and rises as many levels as the new total reaches, in one SetLevel. Adding when it may not
    // be added, or a negative amount, is reported and added all the same.
    void AddExperiencePoints(float points, bool showFloatingText, bool showLevelUpEffect);
    // A level outside 0 to 14 (from creation parameters, data or a debug command) is reported and
    // taken as the nearest of them, since every per-level table has fifteen entries.
    void SetLevel(int32_t newLevel, bool showLevelUpEffect);
    // The points at which the unit reaches its next level; 0 outside the levels.
    float ExperienceForNextLevel() const;
    // The fraction of the way from the current level's threshold to the next; 1 at the top.
    float LevelProgress() const;
    // Back to level 0 with no points: the try-hero mode's fresh start.
    void Reset();

    // An ability level learned: one unspent ability point goes; without one it is reported and
    // nothing is spent. A refunded level gives its point back.
    void SpendAbilityPoint();
    void RefundAbilityPoint()
    {
        ++unspentAbilityPoints;
        valuesSum.MarkChanged();
    }
    // A purchase or spend beyond the unspent points is reported and still spent.
    void PurchaseGlyph(int32_t glyphPointCost);
    // Only while the game mode uses glyph points.
    void SpendGlyphPoints(int32_t spentGlyphPoints);
    // The glyph points a hero owns at its level, while the game mode uses glyph points.
    void ResetGlyphPoints();
    // A hero that replaces its player's old hero takes the old one's unspent glyph points.
    void SetUnspentGlyphPoints(int32_t points)
    {
        unspentGlyphPoints = points;
        valuesSum.MarkChanged();
    }

    int32_t Level() const { return level; }
    float ExperiencePoints() const { return experiencePoints; }
    int32_t UnspentAbilityPoints() const { return unspentAbilityPoints; }
    int32_t UnspentGlyphPoints() const { return unspentGlyphPoints; }

    // "experiencePoints", "level", "unspentAbilityPoints", "unspentGlyphPoints". A level outside 0
    // to 14 is reported and taken as the nearest of them.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The Fletcher-32 terms of the four values.
    void GetChecksum(int32_t& checksum) const override
    {
        checksum = static_cast<int32_t>(valuesSum.Get([this] {
            return ComputeFletcher32(experiencePoints) + ComputeFletcher32(level) +
                   ComputeFletcher32(unspentAbilityPoints) + ComputeFletcher32(unspentGlyphPoints);
        }));
    }
    // The kept sum GetChecksum answers, which the unit gathers with its other parts' kept sums.
    PartKeptChecksum& KeptSum() { return valuesSum; }

private:
    bool AreGlyphPointsEnabled() const;
    // The unit's player when the unit is its hero, else null.
    Entity* PlayerOfHero() const;

    IUnit& unit;
    const UnitExperienceDef& def;
    float experiencePoints = 0.0f;
    int32_t level = 0;
    int32_t unspentAbilityPoints = 1;
    int32_t unspentGlyphPoints = 1;
    // Most units never gain experience, and a hero's points move only when it earns or spends:
    // marked wherever one of the four values is written.
    PartKeptChecksum valuesSum;

    template <typename Io>
    void Visit(Io& io);
};
