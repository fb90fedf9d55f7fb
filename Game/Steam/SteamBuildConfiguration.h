// What the build configures of its Steam presence: the program's Steam application id, the
// Steam community's web address and the fixed lists of Steam ids that carry player tags. This
// build has no application of its own and no tagged players: friends "in this game" are those
// whose game has the id below, and every list is empty.
#pragma once

#include <cstdint>

constexpr uint32_t kSteamAppId = 0;
constexpr const char* kSteamCommunityAddress = "https://steamcommunity.com/";

// One fixed list of Steam ids.
struct SteamAccountIdList
{
    const uint64_t* ids;
    int32_t count;
};

// In their order: developers, pseudo-developers, contributors, then the five further player tags.
constexpr int32_t kSteamTaggedAccountListCount = 8;
constexpr SteamAccountIdList kSteamTaggedAccountLists[kSteamTaggedAccountListCount] = {};
