// The cards of a hero kit, the attribute points and gear a player takes into a match with a hero:
// the whole kit under its quick icon and page title, its gear points, its attribute points and
// one attribute; the gear, attribute and low-level-point blocks serve other cards too. A maximum
// is the player's allowed points: the total is Negative below it, Positive at or above it, and
// Info when no maximum is known (a negative one). Texts come from "heroKitRendererDef", numbers
// from the world constants' hero-kit section. A short-lived value on the filling window's stack,
// holding a copy of the kit; allocates nothing once the renderer's buffers have grown.
#pragma once

#include "Game/Entity/Unit/UnitEnums.h"
#include "Game/World/PlayerSlots/PlayerSlotHeroKit.h"

#include <cstdint>

class GameInfoCardRenderer;
class StringId;

class GameInfoCardHeroKitRenderer
{
public:
    GameInfoCardHeroKitRenderer(GameInfoCardRenderer& renderer, const PlayerSlotHeroKit& kit);

    // pageIndex: 0-based; the title shows its number from 1.
    GameInfoCardHeroKitRenderer& RenderHeroKit(int32_t pageIndex, int32_t maxGearPoints, int32_t maxAttributePoints);
    GameInfoCardHeroKitRenderer& RenderGearPoints(int32_t maxGearPoints);
    GameInfoCardHeroKitRenderer& RenderAttributePoints(int32_t maxAttributePoints);
    // One attribute: its points (and the compared points where they differ), the value they give
    // and its description. A type no kit slot raises shows no value line, after a report.
    GameInfoCardHeroKitRenderer& RenderAttribute(UnitAttributeType type, int32_t points, int32_t comparedPoints);
    // The gear total, then each gear that resolves to an item with its good: its name, icon and
    // cost, detailed with a divider and its description. The hint paragraph only when asked for
    // and the maximum is below the game's total.
    GameInfoCardHeroKitRenderer& AddGearLines(int32_t maxGearPoints, bool isDetailed, bool showsIncreaseHint);
    // The attribute total, then a line for each slot with points.
    GameInfoCardHeroKitRenderer& AddAttributeLines(int32_t maxAttributePoints, bool showsIncreaseHint);
    // Nothing for 0 points or fewer.
    GameInfoCardHeroKitRenderer& AddLowLevelPlayerPoints(int32_t points);

    const PlayerSlotHeroKit& Kit() const { return kit; }

private:
    // The total against the maximum (or alone), then the hint paragraph; each in a section.
    void AddPointTotal(const StringId& label, const StringId& valueFormat, const StringId& increaseHint, int32_t used,
                       int32_t maximum, int32_t gameMaximum, bool showsIncreaseHint);
    // A line of the label through "labelFormat", the gap, then the value and, where the compared
    // value differs, the range separator and the compared value; in font Label's height.
    void AddComparedLine(const char* label, const char* value, const char* comparedValue);

    GameInfoCardRenderer& renderer;
    PlayerSlotHeroKit kit;
};
