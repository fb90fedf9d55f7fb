// The entity definitions of fuzz entries that need a world: the player and the order definitions,
// written below a fuzz data root.
#pragma once

#include "Fuzz/FuzzDataRoot.h"

#include <cstdint>
#include <cstring>

inline bool WriteFuzzText(const FuzzDataRoot& root, const char* path, const char* text)
{
    return !root.Write(path, reinterpret_cast<const uint8_t*>(text), std::strlen(text)).empty();
}

// withTeam adds the team definition, which a new game needs for its two teams.
inline bool WritePlayerDefinitions(const FuzzDataRoot& root, bool withTeam = false)
{
    const char* const players =
        "TXT\r\nversionNumber 0\r\nentityCount 2\r\nentityName \"Player\"\r\n"
        "entityType \"Player\"\r\niPlayerDef\r\nentityName \"Order\"\r\nentityType \"Order\"\r\n";
    const char* const playersAndTeam =
        "TXT\r\nversionNumber 0\r\nentityCount 3\r\nentityName \"Player\"\r\n"
        "entityType \"Player\"\r\niPlayerDef\r\nentityName \"Order\"\r\nentityType \"Order\"\r\n"
        "entityName \"Team\"\r\nentityType \"Team\"\r\n";
    return WriteFuzzText(root, "Entity/_EntityManifest.entityManifest",
                         "TXT\r\nversionNumber 0\r\nmanifestItemCount 1\r\nmanifestItem \"Players\"\r\n") &&
           WriteFuzzText(root, "Entity/Players.entity", withTeam ? playersAndTeam : players);
}
