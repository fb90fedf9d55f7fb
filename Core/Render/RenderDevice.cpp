#include "Core/Render/RenderDevice.h"

RenderDevice* g_renderDevice = nullptr;
