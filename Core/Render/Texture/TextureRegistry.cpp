/*
 * Maps a texture's name to its two mip-skip numbers. Load finds the registry's address, and Read
 * replaces the current entries: it opens the archive, makes room for the announced count and
 * passes the infos to AddInfo. That method looks at the name's ending and stores one entry for a
 * plain texture or three for a colour map, through Add. Find then answers lookups, giving false
 * for a name that is not registered.
 */
#include "Core/Render/Texture/TextureRegistry.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Archive/CountedElements.h"
#include "Core/Data/DataAddress.h"
#include "Core/Data/DataSystem.h"
#include "Core/String/StringLib.h"
#include "Core/Utility/Output.h"

TextureRegistry* g_textureRegistry = nullptr;

namespace
{
constexpr const char* kRegistryFolder = "Texture";
constexpr const char* kRegistryExtension = ".textureRegistry";
constexpr const char* kRegistryName = "textureRegistry";
constexpr const char* kRegistryContext = "TextureRegistry::BuildAddress";
// Each info adds at most three names: a colour map and its data and normal maps.
constexpr int32_t kNamesPerInfo = 3;

enum class TextureMapKind
{
    Plain,
    Color,
    Data,
    Normal
};

// The ending counts only with something before it: "rock-c" is Color, while "-c" is Plain. The
// length test also keeps the index from going below zero. Case matters, so "rock-C" is Plain.
TextureMapKind ClassifyTextureName(const char* name)
{
    const int32_t length = GetStringLength(name);
    if (length < 3 || name[length - 2] != '-')
        return TextureMapKind::Plain;
    switch (name[length - 1])
    {
    case 'c':
        return TextureMapKind::Color;
    case 'd':
        return TextureMapKind::Data;
    case 'n':
        return TextureMapKind::Normal;
    default:
        return TextureMapKind::Plain;
    }
}

}

// Reading and writing share the one Visit, so its field names and their order hold for both
// directions.
DEFINE_READ_WRITE_THROUGH_VISIT(TextureRegistryInfo)

template <typename Io>
void TextureRegistryInfo::Visit(Io& io)
{
    io.String("textureName", textureName.GetBuffer(), textureName.Capacity());
    io.Int("mipLevelsToSkip", mipLevelsToSkip);
    io.Int("maxMipLevelsToSkip", maxMipLevelsToSkip);
}

TextureRegistry::TextureRegistry() = default;

TextureRegistry::~TextureRegistry()
{
    Release();
}

void TextureRegistry::Load()
{
    if (!ASSERT(g_dataSystem != NULL))
        return;
    // The registry ships with the data: one that is missing is damage to say, though the textures
    // then load uncapped.
    const DataAddress address =
        g_dataSystem->GetAddress(kRegistryFolder, kRegistryExtension, kRegistryName, kRegistryContext, true);
    if (address.IsValid())
        Read(address);
}

void TextureRegistry::Read(const DataAddress& address)
{
    // Old entries go before the address is checked, so a read that cannot open its file leaves the
    // registry empty.
    Release();
    if (!address.IsValid() || g_dataSystem == nullptr)
        return;
    Stream* stream = g_dataSystem->OpenStreamToReadInternal(address);
    Archive* archive = stream != nullptr ? g_dataSystem->OpenArchiveToRead(stream, false, -1, true) : nullptr;
    if (archive == nullptr)
        return;
    const auto makeRoom = [this](int32_t count) {
        SetupNames(count);
        return true;
    };
    ReadCountedElements(archive[0], "infoCount", ElementCountOptions(), makeRoom, [this, archive] {
        TextureRegistryInfo info;
        archive->ReadObject("info", info);
        // An info cut short is not stored; those read before it stay.
        if (!archive->HasFailed())
            AddInfo(info);
    });
    g_dataSystem->CloseArchive(archive);
}

void TextureRegistry::AddInfo(const TextureRegistryInfo& info)
{
    const TextureRegistryLevels levels{info.mipLevelsToSkip, info.maxMipLevelsToSkip};
    switch (ClassifyTextureName(info.textureName))
    {
    case TextureMapKind::Plain:
        Add(info.textureName, levels);
        return;
    case TextureMapKind::Color:
    {
        Add(info.textureName, levels);
        FixedString<TextureRegistryInfo::kNameCapacity> variant(info.textureName);
        const int32_t length = variant.Length();
        if (!ASSERT_AS(length > 2, "textureNameString.Length() > 2"))
            return;
        for (char kind : {'d', 'n'})
        {
            // Only the last letter changes, so the length holds: "rock-c" yields "rock-d" and
            // "rock-n" with the same levels.
            variant.GetBuffer()[length - 1] = kind;
            Add(variant, levels);
        }
        return;
    }
    case TextureMapKind::Data:
    case TextureMapKind::Normal:
        REPORT_ERROR("Ignoring %s. TextureRegistry can not specify normal (-n) and data (-d) textures. These are "
                     "added automatically when the color (-c) is detected.",
                     info.textureName.GetBuffer());
        return;
    }
}

bool TextureRegistry::Find(const char* textureName, TextureRegistryLevels& levels) const
{
    // A null name is turned away before the map sees it, and levels is left as it was.
    return textureName != nullptr && names.GetMap().TryGetValue(levels, textureName);
}

void TextureRegistry::Release()
{
    names.ReleaseAll();
    names.Teardown();
    // Cleared so that the next Add sets the names up again before storing.
    areNamesSetup = false;
}

void TextureRegistry::SetupNames(int32_t infoCount)
{
    // Room is made for the largest case: 100 infos get room for 300 names, even if all are plain.
    names.Setup(infoCount * kNamesPerInfo);
    areNamesSetup = true;
}

void TextureRegistry::Add(const char* name, const TextureRegistryLevels& levels)
{
    // The first entry wins: listing "rock-c" twice reports each of its three names and keeps the
    // first levels.
    if (names.GetMap().HasKey(name))
    {
        REPORT_ERROR("TextureRegistry already contains texture { TextureName:%s }", name);
        return;
    }
    // An entry added without a file read first takes the room of one info; more go to the heap.
    if (!areNamesSetup)
        SetupNames(1);
    names.Add(name, levels);
}
