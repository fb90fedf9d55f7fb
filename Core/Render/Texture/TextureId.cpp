/*
 * Reduces a texture's name and writes it as one raw line to a meta archive; a failed precondition
 * writes nothing.
 */
#include "Core/Render/Texture/TextureId.h"

#include "Core/Archive/Archive.h"
#include "Core/File/FileSystem.h"
#include "Core/String/StringLib.h"
#include "Core/Utility/Output.h"

namespace
{
constexpr int kTextureIdMetaLineCapacity = 2049;
}

void WriteTextureIdMetaLine(Archive& archive, const char* name)
{
    if (!ASSERT_AS(archive.IsMeta(), "archive->IsMeta()") || name == nullptr || !ASSERT(g_fileSystem != NULL))
        return;
    FilePath reduced;
    g_fileSystem->GetFileNameNoPathNoExtension(reduced, name);
    if (reduced.Length() == 0)
        return;
    char line[kTextureIdMetaLineCapacity];
    // The size passed is the whole buffer's; "folder/stone.tga" gives "TextureId,stone".
    StringPrint(line, sizeof(line), "TextureId,%s", reduced.GetBuffer());
    archive.WriteRawLine(line);
}
