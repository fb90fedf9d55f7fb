#include "Core/Render/Shader/ShaderId.h"

DEFINE_ENUM_REFLECTION_ENTRY(ShaderId, "Shader", kEnumGroupOfCaller)
