/*
 * Names the page types by position, and stops the build if Language plus one, 7 + 1, differs from
 * the count of 8.
 */
#include "Game/Window/Options/OptionsDialogPageType.h"

static_assert(static_cast<int32_t>(OptionsDialogPageType::Language) + 1 == kOptionsDialogPageTypeCount);
DEFINE_ENUM_NAMES(OptionsDialogPageType, kOptionsDialogPageTypeCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty,
                  "Graphics", "Sound", "Controls", "KeyBind", "AdvancedCasting", "Interface", "Communications",
                  "Language")
