// One placement of a prop on a map: where it stands on the ground, how it is turned and scaled,
// when it shows and whether the water pass draws it. The map stores the placement with the uid of
// its prop definition; the owner binds that uid to one of its entries (propIndex) while reading.
// Caching turns the placement into what drawing needs: its world transform, the ground's normal
// under it and its bounds.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Box.h"
#include "Core/Math/Circle.h"
#include "Core/Math/Matrix33.h"
#include "Core/Math/Matrix44.h"
#include "Core/Math/Vector2.h"
#include "Core/Math/Vector3.h"
#include "Core/Reflect/ReflectionAdaptor.h"
#include "Core/String/FixedString.h"

#include <cstdint>

class TerrainProps;

class PropInstance final : public Archivable, public ReflectionAdaptor
{
public:
    static constexpr const char* kReflectionGroup = "PropInstance";

    // "propDefUid" (bound to the owner's entry of that uid), "meshName" (passed over), "position",
    // "rotation", "scale", "yOffset", "visibleDuringDay", "visibleDuringNight", "renderWithWater"
    // and, only with "renderWithWater", "waterHeight". The owner must be set.
    void Read(Archive& archive) override;
    // The same keys; "meshName" is the entry's render mesh name, else its physics mesh name, else
    // its decal mesh name. An entry without a definition is reported ("propDef != NULL") and
    // writes an empty name.
    void Write(Archive& archive) override;
    // The placement's fields in the group "PropInstance".
    void AddValues(ReflectionValueList& list) override;

    // Whether every number the world transform and the water height are made of is finite. A
    // placement from damaged data that is not is never filed nor drawn.
    bool IsPlacementFinite() const;

    // The owner that holds it and the index of its entry there, -1 while unbound.
    TerrainProps* owner = nullptr;
    int32_t propIndex = -1;
    // x and z on the ground.
    Vector2 position;
    Matrix33 rotation;
    float scale = 1.0f;
    // Above the ground under position.
    float yOffset = 0.0f;
    bool visibleDuringDay = true;
    bool visibleDuringNight = true;
    // Drawn by the water pass with the water shader, its surface at waterHeight.
    bool renderWithWater = false;
    float waterHeight = -1.0f;

    // Cached by the owner's CacheInstances.
    Matrix44 worldTransform;
    Vector3 terrainNormal;
    Box worldBox;
    Circle boundingSphere;
    float lowestY = 0.0f;
    float highestY = 0.0f;
    // The renderer's bucket build that last took it (TerrainPropRenderer), -1 for none.
    int32_t bucketStamp = -1;

private:
    template <typename Io>
    void Visit(Io& io);
    // The name of the mesh the definition shows (its render mesh, else its physics or decal mesh);
    // empty, and reported, without a definition.
    FixedString<256> ShownMeshName() const;
};
