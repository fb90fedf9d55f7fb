// The looks of a client world's map, which only a client reads and draws: its water, light, sky,
// props, ground materials and decals, and the ground's renderer.
#pragma once

#include <cstdint>

struct Size;
class WorldPackage;

class WorldClientMapLooks
{
public:
    // With the package's load, after the world's own items: the water, the light, sky, props,
    // materials and decals of the package, then the renderer's patches and splat texture.
    // tileCounts are the map's.
    virtual void LoadMapLooks(const WorldPackage& package, const Size& tileCounts) = 0;
    // The looks' share of the world's preload step (0 to 5): their textures and meshes.
    virtual void PreLoadMapLooks(int32_t step) = 0;

protected:
    ~WorldClientMapLooks() = default;
};
