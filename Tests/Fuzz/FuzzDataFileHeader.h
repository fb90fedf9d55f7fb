// Fuzz entry of the data-file header: the data system opens a file of the
// input's bytes as a text or binary archive by its header, reads the version
// and a few fields, and closes it again. The input's first byte holds options
// (bit 0: floats as bit patterns, bits 1-2: the expected version, bit 3: check
// what is left unread at close), the second the length of a script of reads
// (ArchiveReadScript) and the script follows; the rest is the file.
#pragma once

#include <cstddef>
#include <cstdint>

void FuzzDataFileHeader(const uint8_t* data, size_t size);
