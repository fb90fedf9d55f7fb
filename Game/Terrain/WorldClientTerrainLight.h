// The client's terrain lighting, as the day-and-night cycle drives it: the lights of the terrain's
// light library by name, and the light the terrain is lit with.
#pragma once

class WorldClientTerrainLight
{
public:
    // Whether the light library holds a light of this name.
    virtual bool HasLight(const char* lightName) const = 0;
    // Lights the terrain with the light blend of the way from the first light to the second.
    virtual void ApplyLight(const char* fromLightName, const char* toLightName, float blend) = 0;

protected:
    ~WorldClientTerrainLight() = default;
};
