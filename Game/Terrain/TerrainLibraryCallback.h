// Told whenever a terrain library was loaded or edited, so that the map's terrain objects bind
// their item names or uids to the library's items again.
#pragma once

class TerrainLibraryBase;

class TerrainLibraryCallback
{
public:
    virtual void OnLibraryChanged(TerrainLibraryBase& library) = 0;

protected:
    ~TerrainLibraryCallback() = default;
};
