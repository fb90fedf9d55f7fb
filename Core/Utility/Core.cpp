#include "Core/Utility/Core.h"

#include "Core/Debug/ProfilerScope.h"
#include "Core/Render/Decal/DecalMeshSystem.h"
#include "Core/Render/Texture/TextureSystem.h"
#include "Core/Time/FrameClock.h"
#include "Core/Utility/CoreGame.h"
#include "Core/Utility/CoreRenderHook.h"
#include "Core/Utility/Output.h"

Core* g_core = nullptr;

void Core::OnUpdate()
{
    ProfilerScope scope("Core::OnUpdate");
    const int32_t steps = g_frameClock != nullptr ? g_frameClock->Update() : 0;
    stepCount += static_cast<uint32_t>(steps);
    if (game != nullptr)
        game->OnUpdate(steps);
}

void Core::OnRender()
{
    ProfilerScope scope("Core::OnRender");
    if (g_textureSystem != nullptr)
        g_textureSystem->UpdateBackgroundLoader();
    if (g_decalMeshSystem != nullptr)
        g_decalMeshSystem->Update();
    for (CoreRenderHook* hook : renderHooks)
        hook->OnCoreRender();
}

void Core::AddRenderHook(CoreRenderHook* hook)
{
    if (ASSERT(renderHooks.Find(hook) == renderHooks.End()))
        renderHooks.PushBack(hook);
}

void Core::RemoveRenderHook(CoreRenderHook* hook)
{
    renderHooks.Remove(hook);
}
