/*
 * Reads a challenge result in three steps: the hero's kit and scores, then the units, then the
 * items. The unit and item records are built here element by element, each from its own JSON
 * object, and added in the order of the arrays.
 */
#include "Game/Qor/RestModels/QorRestLastHitChallengeReport.h"

#include "Game/Qor/QorRestJsonObject.h"

void QorRestLastHitChallengeReport::ReadJson(const QorRestJsonObject& json)
{
    heroName.Clear();
    heroName.Append(json.GetOptionalString("HeroName"));
    glyphNames = json.GetStringArray("GlyphNames");
    attributePoints = json.GetIntArray("AttributePoints");
    gearNames = json.GetStringArray("GearNames");
    highestStreak = json.GetOptionalInt("HighestStreak", 0);
    averageStreak = json.GetOptionalFloat("AverageStreak", 0.0f);
    // The five point sources are stored apart as sent; no total is formed or checked here.
    pointsFromUnitKills = json.GetOptionalInt("PointsFromUnitKills", 0);
    pointsFromMultiKillBonus = json.GetOptionalInt("PointsFromMultiKillBonus", 0);
    pointsFromBasicAttackChainBonus = json.GetOptionalInt("PointsFromBasicAttackChainBonus", 0);
    pointsFromFirstBloodBonus = json.GetOptionalInt("PointsFromFirstBloodBonus", 0);
    pointsFromKillUnderTowerBonus = json.GetOptionalInt("PointsFromKillUnderTowerBonus", 0);
    unitInfos.Clear();
    const int32_t unitCount = json.GetArrayCount("UnitInfos");
    for (int32_t i = 0; i < unitCount; ++i)
    {
        const QorRestJsonObject element(json.GetArrayElement("UnitInfos", i));
        // Declared inside the loop so that each name starts empty: with one record shared by all
        // elements, Append would turn the names A and B into A and AB.
        Qor::UnitInfo unit;
        unit.name.Append(element.GetOptionalString("Name"));
        unit.killCount = element.GetOptionalInt("KillCount", 0);
        unit.spawnCount = element.GetOptionalInt("SpawnCount", 0);
        unit.pointsGained = element.GetOptionalInt("PointsGained", 0);
        // Each element adds a record, even one with no known keys, whose counts are then 0.
        unitInfos.PushBack(unit);
    }
    itemInfos.Clear();
    const int32_t itemCount = json.GetArrayCount("ItemInfos");
    for (int32_t i = 0; i < itemCount; ++i)
    {
        const QorRestJsonObject element(json.GetArrayElement("ItemInfos", i));
        // A new record per element, for the same reason as with the units.
        Qor::ItemInfo item;
        item.name.Append(element.GetOptionalString("Name"));
        item.quantity = element.GetOptionalInt("Quantity", 0);
        itemInfos.PushBack(item);
    }
}
