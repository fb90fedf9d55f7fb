/*
 * Holds the global decal mesh system pointer, null until one is made.
 */
#include "Core/Render/Decal/DecalMeshSystem.h"

DecalMeshSystem* g_decalMeshSystem = nullptr;
