// The textures listed by name in "Texture/textureRegistry.textureRegistry" with a cap on the mip
// levels the quality settings may skip for them. A colour map's entry ("...-c") covers its data
// ("...-d") and normal ("...-n") maps too. One singleton, g_textureRegistry; names match exactly,
// case included. Without a file every texture is uncapped.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/String/FixedString.h"
#include "Core/String/StringPool.h"

#include <cstdint>

struct DataAddress;

// One entry as the file holds it.
struct TextureRegistryInfo : public Archivable
{
    static constexpr int32_t kNameCapacity = 256;

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    FixedString<kNameCapacity> textureName;
    int32_t mipLevelsToSkip = 0;
    // 0 or more caps the skip count; negative leaves it uncapped.
    int32_t maxMipLevelsToSkip = -1;

private:
    template <typename Io>
    void Visit(Io& io);
};

// The numbers an entry carries.
struct TextureRegistryLevels
{
    int32_t mipLevelsToSkip = 0;
    int32_t maxMipLevelsToSkip = -1;
};

class TextureRegistry
{
public:
    TextureRegistry();
    ~TextureRegistry();
    TextureRegistry(const TextureRegistry&) = delete;
    TextureRegistry& operator=(const TextureRegistry&) = delete;

    // Reads the registry file of the data folder; without one the registry stays empty.
    void Load();
    // Empties the registry and reads the file at the address (an invalid address or a file that
    // does not open leaves it empty).
    void Read(const DataAddress& address);
    // Adds the entry by the naming rules: a colour map also adds its "-d" and "-n" names; an
    // explicit data or normal map is refused with an error.
    void AddInfo(const TextureRegistryInfo& info);
    // False when the name is not registered.
    bool Find(const char* textureName, TextureRegistryLevels& levels) const;
    // Empties the registry and frees its buffers.
    void Release();

    int32_t Count() const { return names.GetMap().Count(); }

private:
    void Add(const char* name, const TextureRegistryLevels& levels);
    void SetupNames(int32_t infoCount);

    StringPoolMap<TextureRegistryLevels> names;
    bool areNamesSetup = false;
};

extern TextureRegistry* g_textureRegistry;
