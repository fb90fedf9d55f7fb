// The meta-data dump: for every data item loaded from a folder of data files, one small ".meta"
// text archive in an output folder that names the item, its type and its source file and, for most
// types, holds the item's whole definition, for the tools that index the game's data. It runs
// instead of the game. Ids from data become file names, so an id that could reach outside the
// output folder is refused; old ".meta" files are deleted only directly inside the output folder.
#pragma once

#include "Core/File/FileSystem.h"
#include "Core/Type/DynamicVector.h"

class Archive;

class GameMetaData
{
public:
    static constexpr const char* kMetaExtension = ".meta";
    static constexpr const char* kLoadContext = "meta-data-export";

    // logFilePath may be empty: the dump then logs only to the program's log.
    void Dump(const char* logFilePath, const char* outputFolder, const char* inputFolder);
    // The ".meta" regular files directly inside folder; sub-folders and links are left alone.
    void DeleteOldMetaFiles(const char* folder);
    void DumpFolder(const char* inputFolder, const char* outputFolder);
    // False when the file's extension is not handled.
    bool DumpFile(const char* outputFolder, const char* path);
    // "<type>.<id>.meta" in outputFolder with its three lines, or null when it could not be created or
    // the id is unsafe as a file name (reported). The caller fills and closes it (CloseMetaFile).
    Archive* WriteMetaFile(const char* outputFolder, const char* sourceFileName, const char* itemType,
                           const char* itemId);
    void CloseMetaFile(Archive* archive);

    // Whether an id taken from data may become part of a file name in the output folder.
    static bool IsSafeItemId(const char* itemId);

private:
    // The meta file with the item's body written in meta mode; nothing when the file is not made.
    template <typename WriteBody>
    void WriteItem(const char* outputFolder, const char* sourceFileName, const char* itemType, const char* itemId,
                   WriteBody&& writeBody);
    void DumpWindowDefs(const char* outputFolder, const char* path, const char* baseName);
    void DumpBrushes(const char* outputFolder, const char* path);
    void DumpEntities(const char* outputFolder, const char* path);
    void DumpWorldConst(const char* outputFolder, const char* path, const char* baseName);
    void DumpEffect(const char* outputFolder, const char* path, const char* baseName);
    // The mesh definition of the file; the meshes loaded for it are dropped again at once.
    void DumpMesh(const char* outputFolder, const char* path);
    void DumpSound(const char* outputFolder, const char* path, const char* baseName);
    // Every cursor icon type's record, under its name.
    void DumpCursorIcons(const char* outputFolder, const char* path);
    void DumpTerrainItems(const char* outputFolder, const char* path, const char* baseName);
    void DumpStrings(const char* outputFolder);
};
