#include "Game/Steam/Steam.h"

#include "Core/Network/OnlinePlatform.h"
#include "Core/Utility/Output.h"

Steam* g_steam = nullptr;

void Steam::Setup()
{
    ASSERT(!isSetup);
    if (g_onlinePlatform == nullptr || !g_onlinePlatform->Start())
    {
        OUTPUT_PRINT("WARNING *** Failed to initialize SteamAPI");
        return;
    }
    OUTPUT_PRINT("SteamAPI_Init successful");
    isSetup = true;
    remoteStorageManager.Setup();
}

void Steam::Teardown()
{
    remoteStorageManager.Teardown();
    if (isSetup && g_onlinePlatform != nullptr)
        g_onlinePlatform->Shutdown();
    isSetup = false;
}
