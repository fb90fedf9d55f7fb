#include "Core/Render/Mesh/MeshPointId.h"

DEFINE_ENUM_REFLECTION_ENTRY(MeshPointId, "id", "MeshPointId")
