// Two entity definitions, "Player" at index 0 and "TeamRed" at index 1, written into a test's data
// folder and loaded as the program's loader loads them, for tests that need ids naming something.
#pragma once

#include "Support/OutputCapture.h"
#include "Support/ScopedDataFolder.h"
#include "Support/ScopedEntitySystems.h"

inline void LoadPlayerAndTeamDefs(ScopedDataFolder& folder, ScopedEntitySystems& systems)
{
    folder.Write("Entity/_EntityManifest.entityManifest",
                 "TXT\r\nversionNumber 0\r\nmanifestItemCount 1\r\nmanifestItem \"Set\"\r\n");
    folder.Write("Entity/Set.entity", "TXT\r\nversionNumber 0\r\nentityCount 2\r\n"
                                      "entityName \"Player\"\r\nentityType \"Player\"\r\niPlayerDef\r\n"
                                      "entityName \"TeamRed\"\r\nentityType \"Team\"\r\n");
    OutputCapture capture;
    systems.Constants().Setup();
    systems.DefSystem().Setup();
}
