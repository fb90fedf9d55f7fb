// Fuzz entry of the animation files and the water definition: the input's first byte chooses the
// reader (its remainder by 3 is 0: a ".textureAnimation" file, 1: a water definition as a data
// file, 2: a ".brushAnimation" file), and the rest is the file. The texture animation system loads
// the file from a data root's "TextureAnimation" folder over textures without a device and walks
// every frame; the water definition is read through the data system's archive of the file's form
// and written back; the brush animation system sets up over a manifest listing the one file and
// asks it for frames.
#pragma once

#include <cstddef>
#include <cstdint>

void FuzzAnimationFiles(const uint8_t* data, size_t size);
