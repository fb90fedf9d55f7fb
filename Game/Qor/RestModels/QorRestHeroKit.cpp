/*
 * Reads one page of a hero kit and converts it to the service's record type. Hero and gear names
 * are filtered while reading, so ToHeroKit copies the fields without checks of its own. Item
 * guides are taken over without such a filter.
 */
#include "Game/Qor/RestModels/QorRestHeroKit.h"

#include "Core/Utility/Output.h"
#include "Game/Qor/QorRestJsonObject.h"
#include "Game/World/Goods/GoodLibrary.h"

void QorRestHeroKit::ReadJson(const QorRestJsonObject& json)
{
    heroName.Clear();
    heroName.Append(json.GetString("HeroName"));
    // The kit's names go to the good library's lookups, which assert their prefix: a name from the
    // service outside its goods' naming is refused here, once.
    if (!heroName.IsEmpty() && !GoodLibrary::IsGoodNameOfType(heroName, Qor::GoodType::Hero))
    {
        REPORT_ERROR("QorRestHeroKit : HeroName is no hero good : %s", heroName.GetBuffer());
        // Only the name is dropped; the rest of the page is still read, so a kit with an empty
        // hero name can result.
        heroName.Clear();
    }
    pageIndex = json.GetInt("PageIndex");
    attributePoints = json.GetIntArray("AttributePoints");
    gearNames.Clear();
    for (const DynamicString& gearName : json.GetStringArray("GearNames"))
    {
        if (!gearName.IsEmpty() && !GoodLibrary::IsGoodNameOfType(gearName, Qor::GoodType::HeroGear))
        {
            REPORT_ERROR("QorRestHeroKit : gear name is no hero gear good : %s", gearName.GetBuffer());
            // Skipping shortens the list: a good name, a bad one and a good one leave two entries.
            // An empty name passes the test above and keeps its place.
            continue;
        }
        gearNames.PushBack(gearName);
    }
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

// Copies field by field, so a field added to this class reaches the record only if it is also
// added here.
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
