// Whole text files of the user's cloud folder, reached through the Steam wrapper: the user files
// kept as JSON (hero preferences, the ignore list) read and write them so.
#pragma once

#include "Core/String/DynamicString.h"

#include <cstdint>

// out is empty when there is no such file, and, after the report, when there is no Steam wrapper.
void ReadSteamCloudText(const char* name, DynamicString& out);
// The same for a file of outside origin kept small: one above maxBytes is reported and read as
// empty.
void ReadSteamCloudText(const char* name, int32_t maxBytes, DynamicString& out);
// Replaces the file with the text; without a Steam wrapper the text is lost, after the report.
void WriteSteamCloudText(const char* name, const DynamicString& text);
