#include "Game/Entity/Player/Ai/HeroShopper.h"

#include "Game/Entity/EntityDefId.h"

HeroShopper::HeroShopper(Entity& player, Entity& hero, EntityDefId& nextItemToBuy, int32_t& itemGuideIndex,
                         int32_t& glyphPairIndex)
    : player(player)
    , hero(hero)
    , nextItemToBuy(nextItemToBuy)
    , itemGuideIndex(itemGuideIndex)
    , glyphPairIndex(glyphPairIndex)
{
}

void HeroShopper::BuyGlyphs()
{
}

void HeroShopper::Shop()
{
}

bool HeroShopper::CanBuyNextItem() const
{
    return false;
}
