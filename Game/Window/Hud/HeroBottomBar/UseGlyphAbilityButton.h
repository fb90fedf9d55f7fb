// The button of one of the active player's two glyph slots ("UseGlyphAbilityButton"): it shows the
// slot's glyph and uses its ability like every ability button, shows the empty-slot overlay for an
// empty slot (or while its glyph is dragged away) and the disabled overlay while the game mode
// allows no glyphs. Held past the drag delay outside a playback it drags the glyph through the
// cursor action; the drop goes to the window that holds the glyph buttons.
#pragma once

#include "Game/Window/Hud/UseAbilityButton.h"

#include <cstdint>

class GlyphDropTarget;
class UseGlyphAbilityButtonSharedDef;

class UseGlyphAbilityButton : public UseAbilityButton
{
public:
    static constexpr const char* kWindowName = "UseGlyphAbilityButton";

    UseGlyphAbilityButton()
        : UseAbilityButton(kWindowName)
    {
    }

    // By the owner: the glyph slot (0 or 1), the cards' shared definition and the drop's target
    // (neither owned; either may be null).
    void SetGlyphSlotIndex(int32_t index) { glyphSlotIndex = index; }
    void SetGlyphSharedDef(UseGlyphAbilityButtonSharedDef* def) { glyphSharedDef = def; }
    void SetDropTarget(GlyphDropTarget* target) { dropTarget = target; }
    int32_t GlyphSlotIndex() const { return glyphSlotIndex; }

    // The active player's glyph in the slot, or null.
    Entity* GlyphItem() const;
    // Whether the client's game mode allows glyphs; not without a world script.
    bool AreGlyphsEnabled() const;

    Entity* GetAbility() const override;
    Brush* GetIcon() override;
    Brush* GetEmptyUnderlay() override;
    int32_t GetInputIndex() const override;
    void FillGameInfoCard(GameInfoCard& card, const Point& cursor) override;
    // With an active player and not while a recording plays back.
    bool CanStartDragging() const override;
    void StartDragging() override;
    bool OnDragReleased(const Point& point) override;

private:
    int32_t glyphSlotIndex = 0;
    UseGlyphAbilityButtonSharedDef* glyphSharedDef = nullptr;
    GlyphDropTarget* dropTarget = nullptr;
};
