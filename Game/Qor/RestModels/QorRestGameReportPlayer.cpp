/*
 * Reads one player of a game report, whose lists come in two layouts. Attribute points and gear
 * names are arrays of plain values, while items and glyphs are arrays of objects of which only the
 * Name is kept. All four lists get one entry per element, so positions match the JSON.
 */
#include "Game/Qor/RestModels/QorRestGameReportPlayer.h"

#include "Game/Qor/QorRestJsonObject.h"

#include <rapidjson/document.h>

namespace
{
// Replaces the list by the Name of each object in the array. The entry is added before its text is
// read, so an element without a name still takes its place.
void ReadNames(const QorRestJsonObject& json, const char* name, DynamicVector<DynamicString>& names)
{
    names.Clear();
    const int32_t count = json.GetArrayCount(name);
    for (int32_t i = 0; i < count; ++i)
    {
        DynamicString& entry = names.PushBack();
        entry.Clear();
        entry.Append(QorRestJsonObject(json.GetArrayElement(name, i)).GetOptionalString("Name"));
    }
}
} // namespace

void QorRestGameReportPlayer::ReadJson(const QorRestJsonObject& json)
{
    accountId = json.GetOptionalInt64("AccountId");
    playerName.Clear();
    playerName.Append(json.GetOptionalString("PlayerName"));
    // The fallback of -1 keeps a level that was not sent apart from a level of 0.
    playerLevel = json.GetOptionalInt("PlayerLevel", kUnknownPlayerLevel);
    team = json.GetOptionalInt("Team", 0);
    heroName.Clear();
    heroName.Append(json.GetOptionalString("HeroName"));
    skinName.Clear();
    skinName.Append(json.GetOptionalString("SkinName"));
    attributePoints.Clear();
    gearNames.Clear();
    const int32_t pointCount = json.GetArrayCount("AttributePoints");
    for (int32_t i = 0; i < pointCount; ++i)
    {
        const rapidjson::Value& point = json.GetArrayElement("AttributePoints", i);
        // The type is tested first because rapidjson's GetInt requires an int. The elements 5,
        // "x", 7 give 5, 0, 7; a fraction such as 2.5 also gives 0.
        attributePoints.PushBack(point.IsInt() ? point.GetInt() : 0);
    }
    const int32_t gearCount = json.GetArrayCount("GearNames");
    for (int32_t i = 0; i < gearCount; ++i)
    {
        const rapidjson::Value& gear = json.GetArrayElement("GearNames", i);
        DynamicString& entry = gearNames.PushBack();
        entry.Clear();
        entry.Append(gear.IsString() ? gear.GetString() : "");
    }
    isAi = json.GetOptionalBool("IsAi");
    disconnectCount = json.GetInt("DisconnectCount");
    joinedAnotherMatchedGame = json.GetOptionalBool("JoinedAnotherMatchedGame");
    ReadNames(json, "Items", itemNames);
    ReadNames(json, "Glyphs", glyphNames);
    // Reset before the test below, so that a reused object without a reward does not keep the
    // former one; the name is also appended to later.
    rewardGoodType = 0;
    rewardGoodName.Clear();
    rewardQuantity = 0;
    if (json.HasObject("Reward"))
    {
        const QorRestJsonObject reward(json.GetMember("Reward"));
        rewardGoodType = reward.GetOptionalInt("GoodType", 0);
        rewardGoodName.Append(reward.GetOptionalString("GoodName"));
        rewardQuantity = reward.GetOptionalInt("Quantity", 0);
    }
}
