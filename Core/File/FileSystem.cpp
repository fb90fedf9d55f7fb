#include "Core/File/FileSystem.h"

#include "Core/File/FilePathText.h"
#include "Core/Time/SystemTime.h"
#include "Core/Utility/Output.h"

#include <string>

FileSystem* g_fileSystem = nullptr;

namespace
{
const char* CopyResult(FilePath& out, const std::string& text)
{
    out = text.c_str();
    return out.GetBuffer();
}
}

bool FileSystem::StartsWithDot(const char* path)
{
    return path != nullptr && path[0] == '.';
}

const char* FileSystem::BuildFullFileName(FilePath& out, const char* folder, const char* fileName,
                                          const char* extension)
{
    std::string text;
    if (folder != nullptr && folder[0] != '\0')
    {
        FilePath fullFolder;
        text = StartsWithDot(folder) ? GetFullPath(fullFolder, folder) : FilePathText::WithForwardSlashes(folder);
        if (!text.empty() && text.back() != '/')
            text += '/';
    }
    text += FilePathText::WithForwardSlashes(fileName);
    if (extension != nullptr && extension[0] != '\0')
    {
        if (extension[0] != '.')
            text += '.';
        text += extension;
    }
    return CopyResult(out, text);
}

const char* FileSystem::GetDirectory(FilePath& out, const char* fileName)
{
    std::string folder = FilePathText::Split(fileName).folder;
    if (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return CopyResult(out, folder);
}

const char* FileSystem::GetExtension(FilePath& out, const char* fileName)
{
    return CopyResult(out, FilePathText::Split(fileName).extension);
}

const char* FileSystem::RemoveExtension(FilePath& out, const char* fileName)
{
    const FilePathText::Parts parts = FilePathText::Split(fileName);
    return CopyResult(out, parts.folder + parts.name);
}

const char* FileSystem::GetFileNameNoPath(FilePath& out, const char* fileName)
{
    const FilePathText::Parts parts = FilePathText::Split(fileName);
    return CopyResult(out, parts.name + parts.extension);
}

const char* FileSystem::GetFileNameNoPathNoExtension(FilePath& out, const char* fileName)
{
    return CopyResult(out, FilePathText::Split(fileName).name);
}

const char* FileSystem::MakeTimeStampedName(FilePath& out, const char* name, const char* extension,
                                            const SystemTime& time)
{
    const FixedString<256> timeStamp = MakeTimeStamp(time);
    out.Format("%s_%s%s", name, timeStamp.GetBuffer(), extension != nullptr ? extension : "");
    return out.GetBuffer();
}

const char* FileSystem::CombinePath(FilePath& out, const char* folder, const char* path)
{
    std::string base;
    if (folder != nullptr && folder[0] != '\0')
    {
        FilePath fullFolder;
        base = StartsWithDot(folder) ? GetFullPath(fullFolder, folder) : FilePathText::WithForwardSlashes(folder);
    }
    const std::string leaf = FilePathText::WithForwardSlashes(path);
    ASSERT(!base.empty() || !leaf.empty());
    return CopyResult(out, FilePathText::Combine(base, leaf));
}

const char* FileSystem::GetAppDirectory(FilePath& out)
{
    FilePath appFileName;
    GetAppFullFileName(appFileName);
    return GetDirectory(out, appFileName);
}

FixedString<256> MakeTimeStamp(const SystemTime& time)
{
    // Fixed widths, largest unit first: the names of a folder's files sort by when they were made.
    return FixedString<256>("%04d-%02d-%02d_%02d-%02d-%02d", time.year, time.month, time.day, time.hour, time.minute,
                            time.second);
}
