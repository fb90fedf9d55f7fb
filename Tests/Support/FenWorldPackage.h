// A small world package "Fen" for world tests, written into a test's data folder beside the
// shipped entity definitions: 2 x 2 tiles offering the game mode "Fen_Open" (script None).
// Its corner heights, row by row from z = 0:
//   1 2 3
//   3 4 5
//   5 6 10
#pragma once

#include "Support/HeightGridBytes.h"
#include "Support/ReadWholeFile.h"
#include "Support/ScopedDataFolder.h"
#include "Support/TestPaths.h"

#include <fstream>
#include <sstream>
#include <string>

// The package's own items (not the entity definitions), each through write(relativePath, bytes).
template <typename Write>
void WriteFenWorldItems(Write write)
{
    write("World/_WorldManifest.worldManifest",
          "TXT\r\nversionNumber 0\r\nmanifestItemCount 1\r\nmanifestItem \"Fen\"\r\n");
    write("World/Fen/worldMetaData.worldMetaData",
          "TXT\r\nversionNumber 0\r\ndisplayName \"\"\r\ndescription \"\"\r\nsmallIcon \"\"\r\n"
          "largeIcon \"\"\r\nteams 0\r\nskirtWidth 0\r\ncameraSkirtBottomLeft 0, 0\r\n"
          "cameraSkirtTopRight 0, 0\r\nguideTextureName \"\"\r\ndefaultGroundMaterial \"Dirt\"\r\n"
          "gameModeCount 1\r\ngameMode\r\n\tid \"Fen_Open\"\r\n\tdisplayName \"\"\r\n"
          "\tplayerSlotConfiguration \"TwoTeams_OnePlayer\"\r\n\tscriptType \"None\"\r\n"
          "\taiDifficulty \"Hard\"\r\n");
    write("World/Fen/terrainSurface.terrainSurface", "TXT\r\nversionNumber 0\r\ntileCounts 2, 2\r\nminCameraY 4\r\n");
    write("World/Fen/terrainHeightGrid.terrainHeightGrid",
          HeightGridBytes({100, 200, 300, 300, 400, 500, 500, 600, 1000}));
}

inline void WriteFenWorldPackage(ScopedDataFolder& data)
{
    for (const char* item :
         {"Entity/_EntityManifest.entityManifest", "Entity/Players.entity", "Entity/Abilities.entity",
          "Entity/Buffs.entity", "Entity/Units.entity", "Entity/Skins.entity", "Entity/Items.entity",
          "Entity/Addons.entity", "Entity/Glyphs.entity", "Entity/ShopItems.entity"})
        data.Write(item, ReadWholeFile(std::string(TestPaths::DataDir()) + "/" + item));
    WriteFenWorldItems([&data](const std::string& path, const std::string& bytes) { data.Write(path, bytes); });
}
