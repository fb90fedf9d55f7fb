/*
 * Computes the card's rectangle by switching on the anchor type. The side types build the wished
 * rectangle from the anchor's edges and pass it through the card window's KeepRectInArea, while
 * the main-view types start from a HUD point instead and ignore the anchor.
 */
#include "Game/Window/InfoCard/GameInfoCardRenderAreaBuilder.h"

#include "Core/Utility/Output.h"
#include "Core/Window/Window.h"
#include "Game/Window/InfoCard/GameInfoCardMainViewAnchors.h"

namespace
{
// The cast drops the fraction towards zero: -15 at scale 0.5 gives -7, not -8.
int32_t ScaledOffset(int32_t value, float scale)
{
    return static_cast<int32_t>(static_cast<float>(value) * scale);
}

// Left of the anchor at the given top, flipped to its right when kept inside it overlaps the anchor.
Rect LeftFlippingRight(const Window& card, const Size& size, const Rect& anchor, int32_t top)
{
    // With a card 300 wide, an anchor at 200 and an area starting at 0, the wish -100..200 is
    // moved to 0..300. Its right edge passes 200, so the card goes to the anchor's right instead.
    const Rect kept = card.KeepRectInArea(Rect(anchor.left - size.width, top, anchor.left, top + size.height));
    if (kept.right > anchor.left)
        return card.KeepRectInArea(Rect(anchor.right, top, anchor.right + size.width, top + size.height));
    return kept;
}

Rect RightFlippingLeft(const Window& card, const Size& size, const Rect& anchor, int32_t top)
{
    const Rect kept = card.KeepRectInArea(Rect(anchor.right, top, anchor.right + size.width, top + size.height));
    // Touching the anchor's edge is no overlap, so a card that was not moved stays on this side.
    if (kept.left < anchor.right)
        return card.KeepRectInArea(Rect(anchor.left - size.width, top, anchor.left, top + size.height));
    return kept;
}
} // namespace

Rect GameInfoCardRenderAreaBuilder::Build(const Window& card, GameInfoCardAnchorType type, const Size& size,
                                          const Rect& anchor, const GameInfoCardMainViewAnchors* hud)
{
    // Used by Top and Bottom only. A card wider than the anchor gives a negative half: anchor
    // 100..150 and width 200 give 100 - 75 = 25, so the card spans 25..225 around the same centre,
    // 125.
    const int32_t centreX = anchor.left + (anchor.right - anchor.left - size.width) / 2;
    switch (type)
    {
    case GameInfoCardAnchorType::TopLeft:
        return LeftFlippingRight(card, size, anchor, anchor.top);
    case GameInfoCardAnchorType::TopRight:
        return RightFlippingLeft(card, size, anchor, anchor.top);
    case GameInfoCardAnchorType::Top:
        return card.KeepRectInArea(Rect(centreX, anchor.top - size.height, centreX + size.width, anchor.top));
    case GameInfoCardAnchorType::Bottom:
        return card.KeepRectInArea(Rect(centreX, anchor.bottom, centreX + size.width, anchor.bottom + size.height));
    case GameInfoCardAnchorType::BottomLeft:
        // The top is chosen so that the card's bottom edge lines up with the anchor's.
        return LeftFlippingRight(card, size, anchor, anchor.bottom - size.height);
    case GameInfoCardAnchorType::BottomRight:
        return RightFlippingLeft(card, size, anchor, anchor.bottom - size.height);
    case GameInfoCardAnchorType::MainViewBottomLeft:
    {
        if (!ASSERT_AS(hud != nullptr, "hud != NULL"))
            return Rect();
        const Point point = hud->BottomLeftCardAnchor();
        const Point offset = hud->BottomLeftInfoCardAnchorOffset();
        const int32_t x = point.x + ScaledOffset(offset.x, hud->HudLayoutScale());
        const int32_t y = point.y + ScaledOffset(offset.y, hud->HudLayoutScale());
        // The point is the card's bottom-left corner, so a taller card grows upwards.
        return Rect(x, y - size.height, x + size.width, y);
    }
    case GameInfoCardAnchorType::MainViewBottomRight:
    {
        if (!ASSERT_AS(hud != nullptr, "hud != NULL"))
            return Rect();
        const Point point = hud->BottomRightCardAnchor();
        const Point offset = hud->BottomRightInfoCardAnchorOffset();
        const int32_t x = point.x + ScaledOffset(offset.x, hud->HudLayoutScale());
        const int32_t y = point.y + ScaledOffset(offset.y, hud->HudLayoutScale());
        // Here it is the bottom-right corner, so the card grows to the left and upwards.
        return Rect(x - size.width, y - size.height, x, y);
    }
    default:
        ASSERT(false);
        return Rect();
    }
}
