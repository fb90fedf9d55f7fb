// The layouts of lore book pages.
#pragma once

#include "Core/Type/EnumNames.h"

enum class LoreBookPageType : int32_t
{
    Invalid = -1,
    Title = 0,
    ContentNoPicture,
    ContentBottomPicture,
};
constexpr int32_t kLoreBookPageTypeCount = 3;
const EnumNames& GetEnumNames(LoreBookPageType);
