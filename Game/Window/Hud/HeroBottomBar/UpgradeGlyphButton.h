// One button of the glyph upgrade row ("UpgradeGlyphButton"), for glyph slot 0 or 1: its icon
// animates while the slot can take a glyph or its glyph an upgrade the player can buy, and a press
// (not while the row slides, and only where the game mode allows glyphs) opens the quick glyph
// purchase panel for its slot. Its card is the row's simple card with the slot's toggle key.
#pragma once

#include "Game/Window/Hud/HeroBottomBar/IncreaseAbilityLevelButton.h"

#include <cstdint>

class SimpleCardDef;
class UpgradeGlyphButtonsPanel;

class UpgradeGlyphButton : public IncreaseAbilityLevelButton
{
public:
    static constexpr const char* kWindowName = "UpgradeGlyphButton";

    UpgradeGlyphButton()
        : IncreaseAbilityLevelButton(kWindowName)
    {
    }

    // Once, by the row: the row, the glyph slot and the card (not owned).
    void Bind(UpgradeGlyphButtonsPanel& owner, int32_t glyphSlot, const SimpleCardDef& card);
    int32_t Index() const { return index; }

    void OnPressed(ButtonPressType pressType) override;
    void FillGameInfoCard(GameInfoCard& card, const Point& cursor) override;
    bool IsOpening() const override;
    float UpgradeableSinceTime() const override;
    // The ability of the player's glyph in the slot, or null.
    Entity* GetAbility() const override;
    // True without a client or player, and for an empty slot; else whether one of the glyph's
    // upgrades can be bought now.
    bool CanUpgrade() const override;

private:
    UpgradeGlyphButtonsPanel* panel = nullptr;
    const SimpleCardDef* cardDef = nullptr;
    int32_t index = -1;
};
