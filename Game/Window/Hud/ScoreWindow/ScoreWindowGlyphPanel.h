// One of a score row's two glyph slots ("GlyphPanel"): the glyph's icon with the brush of its
// level, or the empty slot's overlay, under the slot's overlay; its card is the glyph's at its level.
#pragma once

#include "Game/Window/Hud/ScoreWindow/ScoreWindowCell.h"

#include <cstdint>

class Entity;
class ScoreWindowGlyphPanelDef;

class ScoreWindowGlyphPanel : public ScoreWindowCell
{
public:
    ScoreWindowGlyphPanel();
    ~ScoreWindowGlyphPanel() override;

    void OnRender(const WindowRenderContext& context) override;
    Brush* UnderlayBrush() override;
    void FillGameInfoCard(GameInfoCard& card, const Point& cursor) override;

    void SetupSlot(const ScoreWindowTeamMemberPanel* row, const ScoreWindowGlyphPanelDef* look, int32_t index);
    // The row's player's glyph in this slot, or null.
    Entity* Glyph() const;
    int32_t SlotIndex() const { return slotIndex; }

private:
    const ScoreWindowGlyphPanelDef* def = nullptr;
    int32_t slotIndex = -1;
};
