/*
 * Hands out the online platform and its services, asking again on each call. SteamPlatform is the
 * one gate: the other functions take its answer and pass a null on instead of asking a service of
 * it. Nothing is kept between calls, so an answer follows the current state of g_steam.
 */
#include "Game/Steam/SteamInterfaces.h"

#include "Core/Network/OnlinePlatform.h"
#include "Game/Steam/Steam.h"

OnlinePlatform* SteamPlatform()
{
    // g_steam is tested first because IsSetup is called through it. A platform that exists but was
    // not set up is withheld.
    return g_steam != nullptr && g_steam->IsSetup() ? g_onlinePlatform : nullptr;
}

OnlinePlatformUser* SteamUser()
{
    OnlinePlatform* platform = SteamPlatform();
    return platform != nullptr ? platform->User() : nullptr;
}

OnlinePlatformFriends* SteamFriends()
{
    OnlinePlatform* platform = SteamPlatform();
    return platform != nullptr ? platform->Friends() : nullptr;
}

OnlinePlatformUtils* SteamUtils()
{
    OnlinePlatform* platform = SteamPlatform();
    return platform != nullptr ? platform->Utils() : nullptr;
}

OnlinePlatformApps* SteamApps()
{
    OnlinePlatform* platform = SteamPlatform();
    return platform != nullptr ? platform->Apps() : nullptr;
}

OnlinePlatformRemoteStorage* SteamRemoteStorage()
{
    OnlinePlatform* platform = SteamPlatform();
    return platform != nullptr ? platform->RemoteStorage() : nullptr;
}

OnlinePlatformUserStats* SteamUserStats()
{
    OnlinePlatform* platform = SteamPlatform();
    return platform != nullptr ? platform->UserStats() : nullptr;
}

OnlinePlatformNetworking* SteamNetworking()
{
    OnlinePlatform* platform = SteamPlatform();
    return platform != nullptr ? platform->Networking() : nullptr;
}
