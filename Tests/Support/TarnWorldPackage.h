// A small flat world package "Tarn" for the navigation-mesh tests, written into a test's data
// folder beside the shipped entity definitions: tiles x tiles tiles at height 0 offering the game
// mode "Tarn_Open" (script None), with a skirt width, and optionally a custom blocked grid, square
// blocker polygons and placed units of the shipped definitions.
#pragma once

#include "Support/FenWorldPackage.h"
#include "Support/HeightGridBytes.h"
#include "Support/ScopedDataFolder.h"
#include "Support/TestPaths.h"

#include <cstdint>
#include <string>
#include <vector>

// Turns a small description of a map into the files of a world package. A test fills in a
// TarnWorld, and WriteTarnWorldPackage writes it through the ScopedDataFolder: first the copied
// entity files, then the manifest, metadata, terrain, polygons and placed units. A custom blocked
// grid is prepared beforehand with TarnBlockedGridText and stored in the TarnWorld as text. The
// files have to be in place before the world systems load, as TarnUnitWorld does it.
struct TarnPlacedUnit
{
    // Not owned and not null: the characters must stay valid until WriteTarnWorldPackage has read
    // them, which a string literal does.
    const char* definition;
    int32_t teamIndex;
    float x;
    float z;
};

// A square blocker polygon of side 2 x half, turned by yaw degrees and scaled, at (x, z).
struct TarnBlocker
{
    float x;
    float z;
    float yaw;
    float scale;
    float half;
};

// The defaults alone describe a bare map, so a test sets only the fields it cares about.
struct TarnWorld
{
    int32_t tiles = 24;
    float skirtWidth = 2.0f;
    // The text of the "navMeshCustomBlockedGrid" item after its header; none when empty.
    std::string blockedGrid;
    std::vector<TarnPlacedUnit> units;
    std::vector<TarnBlocker> blockers;
};

// The text of a custom blocked grid of width x height tiles in which the listed tile halves
// (x, y, state) are blocked.
struct TarnBlockedHalf
{
    // A half whose x, y or state lies outside the grid's loops matches no element and has no
    // effect; state is 0 or 1.
    int32_t x;
    int32_t y;
    int32_t state;
};

// Elements run column by column, y fastest, so tile (x, y) is element x * height + y: with height
// 3, tile (1, 2) is element 5. The result carries no file header.
inline std::string TarnBlockedGridText(int32_t width, int32_t height, const std::vector<TarnBlockedHalf>& blocked)
{
    std::string text = "width " + std::to_string(width) + "\r\nheight " + std::to_string(height) + "\r\n";
    for (int32_t x = 0; x < width; ++x)
    {
        for (int32_t y = 0; y < height; ++y)
        {
            text += "element\r\n\ttileTriangleStates 2\r\n";
            for (int32_t state = 0; state < 2; ++state)
            {
                // Matches are joined with "or", so the list may be in any order and hold
                // duplicates; an empty list leaves every half open.
                bool isBlocked = false;
                for (const TarnBlockedHalf& half : blocked)
                    isBlocked = isBlocked || (half.x == x && half.y == y && half.state == state);
                text += std::string("\ttileTriangleState\r\n\t\tblocked ") + (isBlocked ? "true" : "false") + "\r\n";
            }
        }
    }
    return text;
}

inline void WriteTarnWorldPackage(ScopedDataFolder& data, const TarnWorld& tarn)
{
    // Each file keeps its relative path, so placed units can name shipped definitions.
    for (const char* item :
         {"Entity/_EntityManifest.entityManifest", "Entity/Players.entity", "Entity/Abilities.entity",
          "Entity/Buffs.entity", "Entity/Units.entity", "Entity/Skins.entity", "Entity/Items.entity",
          "Entity/Addons.entity", "Entity/Glyphs.entity", "Entity/ShopItems.entity"})
        data.Write(item, ReadWholeFile(std::string(TestPaths::DataDir()) + "/" + item));
    data.Write("World/_WorldManifest.worldManifest",
               "TXT\r\nversionNumber 0\r\nmanifestItemCount 1\r\nmanifestItem \"Tarn\"\r\n");
    data.Write("World/Tarn/worldMetaData.worldMetaData",
               "TXT\r\nversionNumber 0\r\ndisplayName \"\"\r\ndescription \"\"\r\nsmallIcon \"\"\r\n"
               "largeIcon \"\"\r\nteams 0\r\nskirtWidth " +
                   std::to_string(tarn.skirtWidth) +
                   "\r\ncameraSkirtBottomLeft 3, 3\r\n"
                   "cameraSkirtTopRight 4, 4\r\nguideTextureName \"\"\r\ndefaultGroundMaterial \"Dirt\"\r\n"
                   "gameModeCount 1\r\ngameMode\r\n\tid \"Tarn_Open\"\r\n\tdisplayName \"\"\r\n"
                   "\tplayerSlotConfiguration \"TwoTeams_OnePlayer\"\r\n\tscriptType \"None\"\r\n"
                   "\taiDifficulty \"Hard\"\r\n");
    const std::string tiles = std::to_string(tarn.tiles);
    data.Write("World/Tarn/terrainSurface.terrainSurface",
               "TXT\r\nversionNumber 0\r\ntileCounts " + tiles + ", " + tiles + "\r\nminCameraY 4\r\n");
    // Heights belong to tile corners, one more per side than there are tiles: 24 tiles need 25 x
    // 25 = 625 zeros.
    data.Write("World/Tarn/terrainHeightGrid.terrainHeightGrid",
               HeightGridBytes(std::vector<uint16_t>(static_cast<size_t>((tarn.tiles + 1) * (tarn.tiles + 1)), 0)));
    // An empty text leaves the file out altogether instead of writing a grid without elements. The
    // header is added here, so blockedGrid must not bring its own.
    if (!tarn.blockedGrid.empty())
        data.Write("World/Tarn/navMeshCustomBlockedGrid.navMeshCustomBlockedGrid",
                   "TXT\r\nversionNumber 0\r\n" + tarn.blockedGrid);
    std::string polygons = "TXT\r\nversionNumber 0\r\nminPriorityIndex 0\r\nmaxPriorityIndex 0\r\n"
                           "NavMeshBlockerWorldPolygonInstances\r\n\tWorldPolygonInstanceCount " +
                           std::to_string(tarn.blockers.size()) + "\r\n";
    for (const TarnBlocker& blocker : tarn.blockers)
    {
        // Corners are relative to the blocker's own centre, before scale and yaw, which have their
        // own entries. A half of 2 gives (-2, -2), (2, -2), (2, 2), (-2, 2), walking round the
        // outline so that its edges do not cross.
        const std::string h = std::to_string(blocker.half);
        const std::string m = std::to_string(-blocker.half);
        polygons += "\tWorldPolygonInstance\r\n\t\tscriptName \"\"\r\n\t\tposition " + std::to_string(blocker.x) +
                    ", " + std::to_string(blocker.z) + "\r\n\t\tscale " + std::to_string(blocker.scale) +
                    "\r\n\t\tyaw " + std::to_string(blocker.yaw) +
                    "\r\n\t\tblocksLineOfSight true\r\n\t\tgroundMaterialType \"\"\r\n\t\tpriorityIndex 0\r\n"
                    "\t\tpolygon\r\n\t\t\tvertexCount 4\r\n\t\t\tvertex " +
                    m + ", " + m + "\r\n\t\t\tvertex " + h + ", " + m + "\r\n\t\t\tvertex " + h + ", " + h +
                    "\r\n\t\t\tvertex " + m + ", " + h + "\r\n";
    }
    // The remaining polygon kinds still get their section, with a count of 0.
    for (const char* kind : {"PermanentGrass", "NightGrass", "GroundMaterial"})
        polygons += std::string(kind) + "WorldPolygonInstances\r\n\tWorldPolygonInstanceCount 0\r\n";
    data.Write("World/Tarn/WorldPolygons.worldPolygons", polygons);
    std::string entities = "TXT\r\nversionNumber 0\r\nmetaEntityCount " + std::to_string(tarn.units.size()) + "\r\n";
    // Uids follow list order from 1, and the counter ends one past the last: three units take 1 to
    // 3 and nextUid is 4; with no units it is 1.
    int32_t uid = 1;
    for (const TarnPlacedUnit& unit : tarn.units)
    {
        // Only uid, definition, team and position vary. The rotation is the identity, so each unit
        // starts unturned.
        entities += "metaEntity\r\n\tuid " + std::to_string(uid++) + "\r\n\tentityDefId \"" + unit.definition +
                    "\"\r\n\teffectId \"\"\r\n\tsoundId \"\"\r\n\tcanPlayIfNotDetected false\r\n"
                    "\tboundingRadiusOverride -1.0\r\n\tteamIndex " +
                    std::to_string(unit.teamIndex) + "\r\n\tlaneIndex -1\r\n\tposition " + std::to_string(unit.x) +
                    ", " + std::to_string(unit.z) +
                    "\r\n\trotation\r\n\t\t1.0, 0.0, 0.0\r\n\t\t0.0, 1.0, 0.0\r\n\t\t0.0, 0.0, 1.0\r\n"
                    "\tyOffset 0.0\r\n\tvisibleDuringDay true\r\n\tvisibleDuringNight true\r\n"
                    "\tpointGroupName \"\"\r\n\tanchorPointName \"\"\r\n\tskinGroupName \"\"\r\n"
                    "\tunitSpawnerSkinGroupNameUsePercentage 0.0\r\n\tscriptLabel \"\"\r\n\tquestLabel \"\"\r\n"
                    "\twhiteListedGameModeIdCount 0\r\n";
    }
    entities += "nextUid " + std::to_string(uid) + "\r\n";
    data.Write("World/Tarn/WorldMetaEntities.worldMetaEntities", entities);
}
