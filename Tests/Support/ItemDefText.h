// Item definitions as the text of an ".entity" file, for tests that load items of their own
// beside the shipped ones: each ItemDefText is one entity with the keys of its item type, and
// EntityFileText joins them into a file.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

// Turns plain fields into the tab-indented key lines of an entity definition. The defaults
// describe a one-level "Inventory" item, so a test sets just what it cares about. Text picks the
// keys by itemType, and a field whose key the type does not get has no effect: a price set on a
// "QuestReward" never reaches the text. EntityFileText calls Text for each item and puts the file
// header with the entity count in front. Both only read the fields, so the same object can be
// written again after a change.
struct ItemDefText
{
    std::string name;
    std::string itemType = "Inventory";
    int levelCount = 1;
    std::string itemLevelSource = "DefaultItemLevel";
    float price = 0.0f;
    float refundPercentage = 0.5f;
    std::string gainType = "Purchase";
    bool isConsumable = false;
    // Written only when isConsumable is set, and the same holds for stacksPerPurchase.
    bool isStackable = false;
    int stacksPerPurchase = 1;
    int maxOwnedCount = -1;
    float questRewardLifetime = 0.0f;
    std::vector<std::string> prerequisites;
    std::vector<std::string> futureItems;
    std::vector<std::string> exclusivityTypes;
    // Written only for the item type "Glyph".
    std::string glyphType;
    // Whole lines of the "dropOff" object, indented by one tab below it; empty: not droppable.
    std::vector<std::string> dropOffLines;
    // Modifier type and its value at every level.
    std::vector<std::pair<std::string, float>> modifiers;
    // Shared by all modifiers of the item; there is no transform type per modifier.
    std::string transformType = "Fixed";
    std::string tier = "Common";
    // The shop's sort traits: a trait and its own value (sort type OverrideValue).
    std::vector<std::pair<std::string, float>> shopSortTraits;

    // Gathers the lines in file order without line ends, then joins them, ending each with a
    // carriage return and line feed. Floats pass through std::to_string and so carry six decimals:
    // a price of 300 becomes "300.000000".
    std::string Text() const
    {
        std::vector<std::string> l;
        l.push_back("entityName \"" + name + "\"");
        l.push_back("entityType \"Item\"");
        l.push_back("iItemDef");
        l.push_back("\tlevelCount " + std::to_string(levelCount));
        l.push_back("\titemLevelSource \"" + itemLevelSource + "\"");
        l.push_back("\tdefaultItemLevel 0");
        l.push_back("\ticon \"\"");
        // Lines per level stop at five while levelCount is written as given: a count of 7 still
        // gives five overlays, and five values per modifier below.
        for (int i = 0; i < levelCount && i < 5; ++i)
            l.push_back("\tlevelOverlays \"\"");
        l.push_back("\tname \"" + name + "_Name\"");
        l.push_back("\tdescription \"\"");
        l.push_back("\tlore \"\"");
        l.push_back("\titemType \"" + itemType + "\"");
        // The branches decide which keys stand between itemType and the modifiers. "Familiar"
        // matches none of them and adds nothing here.
        if (itemType == "MetaGameGear")
        {
            l.insert(l.end(), {"\tgearFilterTraitCount 0", "\tgearSearchTraitCount 0", "\tgearAbilityModifierCount 0"});
        }
        else if (itemType == "QuestReward")
        {
            l.push_back("\tquestRewardLifetime " + std::to_string(questRewardLifetime));
            l.push_back(std::string("\tisConsumable ") + (isConsumable ? "true" : "false"));
            l.push_back("\tmaxOwnedCount " + std::to_string(maxOwnedCount));
        }
        else if (itemType != "Familiar")
        {
            // Every type name not handled above arrives here, "Inventory" and "Quest" alike;
            // "Glyph" then takes its own short set of keys instead of the price and shop keys.
            l.push_back("\tmaxOwnedCount " + std::to_string(maxOwnedCount));
            Ids(l, "itemPrerequisites", prerequisites);
            Ids(l, "futureItems", futureItems);
            if (itemType == "Glyph")
            {
                l.insert(l.end(),
                         {"\tglyphPointCost 1", "\tglyphType \"" + glyphType + "\"", "\tglyphUpgradeDescription \"\""});
            }
            else
            {
                l.push_back("\tprice " + std::to_string(price));
                l.push_back("\trefundPercentage " + std::to_string(refundPercentage));
                l.push_back("\tgainType \"" + gainType + "\"");
                if (gainType == "UpgradeTransformation")
                    l.insert(l.end(),
                             {"\tgainTypeUpgradeTransformationLabel \"\"", "\tgainTypeUpgradeTransformationValue 0"});
                l.push_back(std::string("\tisConsumable ") + (isConsumable ? "true" : "false"));
                if (isConsumable)
                {
                    l.push_back("\tcanUseInShopPurchase false");
                    l.push_back(std::string("\tisStackable ") + (isStackable ? "true" : "false"));
                    l.push_back("\tstacksPerPurchase " + std::to_string(stacksPerPurchase));
                }
                l.push_back("\ttier \"" + tier + "\"");
                // The count comes from the list itself, so it matches the lines that follow; an
                // empty list gives a count of 0 and no lines.
                l.push_back("\texclusivityTypeCount " + std::to_string(exclusivityTypes.size()));
                for (const std::string& type : exclusivityTypes)
                    l.push_back("\texclusivityType \"" + type + "\"");
                l.push_back("\titemSearchTraitCount 0");
                l.push_back("\titemShopSortTraitCount " + std::to_string(shopSortTraits.size()));
                for (const auto& [trait, value] : shopSortTraits)
                    l.insert(l.end(), {"\titemShopSortTrait", "\t\titemTrait \"" + trait + "\"",
                                       "\t\tsortType \"OverrideValue\"", "\t\toverrideValue " + std::to_string(value)});
            }
        }
        l.push_back("\titemModifierCount " + std::to_string(modifiers.size()));
        for (const auto& [type, value] : modifiers)
        {
            l.insert(l.end(), {"\titemModifier", "\t\tmodifierType \"" + type + "\"", "\t\tmodifierValue",
                               "\t\t\ttransformType \"" + transformType + "\""});
            // The one value is repeated for each level: a modifier of 7 on a three-level item
            // gives three lines "values 7.000000".
            for (int i = 0; i < levelCount && i < 5; ++i)
                l.push_back("\t\t\tvalues " + std::to_string(value));
            l.insert(l.end(), {"\t\t\tratioCount 0", "\t\tinfoCardFormat", "\t\t\tvalueFormat \"\"",
                               "\t\t\tratioFormat \"\"", "\t\t\tlabel \"\""});
        }
        l.insert(l.end(), {"\tability \"\"", "\tpurchaseSound \"\"", "\tpurchaseVocal \"\"",
                           "\tshopKeeperGroupType \"\"", "\tdropOff"});
        // The dropOff object is written in either case; without lines of its own it holds this
        // single key.
        if (dropOffLines.empty())
            l.push_back("\t\tcanBeDroppedOff false");
        for (const std::string& line : dropOffLines)
            l.push_back("\t\t" + line);
        std::string text;
        for (const std::string& line : l)
            text += line + "\r\n";
        return text;
    }

private:
    // Writes a nested id list under label. An empty list still gets its label and "idCount 0", so
    // the key is present in any case.
    static void Ids(std::vector<std::string>& l, const char* label, const std::vector<std::string>& ids)
    {
        l.push_back(std::string("\t") + label);
        l.push_back("\t\tidCount " + std::to_string(ids.size()));
        for (const std::string& id : ids)
            l.push_back("\t\tid \"" + id + "\"");
    }
};

// Joins the items in the order given, with entityCount taken from the list's size; an empty list
// gives a header with a count of 0.
inline std::string EntityFileText(const std::vector<ItemDefText>& items)
{
    std::string text = "TXT\r\nversionNumber 0\r\nentityCount " + std::to_string(items.size()) + "\r\n";
    for (const ItemDefText& item : items)
        text += item.Text();
    return text;
}
