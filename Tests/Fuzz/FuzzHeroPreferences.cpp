/*
 * Parses the input into a list, saves it, parses that text into a second list, and compares the
 * two both by entry and by saved text.
 */
#include "Fuzz/FuzzHeroPreferences.h"

#include "Fuzz/FuzzCheck.h"
#include "Game/Core/HeroPreferences.h"

#include <cstring>
#include <string>

namespace
{
// Order counts: the same entries in another sequence are unequal. The counts are compared first so
// that one index is valid in both lists.
bool HaveSameEntries(const HeroPreferences& a, const HeroPreferences& b)
{
    if (a.heroInfos.Count() != b.heroInfos.Count())
        return false;
    for (int32_t i = 0; i < a.heroInfos.Count(); ++i)
    {
        const HeroInfo& x = a.heroInfos[i];
        const HeroInfo& y = b.heroInfos[i];
        if (std::strcmp(x.heroName, y.heroName) != 0 || std::strcmp(x.skinName, y.skinName) != 0 ||
            x.heroKitIndex != y.heroKitIndex)
            return false;
    }
    return true;
}
}

void FuzzHeroPreferences(const uint8_t* data, size_t size)
{
    FuzzOutputScope output;
    // The copy ends the bytes with a terminator, and a zero byte inside the input ends the parsed
    // text early.
    const std::string text(reinterpret_cast<const char*>(data), size);
    HeroPreferences loaded;
    loaded.Parse(text.c_str());
    for (const HeroInfo& info : loaded.heroInfos)
        FUZZ_CHECK(info.heroName.Length() < 256 && info.skinName.Length() < 256);

    const DynamicString saved = loaded.ToJson();
    HeroPreferences reloaded;
    reloaded.Parse(saved);
    FUZZ_CHECK(HaveSameEntries(loaded, reloaded));
    FUZZ_CHECK(std::strcmp(reloaded.ToJson(), saved) == 0);
}
