#include "Game/Core/GameAnalyze.h"

#include "Core/Debug/Counter.h"
#include "Core/Debug/Counters.h"
#include "Core/Debug/Memory.h"
#include "Core/File/File.h"
#include "Core/Render/Mesh/MeshResource.h"
#include "Core/Render/Mesh/MeshResourceSystem.h"
#include "Core/Render/Mesh/MeshResourceVertexContent.h"
#include "Core/Render/Texture/Texture.h"
#include "Core/Render/Texture/TexturePool.h"
#include "Core/Render/Texture/TextureSystem.h"
#include "Core/Sound/SoundSystem.h"
#include "Core/Type/DynamicVector.h"
#include "Core/Type/EnumNames.h"
#include "Core/Type/Pool.h"
#include "Core/Utility/CoreApp.h"
#include "Core/Utility/Output.h"
#include "Core/Utility/SettingSystem.h"
#include "Game/Entity/EntityPool.h"
#include "Game/Entity/EntityType.h"
#include "Game/World/Action/Point/WorldActionPointOperator.h"
#include "Game/World/Action/WorldAction.h"
#include "Game/World/Action/WorldActionEntityOperator.h"
#include "Game/World/Action/WorldActionKindEnums.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

GameAnalyze* g_gameAnalyze = nullptr;

namespace
{
constexpr double kAnalyzeBytesPerMegabyte = 1048576.0;
// Every line is composed in full before it is written; the widest is a texture row.
using AnalyzeLine = FixedString<1025>;

void WriteLine(File& file, const char* text)
{
    file.WriteText(text);
}

// The title, a row of "-" as long as it, and an empty line.
void WriteHeading(File& file, const char* title)
{
    AnalyzeLine line("%s\n", title);
    WriteLine(file, line);
    const std::string dashes(std::strlen(title), '-');
    line.Format("%s\n\n", dashes.c_str());
    WriteLine(file, line);
}

// The composed heading line, then a row of "-" as long as it with its line break.
void WriteTableHeading(File& file, const char* headingLine)
{
    WriteLine(file, headingLine);
    const std::string dashes(std::strlen(headingLine), '-');
    const AnalyzeLine line("%s\n", dashes.c_str());
    WriteLine(file, line);
}

int32_t ToReportInt(uint64_t value)
{
    return static_cast<int32_t>(std::min<uint64_t>(value, static_cast<uint64_t>(std::numeric_limits<int32_t>::max())));
}

double ToMegabytes(double bytes)
{
    return bytes / kAnalyzeBytesPerMegabyte;
}

uint32_t CurrentAllocatedBytes()
{
    if (g_memory == nullptr)
        return 0;
    return static_cast<uint32_t>(ToReportInt(g_memory->GetHeapSize()));
}

template <typename Enum, typename SizeOf>
void WriteSizeRows(File& file, const char* title, int32_t count, const char* rowFormat, SizeOf&& sizeOf)
{
    AnalyzeLine line("%s...\n\n", title);
    WriteLine(file, line);
    for (int32_t i = 0; i < count; ++i)
    {
        const Enum value = static_cast<Enum>(i);
        const FixedString<64> size = GameAnalyze::SizeText(static_cast<int64_t>(sizeOf(value)));
        line.Format(rowFormat, ToString(value), size.GetBuffer());
        WriteLine(file, line);
    }
    WriteLine(file, "\n");
}

const char* TextureKindPrefix(const Texture& texture)
{
    switch (texture.Type())
    {
    case TextureType::Stream:
        return "Stream";
    case TextureType::Dynamic:
        return "Dynamic";
    default:
        ASSERT_AS(false, "false");
        return "";
    }
}

void WriteTextureTable(File& file, const char* title, const std::vector<Texture*>& source)
{
    std::vector<Texture*> textures(source.begin(), source.end());
    std::stable_sort(textures.begin(), textures.end(),
                     [](const Texture* a, const Texture* b) { return a->GetMemoryUsageMb() > b->GetMemoryUsageMb(); });
    const FixedString<256> column("%s-%s", "Textures", title);
    AnalyzeLine line("%-60s %-20s %-20s %-20s %-20s\n", column.GetBuffer(), "Size", "Format", "MipMaps", "Memory");
    WriteTableHeading(file, line);
    double totalMegabytes = 0.0;
    for (Texture* texture : textures)
    {
        FixedString<512> name;
        if (texture->Type() == TextureType::File)
            name = texture->GetName();
        else
            name.Format("<%s> %s", TextureKindPrefix(*texture), texture->GetName());
        int32_t width = 0;
        int32_t height = 0;
        texture->GetResourceSize(false, width, height);
        const FixedString<64> size("%d x %d", width, height);
        const FixedString<64> bits("%d", texture->GetBitsPerPixel());
        const FixedString<128> format("%-10s [%s]", texture->GetFormatName(), bits.GetBuffer());
        const FixedString<64> mips("%-3d (-%d)", texture->GetLevelCount(), texture->GetMipLevelsToSkip());
        const double megabytes = static_cast<double>(texture->GetMemoryUsageMb());
        const FixedString<64> memory("%.*f", 1, megabytes);
        line.Format("%-60s %-20s %-20s %-20s %-20s\n", name.GetBuffer(), size.GetBuffer(), format.GetBuffer(),
                    mips.GetBuffer(), memory.GetBuffer());
        WriteLine(file, line);
        totalMegabytes += megabytes;
    }
    line.Format("\n\nTotal %s-Textures Size = %f Mb\n", title, totalMegabytes);
    WriteLine(file, line);
    WriteLine(file, "\n");
}
} // namespace

GameAnalyze::GameAnalyze()
    : isEnabled("isEnabled", kGroupName, false)
{
}

void GameAnalyze::RegisterSettings()
{
    if (ASSERT(g_settingSystem != NULL))
        g_settingSystem->AddSetting(&isEnabled);
}

void GameAnalyze::UnregisterSettings()
{
    if (ASSERT(g_settingSystem != NULL))
        g_settingSystem->RemoveSetting(&isEnabled);
}

void GameAnalyze::MarkSetupStart()
{
    if (isEnabled.GetValue())
        initialSetupStartBytes = CurrentAllocatedBytes();
}

void GameAnalyze::MarkSetupEnd()
{
    if (isEnabled.GetValue())
        initialSetupEndBytes = CurrentAllocatedBytes();
}

FixedString<64> GameAnalyze::SizeText(int64_t bytes)
{
    const FixedString<32> megabytes("%.*f", 1, ToMegabytes(static_cast<double>(bytes)));
    const FixedString<32> count("%d", static_cast<int32_t>(bytes));
    return FixedString<64>("%-4s [%5s]", megabytes.GetBuffer(), count.GetBuffer());
}

void GameAnalyze::WriteReport()
{
    if (!isEnabled.GetValue())
        return;
    if (!ASSERT(g_fileSystem != NULL) || !ASSERT(g_coreApp != NULL))
        return;
    const FixedString<256> name(kFileNameFormat, g_coreApp->GetTimeStamp());
    FilePath folder;
    g_fileSystem->GetUserFilePath(folder, "Diagnostics");
    FilePath path;
    g_fileSystem->BuildFullFileName(path, folder, name, ".txt");
    OUTPUT_PRINT("Writing Analyze Results: %s", path.GetBuffer());
    if (!g_fileSystem->CanOpenFile(path, FileAccess::Write))
        return;
    File* file = g_fileSystem->OpenFile(path, FileAccess::Write, FileTranslation::Text);
    if (file == nullptr)
        return;
    WriteSections(*file);
    g_fileSystem->CloseFile(file);
}

void GameAnalyze::WriteSections(File& file)
{
    FilePath logPath;
    if (g_output != nullptr)
        g_output->GetLogFilePath(logPath.GetBuffer(), logPath.Capacity());
    AnalyzeLine line("Print Log File: %s\n\n\n", logPath.GetBuffer());
    WriteLine(file, line);

    WriteHeading(file, "Time");
    WriteLine(file, "\n\n");

    WriteHeading(file, "Memory");
    const int64_t setupBytes =
        static_cast<int64_t>(initialSetupEndBytes) - static_cast<int64_t>(initialSetupStartBytes);
    line.Format("Alloced during Initial Setup : %s\n", SizeText(setupBytes).GetBuffer());
    WriteLine(file, line);
    const int64_t worldBytes = static_cast<int64_t>(worldSetupEndBytes) - static_cast<int64_t>(worldSetupStartBytes);
    line.Format("Alloced during World Setup   : %s\n", SizeText(worldBytes).GetBuffer());
    WriteLine(file, line);
    WriteLine(file, "\n");

    WriteSizeofSection(file);
    WritePoolSection(file);
    WriteCounterSection(file);
    WriteTextureSections(file);
    WriteMeshSections(file);

    int64_t currentSoundBytes = 0;
    int64_t peakSoundBytes = 0;
    if (g_soundSystem != nullptr)
        g_soundSystem->GetMemoryStats(currentSoundBytes, peakSoundBytes);
    line.Format("Sounds: CurrentMemory:%d MaxMemory:%d\n", static_cast<int32_t>(currentSoundBytes),
                static_cast<int32_t>(peakSoundBytes));
    WriteTableHeading(file, line);
}

void GameAnalyze::WriteSizeofSection(File& file)
{
    WriteHeading(file, "Sizeof");
    WriteSizeRows<EntityType>(file, "Entity Defs", kEntityTypeCount, "%-20s %s\n",
                              [](EntityType type) { return EntityPool::DefSize(type); });
    WriteSizeRows<EntityType>(file, "Entities", kEntityTypeCount, "%-20s %s\n", [](EntityType type) {
        return g_entityPool != nullptr ? g_entityPool->EntitySize(type) : 0u;
    });
    WriteSizeRows<WorldActionType>(file, "WorldActionAtomics", kWorldActionTypeCount, "%-60s %s\n",
                                   [](WorldActionType type) { return WorldAction::AtomicSize(type); });
    WriteSizeRows<WorldActionEntityOperatorType>(
        file, "WorldActionEntityOperatorAtomics", kWorldActionEntityOperatorTypeCount, "%-60s %s\n",
        [](WorldActionEntityOperatorType type) { return WorldActionEntityOperator::AtomicSize(type); });
    WriteSizeRows<WorldActionPointOperatorType>(
        file, "WorldActionPointOperatorAtomics", kWorldActionPointOperatorTypeCount, "%-60s %s\n",
        [](WorldActionPointOperatorType type) { return WorldActionPointOperator::AtomicSize(type); });
    WriteLine(file, "\n");
}

void GameAnalyze::WritePoolSection(File& file)
{
    std::vector<const Pool*> pools;
    if (g_pools != nullptr)
    {
        for (int32_t i = 0; i < g_pools->Count(); ++i)
            pools.push_back((*g_pools)[i]);
    }
    const auto allocatedSize = [](const Pool* pool) {
        return static_cast<int64_t>(pool->ObjectSize()) * static_cast<int64_t>(pool->MaxObjectCount());
    };
    std::stable_sort(pools.begin(), pools.end(),
                     [&](const Pool* a, const Pool* b) { return allocatedSize(a) > allocatedSize(b); });
    AnalyzeLine line("%-60s %-20s %-20s %-20s %-20s %-4s\n", "Pools", "Allocated Size", "Object Size", "Max Count",
                     "Used Count", "Used %");
    WriteTableHeading(file, line);
    int64_t totalBytes = 0;
    for (const Pool* pool : pools)
    {
        const int64_t bytes = allocatedSize(pool);
        totalBytes += bytes;
        const FixedString<32> objectSize("%d", static_cast<int32_t>(pool->ObjectSize()));
        const FixedString<32> maxCount("%d", static_cast<int32_t>(pool->MaxObjectCount()));
        const FixedString<32> usedCount("%d", static_cast<int32_t>(pool->ObjectCount()));
        const double usedShare = pool->MaxObjectCount() > 0 ? static_cast<double>(pool->ObjectCount()) /
                                                                  static_cast<double>(pool->MaxObjectCount()) * 100.0
                                                            : 0.0;
        const FixedString<32> used("%.0f%%", usedShare);
        line.Format("%-60s %-20s %-20s %-20s %-20s %-4s\n", pool->Name(), SizeText(bytes).GetBuffer(),
                    objectSize.GetBuffer(), maxCount.GetBuffer(), usedCount.GetBuffer(), used.GetBuffer());
        WriteLine(file, line);
    }
    line.Format("\n\nTotal Pool Size = %f Mb\n", ToMegabytes(static_cast<double>(totalBytes)));
    WriteLine(file, line);
    WriteLine(file, "\n");
}

void GameAnalyze::WriteCounterSection(File& file)
{
    AnalyzeLine line("%-60s %-20s %-20s\n", "Counters", "Min", "Max");
    WriteTableHeading(file, line);
    const char* previousGroup = nullptr;
    const int32_t count = g_counters != nullptr ? g_counters->CounterCount() : 0;
    for (int32_t i = 0; i < count; ++i)
    {
        const Counter& counter = *g_counters->GetCounter(i);
        if (previousGroup == nullptr || std::strcmp(previousGroup, counter.GetGroup()) != 0)
        {
            line.Format("\n%-60s\n", counter.GetGroup());
            WriteLine(file, line);
        }
        previousGroup = counter.GetGroup();
        char minText[256];
        char maxText[256];
        counter.ValueToString(counter.IsMinSet() ? counter.GetMin() : 0.0f, minText, sizeof(minText));
        counter.ValueToString(counter.IsMaxSet() ? counter.GetMax() : 0.0f, maxText, sizeof(maxText));
        const FixedString<256> name("   %s", counter.GetName());
        line.Format("%-60s %-20s %-20s\n", name.GetBuffer(), minText, maxText);
        WriteLine(file, line);
    }
    WriteLine(file, "\n");
}

void GameAnalyze::WriteTextureSections(File& file)
{
    static const std::vector<Texture*> kNoTextures;
    WriteTextureTable(file, "All", g_textureSystem != nullptr ? g_textureSystem->GetTextures() : kNoTextures);
    for (int32_t i = 0; i < kTexturePoolTypeCount; ++i)
    {
        const TexturePoolType type = static_cast<TexturePoolType>(i);
        WriteTextureTable(file, ToString(type),
                          g_textureSystem != nullptr ? g_textureSystem->GetPool(type).GetTextures() : kNoTextures);
    }
}

void GameAnalyze::WriteMeshSections(File& file)
{
    for (int32_t i = 0; i < kMeshResourceVertexContentCount; ++i)
        WriteMeshTable(file, static_cast<MeshResourceVertexContent>(i));
}

void GameAnalyze::WriteMeshTable(File& file, MeshResourceVertexContent content)
{
    const int32_t index = static_cast<int32_t>(content);
    if (!ASSERT_AS(index >= 0 && index < kMeshResourceVertexContentCount, "false"))
        return;
    std::vector<const MeshResource*> resources;
    if (g_meshResourceSystem != nullptr)
    {
        for (int32_t i = 0; i < g_meshResourceSystem->GetResourceCount(content); ++i)
            resources.push_back(g_meshResourceSystem->GetResource(content, i));
    }
    std::stable_sort(resources.begin(), resources.end(), [](const MeshResource* a, const MeshResource* b) {
        return a->GetResourceSizeInBytes() > b->GetResourceSizeInBytes();
    });
    const FixedString<128> column("Meshes(%s)", ToString(content));
    AnalyzeLine line("%-60s %-20s %-20s %-20s\n", column.GetBuffer(), "Size", "Vertices", "Texture Memory");
    WriteTableHeading(file, line);
    double totalMegabytes = 0.0;
    for (const MeshResource* resource : resources)
    {
        const double megabytes = static_cast<double>(resource->GetResourceSizeInMegabytes());
        totalMegabytes += megabytes;
        const FixedString<32> size("%.*f", 1, megabytes);
        const FixedString<32> vertices("%d", resource->GetVertexCount());
        const FixedString<32> textureMemory("%.*f", 1, static_cast<double>(resource->GetTextureMemorySize()));
        line.Format("%-60s %-20s %-20s %-20s\n", resource->GetName(), size.GetBuffer(), vertices.GetBuffer(),
                    textureMemory.GetBuffer());
        WriteLine(file, line);
    }
    line.Format("\n\nTotal Mesh Size = %f Mb\n", totalMegabytes);
    WriteLine(file, line);
    WriteLine(file, "\n");
}
