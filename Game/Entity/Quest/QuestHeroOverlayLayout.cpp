#include "Game/Entity/Quest/QuestHeroOverlayLayout.h"

void QuestHeroOverlayLayout::Read(Archive& archive)
{
    archive.ReadObject("layout", layout);
    archive.ReadField("underlay", underlay);
    archive.ReadObject("iconLayout", iconLayout);
    archive.ReadObject("textLayout", textLayout);
    archive.ReadField("textFormat", textFormat);
    archive.ReadField("textFont", textFont);
    archive.ReadColor("normalTextColor", normalTextColor);
    archive.ReadColor("maxCountTextColor", maxCountTextColor);
}

void QuestHeroOverlayLayout::Write(Archive& archive)
{
    archive.WriteObject("layout", layout);
    archive.WriteField("underlay", underlay);
    archive.WriteObject("iconLayout", iconLayout);
    archive.WriteObject("textLayout", textLayout);
    archive.WriteField("textFormat", textFormat);
    archive.WriteField("textFont", textFont);
    archive.WriteColor("normalTextColor", normalTextColor);
    archive.WriteColor("maxCountTextColor", maxCountTextColor);
}
