// The pages of the options dialog.
#pragma once

#include "Core/Type/EnumNames.h"

// The order matters: the navigation panel uses a page's value as an array index, Graphics being 0
// and Language 7. The names also serve as its definition keys.
#define OPTIONS_DIALOG_PAGE_VALUES(VALUE) \
    VALUE(Graphics)                       \
    VALUE(Sound)                          \
    VALUE(Controls)                       \
    VALUE(KeyBind)                        \
    VALUE(AdvancedCasting)                \
    VALUE(Interface)                      \
    VALUE(Communications)                 \
    VALUE(Language)
DEFINE_LISTED_ENUM(OptionsDialogPage, kOptionsDialogPageCount, OPTIONS_DIALOG_PAGE_VALUES, kEnumInvalidUnnamed,
                   kEnumUnnamedIsEmpty)
