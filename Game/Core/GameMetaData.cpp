#include "Game/Core/GameMetaData.h"

#include "Core/Archive/Archive.h"
#include "Core/Data/DataSystem.h"
#include "Core/Effect/EffectDef.h"
#include "Core/Effect/EffectDefSystem.h"
#include "Core/File/File.h"
#include "Core/Render/Brush/Brush.h"
#include "Core/Render/Brush/BrushSet.h"
#include "Core/Render/Brush/BrushSystem.h"
#include "Core/Render/Mesh/MeshResource.h"
#include "Core/Render/Mesh/MeshResourceSystem.h"
#include "Core/Sound/SoundDefSet.h"
#include "Core/Sound/SoundSystem.h"
#include "Core/String/FixedString.h"
#include "Core/String/StringLib.h"
#include "Core/String/StringSystem.h"
#include "Core/Utility/Output.h"
#include "Core/Window/WindowDef.h"
#include "Core/Window/WindowDefSet.h"
#include "Core/Window/WindowDefSystem.h"
#include "Game/Core/GameMetaDataLogHook.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/EntityDefSystem.h"
#include "Game/Terrain/TerrainLibraries.h"
#include "Game/UserInterface/CursorIcons.h"
#include "Game/World/WorldConst.h"
#include "Game/World/WorldConstData.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace
{
constexpr int32_t kMetaArchiveVersion = 0;

// The extensions that carry nothing to index; a manifest only lists the files that do.
bool IsSkippedExtension(const std::string& extension)
{
    return extension == ".string" || extension == ".world" || extension == ".fx" || extension == ".txt" ||
           extension.find("manifest") != std::string::npos;
}

std::string LowerCase(const char* text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}
} // namespace

bool GameMetaData::IsSafeItemId(const char* itemId)
{
    if (itemId == nullptr || itemId[0] == '\0')
        return false;
    return std::strchr(itemId, '/') == nullptr && std::strchr(itemId, '\\') == nullptr &&
           std::strstr(itemId, "..") == nullptr;
}

void GameMetaData::Dump(const char* logFilePath, const char* outputFolder, const char* inputFolder)
{
    File* logFile = nullptr;
    if (logFilePath != nullptr && logFilePath[0] != '\0' && g_fileSystem != nullptr &&
        g_fileSystem->CanOpenFile(logFilePath, FileAccess::Write))
        logFile = g_fileSystem->OpenFile(logFilePath, FileAccess::Write, FileTranslation::Text);
    GameMetaDataLogHook* hook = nullptr;
    if (logFile != nullptr && g_output != nullptr)
    {
        hook = new GameMetaDataLogHook(*logFile);
        g_output->AddHook(hook);
    }

    // A folder named for a first dump need not exist yet; without it every item would fail alone.
    if (g_fileSystem != nullptr && outputFolder != nullptr && outputFolder[0] != '\0' &&
        !g_fileSystem->DirectoryExists(outputFolder))
        g_fileSystem->CreateDirectory(outputFolder);
    DeleteOldMetaFiles(outputFolder);
    DumpFolder(inputFolder, outputFolder);

    // Removed even when a later hook became the active one: the output must not keep a hook that is
    // destroyed here.
    if (hook != nullptr && g_output != nullptr)
        g_output->RemoveHook(hook);
    delete hook;
    if (logFile != nullptr && ASSERT(g_fileSystem != NULL))
        g_fileSystem->CloseFile(logFile);
}

void GameMetaData::DeleteOldMetaFiles(const char* folder)
{
    // Only regular files directly in the folder, never through a link: an output folder chosen by
    // mistake loses nothing but earlier dumps.
    std::vector<std::filesystem::path> oldFiles;
    std::error_code error;
    for (std::filesystem::directory_iterator i(folder, error), end; !error && i != end; i.increment(error))
    {
        std::error_code statusError;
        const std::filesystem::file_status status = i->symlink_status(statusError);
        if (!statusError && std::filesystem::is_regular_file(status) &&
            LowerCase(i->path().extension().string().c_str()) == kMetaExtension)
            oldFiles.push_back(i->path());
    }
    OUTPUT_PRINT("Deleting %d old meta data files from %s.", static_cast<int32_t>(oldFiles.size()), folder);
    for (const std::filesystem::path& path : oldFiles)
    {
        std::error_code removeError;
        if (!std::filesystem::remove(path, removeError))
            REPORT_ERROR("Failed to delete %s", path.string().c_str());
    }
}

void GameMetaData::DumpFolder(const char* inputFolder, const char* outputFolder)
{
    if (!ASSERT(g_fileSystem != NULL))
        return;
    DynamicVector<FilePath> files;
    g_fileSystem->ListFiles(files, inputFolder, "*.*");
    OUTPUT_PRINT("Found %d files in %s.", files.Count(), inputFolder);
    DynamicVector<FilePath> unknownFiles;
    for (int32_t i = 0; i < files.Count(); ++i)
    {
        if (!DumpFile(outputFolder, files[i]))
            unknownFiles.PushBack(files[i]);
    }
    OUTPUT_PRINT("Found %d files with unknown extensions", unknownFiles.Count());
    for (int32_t i = 0; i < unknownFiles.Count(); ++i)
        OUTPUT_PRINT("! %s", unknownFiles[i].GetBuffer());
    DumpStrings(outputFolder);
}

bool GameMetaData::DumpFile(const char* outputFolder, const char* path)
{
    OUTPUT_PRINT("Dumping %s", path);
    if (!ASSERT(g_fileSystem != NULL))
        return true;
    FilePath extensionText;
    const std::string extension = LowerCase(g_fileSystem->GetExtension(extensionText, path));
    FilePath baseName;
    g_fileSystem->GetFileNameNoPathNoExtension(baseName, path);
    if (IsSkippedExtension(extension))
        return true;
    if (extension == ".window")
        DumpWindowDefs(outputFolder, path, baseName);
    else if (extension == ".brush")
        DumpBrushes(outputFolder, path);
    else if (extension == ".entity")
        DumpEntities(outputFolder, path);
    else if (extension == ".worldconst")
        DumpWorldConst(outputFolder, path, baseName);
    else if (extension == ".tga" || extension == ".dds")
        CloseMetaFile(WriteMetaFile(outputFolder, path, "Texture", baseName));
    else if (extension == ".mesh")
        DumpMesh(outputFolder, path);
    else if (extension == ".effect")
        DumpEffect(outputFolder, path, baseName);
    else if (extension == ".sound")
        DumpSound(outputFolder, path, baseName);
    else if (extension == ".cursoricons")
        DumpCursorIcons(outputFolder, path);
    else if (extension == ".terrainlibrary")
        DumpTerrainItems(outputFolder, path, baseName);
    else
        return false;
    return true;
}

Archive* GameMetaData::WriteMetaFile(const char* outputFolder, const char* sourceFileName, const char* itemType,
                                     const char* itemId)
{
    if (!ASSERT(g_fileSystem != NULL) || !ASSERT(g_dataSystem != NULL))
        return nullptr;
    // The id comes from data and becomes part of a file name.
    if (!IsSafeItemId(itemId))
    {
        REPORT_ERROR("Refused meta data item id that is not a plain file name: %s.%s (%s)", itemType, itemId,
                     sourceFileName);
        return nullptr;
    }
    FixedString<512> name;
    name.Format("%s.%s%s", itemType, itemId, kMetaExtension);
    FilePath path;
    g_fileSystem->CombinePath(path, outputFolder, name);
    OUTPUT_PRINT("-> %s", path.GetBuffer());
    Stream* stream = g_dataSystem->OpenFileStreamToWrite(path);
    Archive* archive = stream != nullptr
                           ? g_dataSystem->OpenArchiveToWrite(stream, ArchiveFormat::Text, false, kMetaArchiveVersion)
                           : nullptr;
    if (!ASSERT(archive != NULL))
    {
        if (stream != nullptr)
            g_dataSystem->CloseStream(stream);
        return nullptr;
    }
    FixedString<1024> line;
    line.Format("SourceFileName,%s", sourceFileName);
    archive->WriteRawLine(line);
    line.Format("ItemType,%s", itemType);
    archive->WriteRawLine(line);
    line.Format("ItemId,%s", itemId);
    archive->WriteRawLine(line);
    return archive;
}

void GameMetaData::CloseMetaFile(Archive* archive)
{
    if (archive != nullptr && ASSERT(g_dataSystem != NULL))
        g_dataSystem->CloseArchive(archive);
}

template <typename WriteBody>
void GameMetaData::WriteItem(const char* outputFolder, const char* sourceFileName, const char* itemType,
                             const char* itemId, WriteBody&& writeBody)
{
    Archive* archive = WriteMetaFile(outputFolder, sourceFileName, itemType, itemId);
    if (archive == nullptr)
        return;
    // Only while the item writes itself: what it writes for the tools may differ from its data file.
    archive->SetMeta(true);
    writeBody(*archive);
    archive->SetMeta(false);
    CloseMetaFile(archive);
}

void GameMetaData::DumpWindowDefs(const char* outputFolder, const char* path, const char* baseName)
{
    WindowDefSet* set = g_windowDefSystem != nullptr ? g_windowDefSystem->FindSetByName(baseName) : nullptr;
    if (set == nullptr)
    {
        OUTPUT_PRINT("Found WindowDef not registered: %s", path);
        return;
    }
    if (!ASSERT(set->WindowDefCount() > 0))
        return;
    WindowDef* def = set->FirstDef();
    if (def != nullptr)
        WriteItem(outputFolder, path, "WindowDef", baseName, [def](Archive& archive) { def->Write(archive); });
}

void GameMetaData::DumpMesh(const char* outputFolder, const char* path)
{
    MeshResource* meshResource =
        g_meshResourceSystem != nullptr ? g_meshResourceSystem->LoadMeshResourceFromFile(path) : nullptr;
    if (!ASSERT(meshResource != NULL))
        return;
    WriteItem(outputFolder, path, "Mesh", meshResource->GetName(),
              [meshResource](Archive& archive) { meshResource->GetDef()->Write(archive); });
    // A large data folder would otherwise keep every mesh it holds loaded.
    g_meshResourceSystem->RequestReload();
    g_meshResourceSystem->ReloadIfRequested();
}

void GameMetaData::DumpBrushes(const char* outputFolder, const char* path)
{
    DataAddress address;
    address.SetFileSystemPath(path);
    BrushSet* set = g_brushSystem != nullptr && address.IsValid() ? g_brushSystem->FindBrushSet(address) : nullptr;
    if (set == nullptr)
    {
        OUTPUT_PRINT("Found BrushSet not registered: %s", path);
        return;
    }
    for (int32_t i = 0; i < set->brushes.Count(); ++i)
    {
        Brush& brush = set->brushes[i];
        WriteItem(outputFolder, path, "Brush", brush.GetId(), [&brush](Archive& archive) { brush.Write(archive); });
    }
}

void GameMetaData::DumpEntities(const char* outputFolder, const char* path)
{
    FilePath fullPath;
    g_fileSystem->GetFullPath(fullPath, path);
    int32_t dumpedCount = 0;
    const int32_t defCount = g_entityDefSystem != nullptr ? g_entityDefSystem->GetDefCount() : 0;
    for (int32_t i = 0; i < defCount; ++i)
    {
        EntityDef* def = g_entityDefSystem->GetDef(i);
        if (def == nullptr || !def->sourceAddress.IsValid())
            continue;
        FilePath defPath;
        g_fileSystem->GetFullPath(defPath, def->sourceAddress.path);
        if (StringCompareNoCase(defPath, fullPath) != 0)
            continue;
        ++dumpedCount;
        WriteItem(outputFolder, path, "EntityDef", def->entityDefId.GetName(),
                  [def](Archive& archive) { def->Write(archive); });
    }
    if (dumpedCount == 0)
        OUTPUT_PRINT("Found entity not in manifest: %s", path);
}

void GameMetaData::DumpWorldConst(const char* outputFolder, const char* path, const char* baseName)
{
    WorldConstData* section = g_worldConst != nullptr ? g_worldConst->FindSection(baseName) : nullptr;
    if (section == nullptr)
    {
        OUTPUT_PRINT("Found WorldConstData not registered: %s", path);
        return;
    }
    WriteItem(outputFolder, path, "WorldConst", baseName, [section](Archive& archive) { section->Write(archive); });
}

void GameMetaData::DumpEffect(const char* outputFolder, const char* path, const char* baseName)
{
    EffectDef* effectDef = g_effectDefSystem != nullptr ? g_effectDefSystem->FindOrLoadEffectDef(baseName) : nullptr;
    if (!ASSERT(effectDef != NULL))
        return;
    WriteItem(outputFolder, path, "Effect", effectDef->name,
              [effectDef](Archive& archive) { effectDef->Write(archive); });
}

void GameMetaData::DumpSound(const char* outputFolder, const char* path, const char* baseName)
{
    SoundDefSet* set = g_soundSystem != nullptr ? g_soundSystem->FindSoundDefSet(path) : nullptr;
    if (set != nullptr)
        WriteItem(outputFolder, path, "Sound", baseName, [set](Archive& archive) { set->Write(archive); });
}

void GameMetaData::DumpCursorIcons(const char* outputFolder, const char* path)
{
    if (!ASSERT(g_cursorIcons != NULL))
        return;
    for (int32_t i = 0; i < kCursorIconTypeCount; ++i)
    {
        const CursorIconType iconType = static_cast<CursorIconType>(i);
        CursorIconDef& def = g_cursorIcons->GetIconDef(iconType);
        WriteItem(outputFolder, path, "CursorIcon", ToString(iconType),
                  [&def](Archive& archive) { def.Write(archive); });
    }
}

void GameMetaData::DumpTerrainItems(const char* outputFolder, const char* path, const char* baseName)
{
    TerrainLibraryBase* const libraries[] = {g_terrainMaterialLibrary, g_terrainPropLibrary,  g_terrainLightLibrary,
                                             g_terrainDecalLibrary,    g_terrainWaterLibrary, g_terrainSkyLibrary};
    TerrainLibraryBase* library = nullptr;
    for (TerrainLibraryBase* candidate : libraries)
    {
        if (candidate != nullptr && StringCompareNoCase(candidate->GetTypeName(), baseName) == 0)
            library = candidate;
    }
    if (!ASSERT(library != NULL))
        return;
    FixedString<128> itemType;
    itemType.Format("TerrainItem-%s", library->GetTypeName());
    for (int32_t i = 0; i < library->GetItemCount(); ++i)
    {
        WriteItem(outputFolder, path, itemType, library->GetItemName(i),
                  [library, i](Archive& archive) { library->WriteItem(i, archive); });
    }
}

void GameMetaData::DumpStrings(const char* outputFolder)
{
    if (!ASSERT(g_stringSystem != NULL) || !ASSERT(g_dataSystem != NULL))
        return;
    g_stringSystem->LoadLanguage(StringLanguage::English);
    FixedString<261> sourcePath;
    const DataProvider provider = g_dataSystem->GetActiveProvider();
    if (ASSERT(provider == DataProvider::FileSystem || provider == DataProvider::Packages))
    {
        const DataAddress address =
            g_dataSystem->GetAddress("String", ".string", ToCode(StringLanguage::English), "StringSystem", false);
        if (address.IsValid())
            sourcePath = address.path;
    }
    // Sorted, so two dumps of the same data write their files in the same order.
    std::vector<std::string> ids;
    for (const auto& entry : g_stringSystem->GetEntries())
        ids.emplace_back(entry.first);
    std::sort(ids.begin(), ids.end());
    for (const std::string& id : ids)
        CloseMetaFile(WriteMetaFile(outputFolder, sourcePath, "String", id.c_str()));
}
