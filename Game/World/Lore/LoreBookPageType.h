// The layouts of lore book pages.
#pragma once

#include "Core/Type/EnumNames.h"

// Lists the layouts the enum is made from; the names in LoreBookPageType.cpp must follow in the
// same order.
#define LORE_BOOK_PAGE_TYPE_VALUES(VALUE) \
    VALUE(Title)                          \
    VALUE(ContentNoPicture)               \
    VALUE(ContentBottomPicture)
DEFINE_LISTED_ENUM(LoreBookPageType, kLoreBookPageTypeCount, LORE_BOOK_PAGE_TYPE_VALUES, kEnumInvalidUnnamed,
                   kEnumUnnamedIsEmpty)
