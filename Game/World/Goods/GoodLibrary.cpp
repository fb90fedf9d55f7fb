/*
 * Looks up goods by linear search, plays out the use of a good without the service, and translates
 * between good names and entity definition names. Lookups by name end in FindGoodSilently; the
 * louder variants add a report and, for sections, an assertion, and still return null. The
 * translation rests on one table, FindContentNaming, whose prefixes drive both directions and
 * whose kind test checks the entity that a name leads to. A new type of content needs its row and
 * its case there.
 */
#include "Game/World/Goods/GoodLibrary.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Math/RandomStream.h"
#include "Core/String/StringLib.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/World/WorldConst.h"

#include <cctype>

namespace
{
// How the goods of one type of content are named after their definitions.
struct GoodContentNaming
{
    // Swapped for entityNamePrefix when a definition name becomes a good name, and back; the rest
    // of the name stays as it is.
    const char* goodNamePrefix;
    const char* entityNamePrefix;
    // Needed beside the prefixes because Hero and HeroSkin definitions both start with "Hero".
    bool (*isOfKind)(const Entity& entity);
};

// Null for a type that stands for no content.
const GoodContentNaming* FindContentNaming(Qor::GoodType goodType)
{
    // Static, so that the pointers returned below stay valid after the call.
    static const GoodContentNaming kHero = {"Hero", "Hero",
                                            [](const Entity& entity) { return entity.IUnit() != nullptr; }};
    static const GoodContentNaming kHeroSkin = {"HeroSkin", "Hero",
                                                [](const Entity& entity) { return entity.ISkin() != nullptr; }};
    static const GoodContentNaming kHeroGear = {"HeroGear", "Item-HeroGear",
                                                [](const Entity& entity) { return entity.IItem() != nullptr; }};
    switch (goodType)
    {
    case Qor::GoodType::Hero:
        return &kHero;
    case Qor::GoodType::HeroSkin:
        return &kHeroSkin;
    case Qor::GoodType::HeroGear:
        return &kHeroGear;
    default:
        return nullptr;
    }
}

// The name of the type in a report; any type (Invalid) has none.
const char* GoodTypeName(Qor::GoodType goodType)
{
    return goodType == Qor::GoodType::Invalid ? "" : ToString(goodType);
}

bool StartsWith(const char* text, const char* prefix)
{
    // StringFind gives the first occurrence, which is the start of the text only when the text
    // begins with the prefix.
    return StringFind(text, prefix) == text;
}

// The text lower-cased into a copy of at most 255 characters.
GoodText LowerCased(const char* text)
{
    GoodText lower;
    char* out = lower.GetBuffer();
    int32_t length = 0;
    // Stops one short of the capacity to keep room for the terminator. The cast to unsigned char
    // matters: std::tolower is undefined for negative values other than EOF, and a signed char is
    // negative for non-ASCII bytes.
    for (; text[length] != '\0' && length < GoodText::kCapacity - 1; ++length)
        out[length] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[length])));
    out[length] = '\0';
    return lower;
}
} // namespace

DEFINE_READ_WRITE_THROUGH_VISIT(GoodLibrary)

template <typename Io>
void GoodLibrary::Visit(Io& io)
{
    io.DynamicList("goodCount", "good", good);
}

void GoodLibrary::Reset()
{
    good.Clear();
}

const GoodDef* GoodLibrary::FindGoodSilently(Qor::GoodType goodType, const char* goodName) const
{
    for (const GoodDef& goodDef : good)
    {
        // Invalid works as a wildcard, so the first good with that name wins whatever its type.
        if ((goodType == Qor::GoodType::Invalid || goodDef.goodType == goodType) &&
            AreStringsEqual(goodDef.goodName, goodName))
            return &goodDef;
    }
    return nullptr;
}

const GoodDef* GoodLibrary::FindGood(Qor::GoodType goodType, const char* goodName) const
{
    const GoodDef* goodDef = FindGoodSilently(goodType, goodName);
    if (goodDef == nullptr)
        REPORT_ERROR("Good not found { GoodType:%s , GoodName:%s }", GoodTypeName(goodType), goodName);
    return goodDef;
}

bool GoodLibrary::HasHeroSkin(const char* goodName) const
{
    return FindGoodSilently(Qor::GoodType::HeroSkin, goodName) != nullptr;
}

const char* GoodLibrary::GetGoodUiName(const char* goodName) const
{
    const GoodDef* goodDef = FindGood(Qor::GoodType::Invalid, goodName);
    return goodDef != nullptr ? goodDef->uiName.GetText() : "";
}

// A miss is reported by FindGood and then asserted, yet null still comes back, so the section
// finders test for it before taking the address of a section.
const GoodDef* GoodLibrary::FindGoodOfSection(Qor::GoodType goodType, const char* goodName) const
{
    const GoodDef* goodDef = FindGood(goodType, goodName);
    ASSERT(goodDef != NULL);
    return goodDef;
}

const GoodBundle* GoodLibrary::FindBundle(const char* goodName) const
{
    const GoodDef* goodDef = FindGoodOfSection(Qor::GoodType::Bundle, goodName);
    return goodDef != nullptr ? &goodDef->bundle : nullptr;
}

const GoodChest* GoodLibrary::FindChest(const char* goodName) const
{
    const GoodDef* goodDef = FindGoodOfSection(Qor::GoodType::Chest, goodName);
    return goodDef != nullptr ? &goodDef->chest : nullptr;
}

const GoodHeroGear* GoodLibrary::FindHeroGear(const char* goodName) const
{
    const GoodDef* goodDef = FindGoodOfSection(Qor::GoodType::HeroGear, goodName);
    return goodDef != nullptr ? &goodDef->heroGear : nullptr;
}

const GoodHeroSkin* GoodLibrary::FindHeroSkin(const char* goodName) const
{
    const GoodDef* goodDef = FindGoodOfSection(Qor::GoodType::HeroSkin, goodName);
    return goodDef != nullptr ? &goodDef->heroSkin : nullptr;
}

void GoodLibrary::SimulateUseGood(const char* goodName, Qor::UseGoodAction action, RandomStream& stream,
                                  DynamicVector<GoodBundleItem>& changes) const
{
    // Cleared first, so a use that grants nothing leaves the list empty instead of holding earlier
    // results.
    changes.Clear();
    const auto grant = [&changes](Qor::GoodType goodType, const char* grantedName, int32_t quantity) {
        GoodBundleItem& change = changes.PushBack();
        change.goodType = goodType;
        change.goodName = grantedName;
        change.quantity = quantity;
    };
    const auto grantProduct = [&](Qor::GoodType recipeType, Qor::GoodType productType) {
        const GoodDef* goodDef = FindGoodOfSection(recipeType, goodName);
        if (goodDef != nullptr)
            grant(productType, goodDef->recipe.productName, 1);
    };
    switch (action)
    {
    case Qor::UseGoodAction::CraftGear:
        grantProduct(Qor::GoodType::HeroGearRecipe, Qor::GoodType::HeroGear);
        break;
    case Qor::UseGoodAction::CraftSkin:
        grantProduct(Qor::GoodType::HeroSkinRecipe, Qor::GoodType::HeroSkin);
        break;
    case Qor::UseGoodAction::UnlockChest:
    {
        const GoodChest* chest = FindChest(goodName);
        if (chest == nullptr || !chest->HasContents())
            break;
        const int32_t count = chest->item.Count();
        // A single entry is taken without touching the stream, so later draws do not shift. With
        // three entries the draw is from 0 to 2, and an entry with a range of 2 to 5 is granted as
        // 2.
        const GoodChestItem& entry = chest->item[count == 1 ? 0 : stream.IntInRange(0, count - 1)];
        grant(entry.goodType, entry.goodName, entry.minQuantity);
        break;
    }
    case Qor::UseGoodAction::OpenBundle:
    {
        const GoodBundle* bundle = FindBundle(goodName);
        if (bundle == nullptr)
            break;
        for (const GoodBundleItem& entry : bundle->item)
            grant(entry.goodType, entry.goodName, entry.quantity);
        break;
    }
    default:
        break;
    }
}

const GoodDef* GoodLibrary::FindHeroGearOfEntityDef(const EntityDefId& entityDefId) const
{
    GoodText goodName;
    GetGoodName(Qor::GoodType::HeroGear, entityDefId.GetName(), goodName);
    // GetGoodName leaves the name empty when the definition does not map to gear, and the search
    // is then skipped. The silent lookup is used because the report below names the definition
    // instead of the good.
    const GoodDef* goodDef = goodName.IsEmpty() ? nullptr : FindGoodSilently(Qor::GoodType::HeroGear, goodName);
    if (goodDef == nullptr)
        REPORT_ERROR("Good not found { GoodType:%s , EntityDefId:%s }", ToString(Qor::GoodType::HeroGear),
                     entityDefId.GetName());
    return goodDef;
}

bool GoodLibrary::MatchesSearchText(Qor::GoodType goodType, const char* goodName, const char* text) const
{
    // Tested before the empty text, so that an empty search does not match a good without a name
    // or type.
    if (IsStringEmpty(goodName) || goodType == Qor::GoodType::Invalid)
        return false;
    if (IsStringEmpty(text))
        return true;
    const GoodText lowerText = LowerCased(text);
    const GoodDef* goodDef = FindGoodSilently(goodType, goodName);
    if (goodDef != nullptr && StringFind(LowerCased(goodDef->uiName.GetText()), lowerText) != nullptr)
        return true;
    // A good missing from the library can still match through the text of its type.
    const char* typeName = g_worldConst != nullptr ? g_worldConst->userInterface.GetGoodTypeText(goodType) : "";
    return StringFind(LowerCased(typeName), lowerText) != nullptr;
}

// For HeroGear, "Item-HeroGear-Boots" loses the 13 characters of its entity prefix and gains
// "HeroGear", giving "HeroGear-Boots". goodName is cleared first, so each early return leaves it
// empty.
void GoodLibrary::GetGoodName(Qor::GoodType goodType, const char* entityName, GoodText& goodName)
{
    goodName.Clear();
    if (IsStringEmpty(entityName))
        return;
    const GoodContentNaming* naming = FindContentNaming(goodType);
    if (!ASSERT_AS(naming != nullptr, "entityNamePrefix != NULL && goodNamePrefix != NULL"))
        return;
    if (!ASSERT_AS(StartsWith(entityName, naming->entityNamePrefix),
                   "StringFind(entityName, entityNamePrefix) == entityName"))
        return;
    goodName.Format("%s%s", naming->goodNamePrefix, entityName + GetStringLength(naming->entityNamePrefix));
}

EntityDefId GoodLibrary::MakeGoodDefId(const char* goodName, Qor::GoodType goodType)
{
    const GoodContentNaming* naming = FindContentNaming(goodType);
    if (!ASSERT_AS(naming != nullptr, "false") || IsStringEmpty(goodName))
        return EntityDefId();
    // The exact inverse of GetGoodName, so that every good name it makes finds its definition again.
    if (!ASSERT_AS(StartsWith(goodName, naming->goodNamePrefix), "StringFind(goodName, goodNamePrefix) == goodName"))
        return EntityDefId();
    const char* rest = goodName + GetStringLength(naming->goodNamePrefix);
    // The name can grow on the way: a HeroGear good name of 20 characters makes a definition name
    // of 25, as "Item-HeroGear" is 5 longer than "HeroGear".
    if (GetStringLength(naming->entityNamePrefix) + GetStringLength(rest) > EntityDefId::kMaxNameLength)
    {
        // Cut to the length of an id, the name could be that of another definition.
        REPORT_ERROR("GoodName is too long for an EntityDefId. GoodType=%s , GoodName=%s", ToString(goodType),
                     goodName);
        return EntityDefId();
    }
    EntityDefId id;
    id.SetName(EntityDefId::Name("%s%s", naming->entityNamePrefix, rest));
    return id;
}

// Asks without asserting, unlike MakeGoodDefId. The prefix does not tell the types apart on its
// own: "HeroSkin-Red" also passes for Hero, and GetGoodProxyEntity settles the kind by the entity.
bool GoodLibrary::IsGoodNameOfType(const char* goodName, Qor::GoodType goodType)
{
    const GoodContentNaming* naming = FindContentNaming(goodType);
    return naming != nullptr && !IsStringEmpty(goodName) && StartsWith(goodName, naming->goodNamePrefix);
}

Entity* GoodLibrary::GetGoodProxyEntity(const char* goodName, Qor::GoodType goodType)
{
    const EntityDefId id = MakeGoodDefId(goodName, goodType);
    if (id.IsEmpty())
        return nullptr;
    Entity* proxy = id.GetProxyEntity();
    if (proxy == nullptr)
        return nullptr;
    // The table entry cannot be null here, since MakeGoodDefId returns an empty id for a type that
    // has none.
    if (!FindContentNaming(goodType)->isOfKind(*proxy))
    {
        REPORT_ERROR("GoodType has a mismatched EntityType. GoodType=%s , GoodName=%s", ToString(goodType), goodName);
        return nullptr;
    }
    return proxy;
}

EntityDefId GoodLibrary::GetGoodEntityDefId(const char* goodName, Qor::GoodType goodType)
{
    const Entity* proxy = GetGoodProxyEntity(goodName, goodType);
    if (proxy == nullptr)
        return EntityDefId();
    // Taken from the proxy's own definition, so only a name whose entity passed the kind test
    // yields an id.
    EntityDefId id = proxy->Def()->entityDefId;
    id.ResolvedIndex(true);
    return id;
}

void GoodLibrary::GetGoodNameOfEntity(Qor::GoodType goodType, const Entity& entity, GoodText& goodName)
{
    goodName.Clear();
    const GoodContentNaming* naming = FindContentNaming(goodType);
    if (!ASSERT_AS(naming != nullptr, "entityNamePrefix != NULL && goodNamePrefix != NULL"))
        return;
    // Must come before the name is built: a unit named "Hero-Red" would pass the prefix test for
    // HeroSkin and come out as "HeroSkin-Red".
    if (!naming->isOfKind(entity))
    {
        REPORT_ERROR("GoodType has a mismatched EntityType. GoodType=%s , GoodName=%s", ToString(goodType),
                     entity.ToString().GetBuffer());
        return;
    }
    GetGoodName(goodType, entity.Def()->entityDefId.GetName(), goodName);
}
