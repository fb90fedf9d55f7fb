// Fuzz entry of a settings file read back from the user folder: the input's bytes are a group's
// ".setting" file as it lies in the "Setting" folder, which the group loads as an auto-versioned
// data-file archive whose version is the group's checksum, the store of a settings group kept in
// the user folder.
// Whatever the bytes, no assertion fails, a file that had to be recreated gives the defaults, and
// the file the load leaves behind reads back, unchanged, to the same values.
#pragma once

#include <cstddef>
#include <cstdint>

void FuzzSettingFile(const uint8_t* data, size_t size);
