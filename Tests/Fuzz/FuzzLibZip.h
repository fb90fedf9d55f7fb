// Fuzz entry of zip archive reading: the input's bytes become an archive file,
// every entry it names is opened through the archive's read streams and read
// in chunks, and the entries that read are written to a new archive and read
// back. The input's first byte steers the chunk sizes; the rest is the archive.
#pragma once

#include <cstddef>
#include <cstdint>

void FuzzLibZip(const uint8_t* data, size_t size);
