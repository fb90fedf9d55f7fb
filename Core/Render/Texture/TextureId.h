// What a reference to a texture writes into a meta archive (the data meta-data dump): the line
// "TextureId,<name>" through which the tools list the textures data refers to.
#pragma once

class Archive;

// The name reduced as the texture system finds textures (folder and extension dropped); nothing
// for a name empty once reduced. Only for meta archives (reported otherwise).
void WriteTextureIdMetaLine(Archive& archive, const char* name);
