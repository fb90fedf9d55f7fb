/*
 * Defines the program's one version text, which starts out empty.
 */
#include "Core/String/ExeVersionText.h"

FixedString<256> g_exeVersionText;
