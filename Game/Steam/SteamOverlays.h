// Pages of the Steam overlay over the game window: any web page, the Steam inventory page of one
// of the user's items, and Steam's dialogs about another user. Without Steam every call does
// nothing. A member of Steam, from which it takes the local user id. Main thread only.
#pragma once

#include <cstdint>

class Steam;

class SteamOverlays
{
public:
    explicit SteamOverlays(Steam& steam)
        : steam(steam)
    {
    }

    // Asserts "!IsStringEmpty(pageURL)".
    void OpenWebPage(const char* pageURL);
    // The community inventory page of the local user at the item's asset id.
    void OpenInventoryPage(uint64_t assetId);
    // dialog: "friendadd", "friendremove" or "steamid".
    void OpenUserDialog(const char* dialog, uint64_t steamId);

private:
    Steam& steam;
};
