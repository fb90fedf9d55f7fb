// A Steam wrapper over an online platform installed as g_steam and g_onlinePlatform for one test
// scope, set up unless the test asks otherwise, torn down and the former ones restored afterwards.
#pragma once

#include "Core/Network/OnlinePlatform.h"
#include "Game/Steam/Steam.h"

class ScopedSteam
{
public:
    explicit ScopedSteam(OnlinePlatform& platform, bool isSetUp = true)
        : previousSteam(g_steam)
        , previousPlatform(g_onlinePlatform)
    {
        g_onlinePlatform = &platform;
        g_steam = &steam;
        if (isSetUp)
            steam.Setup();
    }

    ~ScopedSteam()
    {
        steam.Teardown();
        g_steam = previousSteam;
        g_onlinePlatform = previousPlatform;
    }

    ScopedSteam(const ScopedSteam&) = delete;
    ScopedSteam& operator=(const ScopedSteam&) = delete;

    Steam steam;

private:
    Steam* previousSteam;
    OnlinePlatform* previousPlatform;
};
