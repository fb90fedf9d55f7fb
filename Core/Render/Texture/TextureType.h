// How a texture came to be, which decides its sharing and its life: File
// textures are shared by name, Stream textures keep bytes handed over once,
// Dynamic ones are written by the program and die with their one reference.
#pragma once

#include "Core/Type/EnumNames.h"

#define TEXTURE_TYPE_VALUES(VALUE) \
    VALUE(File)                    \
    VALUE(Stream)                  \
    VALUE(Dynamic)
DEFINE_LISTED_ENUM(TextureType, kTextureTypeCount, TEXTURE_TYPE_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsNull)
