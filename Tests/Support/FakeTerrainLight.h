// A terrain's lighting whose library holds the light names a test lists, and which records the
// light blends it is given, in order.
#pragma once

#include "Game/Terrain/WorldClientTerrainLight.h"

#include <algorithm>
#include <string>
#include <vector>

class FakeTerrainLight : public WorldClientTerrainLight
{
public:
    struct AppliedLight
    {
        std::string from;
        std::string to;
        float blend;
    };

    bool HasLight(const char* lightName) const override
    {
        return std::find(lightNames.begin(), lightNames.end(), lightName) != lightNames.end();
    }
    void ApplyLight(const char* fromLightName, const char* toLightName, float blend) override
    {
        appliedLights.push_back({fromLightName, toLightName, blend});
    }

    std::vector<std::string> lightNames;
    std::vector<AppliedLight> appliedLights;
};
