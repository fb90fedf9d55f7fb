// The entity definitions of fuzz entries that need a world: the player and the order definitions,
// written below a fuzz data root.
#pragma once

#include "Fuzz/FuzzDataRoot.h"

#include <cstdint>
#include <cstring>
#include <string>

inline bool WriteFuzzText(const std::string& folder, const char* path, const char* text)
{
    return !FuzzDataRoot::WriteBelow(folder, path, reinterpret_cast<const uint8_t*>(text), std::strlen(text)).empty();
}

// Below folder; withTeam adds the team definition, which a new game needs for its two teams.
inline bool WritePlayerDefinitions(const std::string& folder, bool withTeam = false)
{
    const char* const players =
        "TXT\r\nversionNumber 0\r\nentityCount 2\r\nentityName \"Player\"\r\n"
        "entityType \"Player\"\r\niPlayerDef\r\nentityName \"Order\"\r\nentityType \"Order\"\r\n";
    const char* const playersAndTeam =
        "TXT\r\nversionNumber 0\r\nentityCount 3\r\nentityName \"Player\"\r\n"
        "entityType \"Player\"\r\niPlayerDef\r\nentityName \"Order\"\r\nentityType \"Order\"\r\n"
        "entityName \"Team\"\r\nentityType \"Team\"\r\n";
    return WriteFuzzText(folder, "Entity/_EntityManifest.entityManifest",
                         "TXT\r\nversionNumber 0\r\nmanifestItemCount 1\r\nmanifestItem \"Players\"\r\n") &&
           WriteFuzzText(folder, "Entity/Players.entity", withTeam ? playersAndTeam : players);
}
