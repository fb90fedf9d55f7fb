#include "Core/Render/BillboardEnums.h"

static_assert(static_cast<int32_t>(BillboardAxisConstraints::Double) + 1 == kBillboardAxisConstraintsCount);
DEFINE_ENUM_NAMES(BillboardAxisConstraints, kBillboardAxisConstraintsCount, kEnumInvalidUnnamed, kEnumUnnamedIsNull,
                  "None", "Single", "Double")
DEFINE_ENUM_REFLECTION_ENTRY(BillboardAxisConstraints, "Axis Constraints", "Billboard")

static_assert(static_cast<int32_t>(BillboardAnchor::BottomRight) + 1 == kBillboardAnchorCount);
DEFINE_ENUM_NAMES(BillboardAnchor, kBillboardAnchorCount, kEnumInvalidUnnamed, kEnumUnnamedIsNull, "Center",
                  "CenterLeft", "CenterRight", "Top", "TopLeft", "TopRight", "Bottom", "BottomLeft", "BottomRight")
DEFINE_ENUM_REFLECTION_ENTRY(BillboardAnchor, "Anchor", "Billboard")
