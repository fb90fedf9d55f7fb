#include "Game/Steam/SteamCloudText.h"

#include "Core/Utility/Output.h"
#include "Game/Steam/Steam.h"

void ReadSteamCloudText(const char* name, DynamicString& out)
{
    out.Clear();
    if (ASSERT(g_steam != NULL))
        g_steam->GetRemoteStorageManager().ReadTextFile(name, out);
}

void ReadSteamCloudText(const char* name, int32_t maxBytes, DynamicString& out)
{
    ReadSteamCloudText(name, out);
    if (out.Length() <= maxBytes)
        return;
    REPORT_ERROR("Cloud file %s of %d bytes is above its bound of %d bytes: read as empty", name, out.Length(),
                 maxBytes);
    out.Clear();
}

void WriteSteamCloudText(const char* name, const DynamicString& text)
{
    if (ASSERT(g_steam != NULL))
        g_steam->GetRemoteStorageManager().WriteTextFile(name, text, text.Length());
}
