// Fuzz entry of the settings group kept in the user's cloud: the input's bytes are the cloud file
// "setting_Input.json", which the game's setting archiver loads as an auto-versioned cloud archive
// whose version is the group's checksum. Whatever the bytes, no assertion fails, a file that had to
// be recreated gives the defaults, and the file the load leaves behind reads back, unchanged, to the
// same values.
#pragma once

#include <cstddef>
#include <cstdint>

void FuzzCloudSettingFile(const uint8_t* data, size_t size);
