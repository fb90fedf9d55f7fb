/*
 * Keeps a process-wide pointer to the texture source; setting it transfers no ownership.
 */
#include "Game/Entity/Buff/BuffTextureSource.h"

namespace
{
BuffTextureSource* g_buffTextureSource = nullptr;
} // namespace

BuffTextureSource* GetBuffTextureSource()
{
    return g_buffTextureSource;
}

void SetBuffTextureSource(BuffTextureSource* source)
{
    g_buffTextureSource = source;
}
