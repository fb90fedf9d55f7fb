// The services of the online platform as the Steam wrapper's parts reach them: each null unless
// the platform exists and Steam::Setup started it, and null when the platform lacks the service.
// Every caller tests the answer before each use.
#pragma once

class OnlinePlatform;
class OnlinePlatformApps;
class OnlinePlatformFriends;
class OnlinePlatformNetworking;
class OnlinePlatformRemoteStorage;
class OnlinePlatformUser;
class OnlinePlatformUserStats;
class OnlinePlatformUtils;

OnlinePlatform* SteamPlatform();
OnlinePlatformUser* SteamUser();
OnlinePlatformFriends* SteamFriends();
OnlinePlatformUtils* SteamUtils();
OnlinePlatformApps* SteamApps();
OnlinePlatformRemoteStorage* SteamRemoteStorage();
OnlinePlatformUserStats* SteamUserStats();
OnlinePlatformNetworking* SteamNetworking();
