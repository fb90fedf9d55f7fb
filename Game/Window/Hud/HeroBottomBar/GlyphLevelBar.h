// The level bar under a glyph button ("GlyphLevelBar"): the tier of the glyph in the active
// player's glyph slot of its index, of the three tiers a glyph has. It shows while the hero has
// the special ability of its index, with no pip lit for an empty slot.
#pragma once

#include "Game/Window/Hud/HeroBottomBar/AbilityLevelBar.h"

class IItemDef;

class GlyphLevelBar : public AbilityLevelBar
{
public:
    static constexpr const char* kWindowName = "GlyphLevelBar";
    static constexpr int32_t kMaxTierLevelsPerGlyph = 3;

    GlyphLevelBar()
        : AbilityLevelBar(kWindowName)
    {
    }

    // The tier of a glyph: 1 without prerequisites, else one more than its highest prerequisite
    // glyph's (a name without definition is skipped). Prerequisites that lead back to a glyph
    // already on the walk, or deeper than any recipe, are reported and count for nothing. Null: 0.
    static int32_t GlyphTierLevel(const IItemDef* glyph);

    Entity* GetAbility() const override { return HeroSpecialAbility(); }
    // The tier of the slot's glyph, 0 for an empty slot; a tier above three is reported and shown.
    int32_t GetCurrentLevel() const override;
    int32_t GetMaxLevelCount() const override { return kMaxTierLevelsPerGlyph; }
};
