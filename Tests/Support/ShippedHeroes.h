// The heroes the game ships, in the order a ten-seat match seats them: seats 0 to 4 play for team 0
// and 5 to 9 for team 1, so that each side has melee and ranged heroes, fighters and supports.
#pragma once

#include <vector>

inline std::vector<const char*> ShippedHeroNames()
{
    return {"Hero_Marrowind",   "Hero_Sedgeborn", "Hero_Cragmaw",  "Hero_Gloamreed", "Hero_Thistlehorn",
            "Hero_Tidewhisper", "Hero_Ashwarden", "Hero_Emberlyn", "Hero_Duskfang",  "Hero_Frostquill"};
}
