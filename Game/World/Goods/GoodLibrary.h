// The "goods" section of the world constants: every good of the online service that the game
// describes, in search order, and the naming rule between the goods of game content (heroes,
// skins, gear) and the entity definitions of that content:
//     Hero      "Hero..."      <-> "Hero..."           a unit
//     HeroSkin  "HeroSkin..."  <-> "Hero..."           a skin
//     HeroGear  "HeroGear..."  <-> "Item-HeroGear..."  an item
// A good name is the good prefix followed by what follows the entity prefix in the definition's
// name, and back. Good names come from the online service: one that would make a definition name
// longer than a definition id holds resolves to nothing rather than to the cut name of another.
//
// Failed lookups report and answer null or an empty value; callers treat that as no good.
#pragma once

#include "Core/Type/DynamicVector.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/ServiceRecords/QorEnums.h"
#include "Game/World/Goods/GoodDef.h"
#include "Game/World/Goods/GoodText.h"
#include "Game/World/WorldConstData.h"

class Entity;
class RandomStream;

class GoodLibrary : public WorldConstData
{
public:
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    void Reset() override;

    // The first good in list order of that name (exact) and type, of any type for Invalid;
    // "Good not found { GoodType:%s , GoodName:%s }" and null when there is none.
    const GoodDef* FindGood(Qor::GoodType goodType, const char* goodName) const;
    // Never reports.
    bool HasHeroSkin(const char* goodName) const;
    // The current-language text of the good's uiName; empty when there is no such good.
    const char* GetGoodUiName(const char* goodName) const;
    // The section of the good of that type; a missing good asserts "goodDef != NULL".
    const GoodBundle* FindBundle(const char* goodName) const;
    const GoodChest* FindChest(const char* goodName) const;
    const GoodHeroGear* FindHeroGear(const char* goodName) const;
    const GoodHeroSkin* FindHeroSkin(const char* goodName) const;
    // The gear good whose name the definition's name maps to; "Good not found { GoodType:%s ,
    // EntityDefId:%s }" and null when there is none.
    const GoodDef* FindHeroGearOfEntityDef(const EntityDefId& entityDefId) const;
    // Whether the good matches a search of the front end: the lower-cased text occurs in the
    // lower-cased display name of the good or of its type. An empty text matches every good; a
    // good without a name or type matches nothing.
    bool MatchesSearchText(Qor::GoodType goodType, const char* goodName, const char* text) const;

    // What using the good would grant, as the service would answer it, for working without the
    // service: changes holds one entry (good type, name, quantity) per good granted, in order.
    // CraftGear and CraftSkin grant one of the HeroGearRecipe's or HeroSkinRecipe's product;
    // UnlockChest one of the chest's entries, drawn from stream only when it has two or more, in
    // the lower bound of its quantity range; OpenBundle every entry of the bundle in order;
    // ActivateBoost and CreateLoreBook nothing. A missing recipe, chest or bundle asserts
    // "goodDef != NULL" and grants nothing. The used good itself is never taken away.
    void SimulateUseGood(const char* goodName, Qor::UseGoodAction action, RandomStream& stream,
                         DynamicVector<GoodBundleItem>& changes) const;

    // The good name of the definition named entityName; empty for an empty name, a name without
    // the type's entity prefix (asserted) or a type without content (asserted).
    static void GetGoodName(Qor::GoodType goodType, const char* entityName, GoodText& goodName);
    // The proxy entity of the definition the good names, when it is of the type's kind; null
    // otherwise, with a report.
    static Entity* GetGoodProxyEntity(const char* goodName, Qor::GoodType goodType);
    // The id of that definition, resolved; empty when there is none.
    static EntityDefId GetGoodEntityDefId(const char* goodName, Qor::GoodType goodType);
    // True when the name has the good name prefix of a type with content: what a name from the
    // online service must be before the lookups above, which assert it.
    static bool IsGoodNameOfType(const char* goodName, Qor::GoodType goodType);
    // The good name of the entity's definition when the entity is of the type's kind; otherwise
    // "GoodType has a mismatched EntityType. GoodType=%s , GoodName=%s" and an empty name.
    static void GetGoodNameOfEntity(Qor::GoodType goodType, const Entity& entity, GoodText& goodName);

    // The same lookup without the report, for callers to whom an unknown good is no fault.
    const GoodDef* FindGoodSilently(Qor::GoodType goodType, const char* goodName) const;

    DynamicVector<GoodDef> good;

private:
    // The good of that type, asserting "goodDef != NULL" when there is none.
    const GoodDef* FindGoodOfSection(Qor::GoodType goodType, const char* goodName) const;
    // The definition id the good names, when the name fits one; else empty, reported.
    static EntityDefId MakeGoodDefId(const char* goodName, Qor::GoodType goodType);

    template <typename Io>
    void Visit(Io& io);
};
