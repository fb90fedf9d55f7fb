/*
 * Opens overlay pages through the platform's friends service, fetched anew for each call.
 * OpenInventoryPage only builds an address and passes it to OpenWebPage, which does the checking
 * and the call.
 */
#include "Game/Steam/SteamOverlays.h"

#include "Core/Network/OnlinePlatformFriends.h"
#include "Core/String/FixedString.h"
#include "Core/String/StringLib.h"
#include "Core/Utility/Output.h"
#include "Game/Steam/Steam.h"
#include "Game/Steam/SteamBuildConfiguration.h"
#include "Game/Steam/SteamInterfaces.h"

void SteamOverlays::OpenWebPage(const char* pageURL)
{
    if (!ASSERT(!IsStringEmpty(pageURL)))
        return;
    if (OnlinePlatformFriends* friends = SteamFriends())
        friends->ActivateGameOverlayToWebPage(pageURL);
}

void SteamOverlays::OpenInventoryPage(uint64_t assetId)
{
    FixedString<256> userText;
    Int64ToString(userText, static_cast<int64_t>(steam.GetUserId()));
    FixedString<256> assetText;
    Int64ToString(assetText, static_cast<int64_t>(assetId));
    // For user 123 and asset 45 the part after the community address is profiles/123/inventory#,
    // the app id, then _0_45. Both ids go in as decimal text.
    const FixedString<1024> pageURL("%sprofiles/%s/inventory#%d_0_%s", kSteamCommunityAddress, userText.GetBuffer(),
                                    static_cast<int32_t>(kSteamAppId), assetText.GetBuffer());
    OpenWebPage(pageURL);
}

void SteamOverlays::OpenUserDialog(const char* dialog, uint64_t steamId)
{
    if (OnlinePlatformFriends* friends = SteamFriends())
        friends->ActivateGameOverlayToUser(dialog, steamId);
}
