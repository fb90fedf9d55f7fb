// The program's version text, "%d.%d.%d.%d" of its four version numbers. Empty
// when the program is loaded; the platform layer fills it at start-up.
#pragma once

#include "Core/String/FixedString.h"

extern FixedString<256> g_exeVersionText;
