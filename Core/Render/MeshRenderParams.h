// What a mesh pass clips against and, when the view shows water, which water it shows: the water
// description the scene renderer hands the water pass, which gives it back unchanged to the
// scene passes that clip by it. The default value is "no clip".
#pragma once

class Texture;
class WaterDef;

struct MeshRenderParams
{
    // Set when the pass clips at clipHeight, i.e. the view shows water.
    bool hasWater = false;
    // The placement that carries the water; opaque here, only its owner reads it. Null without
    // water.
    const void* referencePlacement = nullptr;
    // World y of the water plane; -1 without water.
    float clipHeight = -1.0f;
    // The map's water definition and its two textures (not owned); null when no water definition
    // is bound.
    const WaterDef* waterDef = nullptr;
    Texture* waterHeightMapTexture = nullptr;
    Texture* waterNormalMapTexture = nullptr;
};
