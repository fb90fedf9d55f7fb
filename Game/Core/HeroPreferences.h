// Per hero, the skin and the hero kit the player last chose, so that hero selection can offer them
// again. Kept in the user's cloud as the JSON file "hero_preferences.json", which is outside input:
// a missing, empty or broken file leaves an empty list, and a broken entry is logged and read with
// empty or zero fields. The game object loads it at start-up and saves it at exit when changed.
#pragma once

#include "Core/String/DynamicString.h"
#include "Core/String/FixedString.h"
#include "Core/Type/DynamicVector.h"

#include <cstdint>

struct HeroInfo
{
    FixedString<256> heroName;
    // Empty for none.
    FixedString<256> skinName;
    int32_t heroKitIndex = 0;
};

class HeroPreferences
{
public:
    static constexpr const char* kFileName = "hero_preferences.json";

    HeroPreferences() = default;
    HeroPreferences(const HeroPreferences&) = delete;
    HeroPreferences& operator=(const HeroPreferences&) = delete;

    // Empties the list, then reads the cloud file.
    void Load();
    // Writes the whole list to the cloud file; isChanged stays as it is.
    void Save();
    // The list from a JSON text, emptied first; and the JSON text of the list.
    void Parse(const char* text);
    DynamicString ToJson();

    // The first entry of the name (case-sensitive), or null.
    HeroInfo* Find(const char* heroName);
    // The first entry of the name, or a new one appended with no skin and kit 0.
    HeroInfo& FindOrAdd(const char* heroName);

    // In insertion order; one entry per hero in normal use, though a file may hold more.
    DynamicVector<HeroInfo> heroInfos;
    // Set by whoever changes an entry.
    bool isChanged = false;
};
