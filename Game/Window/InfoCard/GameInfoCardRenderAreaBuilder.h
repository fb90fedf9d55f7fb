// Where the info card goes: from the anchor type, the anchor rectangle and the measured card
// size, the card's rectangle in the card window's area. The six side types place the card beside
// the anchor and keep it inside the area (moved, never resized); those to the left or right flip
// once to the other side when keeping it inside pushed it over the anchor, and keep the flipped
// place even when that too had to be moved. The two main-view types put the card at the HUD's
// corner points (with its offsets at its layout scale) and are not kept inside.
#pragma once

#include "Core/Math/Rect.h"
#include "Core/Math/Size.h"
#include "Game/Window/InfoCard/GameInfoCardEnums.h"

class GameInfoCardMainViewAnchors;
class Window;

class GameInfoCardRenderAreaBuilder
{
public:
    // hud: null without a HUD, when the two main-view types report and give the empty
    // rectangle; any type outside the eight asserts "false" and gives it too.
    static Rect Build(const Window& card, GameInfoCardAnchorType type, const Size& size, const Rect& anchor,
                      const GameInfoCardMainViewAnchors* hud);
};
