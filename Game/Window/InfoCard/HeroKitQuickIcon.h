// The title icon of a hero kit's card: the kit's three attribute pip bars drawn with the card
// definition's "heroKitQuickIconRenderData" into the title's icon area, opaque white, at the
// card's layout scale.
#pragma once

#include "Game/Window/InfoCard/GameInfoCardIconRenderer.h"

class PlayerSlotHeroKit;

class HeroKitQuickIcon final : public GameInfoCardIconRenderer
{
public:
    // kit: outlives the icon.
    explicit HeroKitQuickIcon(const PlayerSlotHeroKit& kit)
        : kit(kit)
    {
    }

    void RenderIcon(GameInfoCardRenderer& renderer, const WindowRenderContext& context, const Rect& iconArea) override;

private:
    const PlayerSlotHeroKit& kit;
};
