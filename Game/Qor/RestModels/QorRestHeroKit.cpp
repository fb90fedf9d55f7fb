#include "Game/Qor/RestModels/QorRestHeroKit.h"

#include "Game/Qor/QorRestJsonObject.h"

void QorRestHeroKit::ReadJson(const QorRestJsonObject& json)
{
    heroName.Clear();
    heroName.Append(json.GetString("HeroName"));
    pageIndex = json.GetInt("PageIndex");
    attributePoints = json.GetIntArray("AttributePoints");
    gearNames = json.GetStringArray("GearNames");
    itemGuides.Clear();
    const int32_t guideCount = json.GetArrayCount("ItemGuides");
    for (int32_t i = 0; i < guideCount; ++i)
    {
        const QorRestJsonObject element(json.GetArrayElement("ItemGuides", i));
        Qor::ItemGuide guide;
        guide.guideName.Append(element.GetOptionalString("GuideName"));
        guide.itemNames = element.GetStringArray("ItemNames");
        itemGuides.PushBack(guide);
    }
}

Qor::HeroKit QorRestHeroKit::ToHeroKit() const
{
    Qor::HeroKit kit;
    kit.heroName = heroName;
    kit.pageIndex = pageIndex;
    kit.attributePoints = attributePoints;
    kit.gearNames = gearNames;
    kit.itemGuides = itemGuides;
    return kit;
}
