// Fuzz entry of the binary archive reader: the input's first byte gives the
// length of a script of typed reads (ArchiveReadScript), the script follows and
// the rest is the archive's bytes.
#pragma once

#include <cstddef>
#include <cstdint>

void FuzzBinaryStreamArchive(const uint8_t* data, size_t size);
