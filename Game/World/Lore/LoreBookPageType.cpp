/*
 * Gives each lore page layout its text name, with a build-time check on the count.
 */
#include "Game/World/Lore/LoreBookPageType.h"

// ContentBottomPicture has to stay the last layout, or this stops the build.
static_assert(static_cast<int32_t>(LoreBookPageType::ContentBottomPicture) + 1 == kLoreBookPageTypeCount);
DEFINE_ENUM_NAMES(LoreBookPageType, kLoreBookPageTypeCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty, "Title",
                  "ContentNoPicture", "ContentBottomPicture")
