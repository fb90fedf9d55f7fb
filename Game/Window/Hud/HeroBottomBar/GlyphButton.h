// One glyph of the quick glyph purchase panel ("GlyphButton"): a base glyph of the game, or an
// upgrade of the glyph in the edited slot. It sits on the panel's grid by its place in its list,
// paints the shared underlay, the glyph's icon and the shared overlay in the state its purchase
// allows, shows the glyph's card, and hands a press to the panel.
#pragma once

#include "Game/Window/Screen/ScreenButton.h"

#include <cstdint>

class Entity;
class QuickGlyphPurchasePanel;

class GlyphButton : public ScreenButton
{
public:
    static constexpr const char* kWindowName = "GlyphButton";

    // glyphDefIndex: the glyph's entity definition index, -1 for none.
    GlyphButton(QuickGlyphPurchasePanel& panel, int32_t glyphDefIndex, int32_t buttonIndex);

    // The proxy of the glyph; null for a definition that is no item. Asked without a glyph it is
    // reported and gives none.
    Entity* Glyph() const;
    bool HasGlyph() const { return glyphDefIndex != -1; }
    void SetGlyphDefIndex(int32_t index) { glyphDefIndex = index; }
    int32_t GlyphDefIndex() const { return glyphDefIndex; }
    int32_t ButtonIndex() const { return buttonIndex; }

    // Its place on the grid: column and row by its index, left and top anchored.
    void OnParentAreaChanged() override;
    void OnRender(const WindowRenderContext& context) override;
    void FillGameInfoCard(GameInfoCard& card, const Point& cursor) override;
    void OnPressed(ButtonPressType pressType) override;

private:
    QuickGlyphPurchasePanel& panel;
    int32_t glyphDefIndex;
    int32_t buttonIndex;
};
