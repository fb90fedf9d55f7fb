/*
 * Gives both billboard enums their reflection entries in the group "Billboard".
 */
#include "Core/Render/BillboardEnums.h"

DEFINE_ENUM_REFLECTION_ENTRY(BillboardAxisConstraints, "Axis Constraints", "Billboard")

DEFINE_ENUM_REFLECTION_ENTRY(BillboardAnchor, "Anchor", "Billboard")
