/*
 * Ties the item card's labels, tags and icon to their stored keys, with one Visit behind both Read
 * and Write. The two tag tables are indexed by enumeration value and go through Object, which
 * leaves their inner keys to the arrays themselves.
 */
#include "Game/Window/InfoCard/GameInfoCardItemRendererDef.h"

#include "Core/Archive/ArchiveFieldIo.h"

template <typename Io>
void GameInfoCardItemRendererDef::Visit(Io& io)
{
    io.Field("stackLimitLabel", stackLimitLabel);
    io.Field("purchasePriceLabel", purchasePriceLabel);
    io.Field("sellPriceLabel", sellPriceLabel);
    io.Field("goldIcon", goldIcon);
    io.Field("glyphDisabledTag", glyphDisabledTag);
    io.Field("consumableTag", consumableTag);
    io.Field("stackableTag", stackableTag);
    io.Field("canManuallyDropTag", canManuallyDropTag);
    io.Field("exclusivityFormat", exclusivityFormat);
    io.Object("exclusivityTags", exclusivityTags);
    io.Field("glyphTypeLabel", glyphTypeLabel);
    io.Object("glyphTypeTags", glyphTypeTags);
}

DEFINE_READ_WRITE_THROUGH_VISIT(GameInfoCardItemRendererDef)
