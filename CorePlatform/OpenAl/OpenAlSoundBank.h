// Where the sound banks are: data files of the bank's name with the extension
// ".fsb" in the data folder "Sound". The name stays from the sound library the
// game was written for; the banks hold one sound each, in any format the
// decoder reads (WAV, Ogg Vorbis).
#pragma once

#include "Core/File/FileSystem.h"

// The path of the bank through the active data provider; false, after the data
// system's report of a missing file, when there is none.
bool GetSoundBankPath(const char* fileName, const char* referencedFrom, FilePath& path);
