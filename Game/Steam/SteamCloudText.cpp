#include "Game/Steam/SteamCloudText.h"

#include "Core/Utility/Output.h"
#include "Game/Steam/Steam.h"

void ReadSteamCloudText(const char* name, DynamicString& out)
{
    out.Clear();
    if (ASSERT(g_steam != NULL))
        g_steam->GetRemoteStorageManager().ReadTextFile(name, out);
}

void WriteSteamCloudText(const char* name, const DynamicString& text)
{
    if (ASSERT(g_steam != NULL))
        g_steam->GetRemoteStorageManager().WriteTextFile(name, text, text.Length());
}
