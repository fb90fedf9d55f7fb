/*
 * Moves the list of per-hero choices between memory and the user's cloud file as JSON. Load goes
 * through Parse and Save through ToJson, so both directions must use the same three keys per
 * entry. Lookups run over the list in order, and FindOrAdd builds on Find. No method here sets or
 * clears isChanged.
 */
#include "Game/Core/HeroPreferences.h"

#include "Core/Json/RapidJsonHelper.h"
#include "Core/Json/RapidJsonStringBuilder.h"
#include "Core/Json/RapidJsonStringParser.h"
#include "Core/Utility/Output.h"
#include "Game/Steam/SteamCloudText.h"

#include <cstring>

void HeroPreferences::Load()
{
    // Cleared here as well as in Parse, because an empty text never reaches Parse and would leave
    // the old list standing.
    heroInfos.Clear();
    DynamicString text;
    ReadSteamCloudText(kFileName, text);
    if (!text.IsEmpty())
        Parse(text);
}

void HeroPreferences::Save()
{
    WriteSteamCloudText(kFileName, ToJson());
}

void HeroPreferences::Parse(const char* text)
{
    heroInfos.Clear();
    RapidJsonStringParser parser("HeroPreferences");
    RapidJsonParsedValue root = parser.Parse(text);
    RapidJsonParsedValue array(parser);
    parser.GetArray(root, "heroInfos", array);
    for (rapidjson::Value& element : array.value.GetArray())
    {
        // The entry is appended before the type check, so an element that is not an object still
        // leaves one with an empty name and kit 0.
        HeroInfo& info = heroInfos.PushBack();
        info = HeroInfo();
        if (!element.IsObject())
        {
            RapidJsonHelper::LogError(parser.Context(), "array element is not an Object");
            continue;
        }
        RapidJsonParsedValue entry(parser);
        // RapidJSON assignment moves: element is null after this line, which is why the loop takes
        // it by non-const reference.
        entry.value = element;
        info.heroName = parser.GetString(entry, "heroName");
        info.skinName = parser.GetString(entry, "skinName");
        info.heroKitIndex = parser.GetInt(entry, "heroKitIndex");
    }
}

DynamicString HeroPreferences::ToJson()
{
    RapidJsonStringBuilder builder;
    rapidjson::Value array(rapidjson::kArrayType);
    for (const HeroInfo& info : heroInfos)
    {
        rapidjson::Value entry(rapidjson::kObjectType);
        RapidJsonHelper::AddString(entry, builder.GetAllocator(), "heroName", info.heroName);
        RapidJsonHelper::AddString(entry, builder.GetAllocator(), "skinName", info.skinName);
        RapidJsonHelper::AddInt(entry, builder.GetAllocator(), "heroKitIndex", info.heroKitIndex);
        array.PushBack(entry, builder.GetAllocator());
    }
    builder.AddValue("heroInfos", array);
    builder.Finalize();
    DynamicString text;
    // Copied out, since the builder and its text end with this call.
    text.Append(builder.GetString());
    return text;
}

HeroInfo* HeroPreferences::Find(const char* heroName)
{
    for (HeroInfo& info : heroInfos)
    {
        if (std::strcmp(info.heroName, heroName) == 0)
            return &info;
    }
    return nullptr;
}

HeroInfo& HeroPreferences::FindOrAdd(const char* heroName)
{
    if (HeroInfo* info = Find(heroName))
        return *info;
    HeroInfo& info = heroInfos.PushBack();
    info = HeroInfo();
    info.heroName = heroName;
    return info;
}
