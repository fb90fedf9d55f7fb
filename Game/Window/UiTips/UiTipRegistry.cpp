/*
 * Remembers which tips the player has seen, as one flag per tip type, and keeps them as JSON in a
 * local file and in Steam's remote storage. Load prefers the local file and asks the remote
 * storage only when that yields no text. MarkShown changes a flag in memory and marks the registry
 * dirty; nothing reaches a file until Save, which does nothing while the registry is clean. The
 * JSON holds a version and the names of the shown tips, so ToJson and Parse must agree on both
 * keys.
 */
#include "Game/Window/UiTips/UiTipRegistry.h"

#include "Core/File/File.h"
#include "Core/File/ReadTextFile.h"
#include "Core/Json/RapidJsonHelper.h"
#include "Core/Json/RapidJsonStringBuilder.h"
#include "Core/Json/RapidJsonStringParser.h"
#include "Core/String/StringLib.h"
#include "Core/Utility/Output.h"
#include "Game/Steam/Steam.h"

namespace
{
constexpr const char* kTemporarySuffix = ".tmp";
}

UiTipRegistry::UiTipRegistry()
{
    for (int32_t i = 0; i < kUiTipTypeCount; ++i)
        _isShown[i] = false;
}

void UiTipRegistry::Load()
{
    DynamicString text;
    ReadLocalFile(text);
    // The text decides, not ReadLocalFile's result: a missing file, a failed open and an empty
    // file all lead to the remote copy.
    if (text.IsEmpty())
    {
        if (g_steam != nullptr)
            g_steam->GetRemoteStorageManager().ReadTextFile(kFileName, text);
        // Whatever the cloud holds, the next save writes the local copy that is missing.
        _isDirty = true;
    }
    // Neither copy exists, as on a first run: the flags stay as they are.
    if (text.IsEmpty())
        return;
    Parse(text);
}

void UiTipRegistry::Save()
{
    if (!_isDirty)
        return;
    const DynamicString text = ToJson();
    // Both copies get the same text, and a failed local write does not keep the remote one from
    // being written.
    WriteLocalFile(text);
    if (g_steam != nullptr)
        g_steam->GetRemoteStorageManager().WriteTextFile(kFileName, text, text.Length());
    _isDirty = false;
}

void UiTipRegistry::MarkShown(UiTipType tip)
{
    if (!ASSERT_AS(_isShown.IsIndexValid(static_cast<int32_t>(tip)), "IsIndexValid(i)"))
        return;
    _isShown[static_cast<int32_t>(tip)] = true;
    _isDirty = true;
}

bool UiTipRegistry::IsShown(UiTipType tip) const
{
    if (!ASSERT_AS(_isShown.IsIndexValid(static_cast<int32_t>(tip)), "IsIndexValid(i)"))
        return false;
    return _isShown[static_cast<int32_t>(tip)];
}

// Only ever sets flags and never clears one, so a tip marked before loading stays marked.
void UiTipRegistry::Parse(const char* text)
{
    RapidJsonStringParser parser("UiTipRegistry");
    RapidJsonParsedValue root = parser.Parse(text != nullptr ? text : "");
    // A missing or non-numeric version counts as 0.
    if (parser.GetIntOrZero(root, "version") != kVersion)
    {
        OUTPUT_PRINT("UiTipRegistry found mismatched version. Not loading old state...");
        return;
    }
    RapidJsonParsedValue shownTips(parser);
    parser.GetArray(root, "shownTips", shownTips);
    for (const rapidjson::Value& element : shownTips.value.GetArray())
    {
        const char* name = "";
        if (element.IsString())
            name = element.GetString();
        else
            RapidJsonHelper::LogError(parser.Context(), "array element is not a String");
        const UiTipType tip = FromString<UiTipType>(name);
        // An unknown name costs only its own entry, and the skip keeps Invalid from being used as
        // an array index below.
        if (tip == UiTipType::Invalid)
        {
            OUTPUT_PRINT("WARNING : found unknown UiTipType : %s", name);
            continue;
        }
        _isShown[static_cast<int32_t>(tip)] = true;
    }
}

DynamicString UiTipRegistry::ToJson() const
{
    RapidJsonStringBuilder builder;
    builder.AddInt("version", kVersion);
    rapidjson::Value shownTips(rapidjson::kArrayType);
    for (int32_t i = 0; i < kUiTipTypeCount; ++i)
    {
        // StringRef stores the pointer without copying the characters, so the name has to outlive
        // the builder's use of it. The allocator is for the growing array.
        if (_isShown[i])
            shownTips.PushBack(rapidjson::StringRef(ToString(static_cast<UiTipType>(i))), builder.GetAllocator());
    }
    builder.AddValue("shownTips", shownTips);
    builder.Finalize();
    DynamicString text;
    text.Append(builder.GetString());
    return text;
}

// Returns an empty path when there is no file system. Both callers test for that before they touch
// g_fileSystem, so the path check doubles as their null check.
FilePath UiTipRegistry::LocalPath()
{
    FilePath path;
    if (g_fileSystem == nullptr)
        return path;
    FilePath folder;
    g_fileSystem->GetUserFilePath(folder, kFolderName);
    g_fileSystem->CombinePath(path, folder, kFileName);
    return path;
}

bool UiTipRegistry::ReadLocalFile(DynamicString& out) const
{
    out.Clear();
    const FilePath path = LocalPath();
    if (path.IsEmpty() || !g_fileSystem->FileExists(path))
        return false;
    File* localStorageFile = g_fileSystem->OpenFile(path, FileAccess::Read, FileTranslation::Text);
    if (!ASSERT(localStorageFile != NULL))
        return false;
    ReadTextFile(*localStorageFile, out);
    g_fileSystem->CloseFile(localStorageFile);
    return true;
}

// Writes a temporary file beside the real one and renames it into place, so a failed write leaves
// the previous file as it was.
void UiTipRegistry::WriteLocalFile(const DynamicString& text) const
{
    const FilePath path = LocalPath();
    if (path.IsEmpty())
        return;
    FilePath temporaryPath;
    // The suffix adds 4 characters, so the longest path let through has Capacity() - 5, which
    // leaves one place for the terminator.
    if (path.Length() + GetStringLength(kTemporarySuffix) >= FilePath::Capacity())
    {
        REPORT_ERROR("File path is too long to write: %s", path.GetBuffer());
        return;
    }
    temporaryPath.Format("%s%s", path.GetBuffer(), kTemporarySuffix);
    // Binary: the text goes out byte for byte, without the byte-order mark a text file starts with.
    File* localStorageFile = g_fileSystem->OpenFile(temporaryPath, FileAccess::Write, FileTranslation::Binary);
    if (!ASSERT(localStorageFile != NULL))
        return;
    const bool isWritten = localStorageFile->WriteBytes(text.GetBuffer(), text.Length());
    // Closed before the result is looked at, because the file is deleted or renamed next and
    // Windows may refuse either while it is open.
    g_fileSystem->CloseFile(localStorageFile);
    if (!isWritten)
    {
        REPORT_ERROR("Failed to write file: %s", path.GetBuffer());
        g_fileSystem->DeleteFile(temporaryPath, false);
        return;
    }
    // Any result but 0 is taken as a failure, and the temporary file is then removed.
    if (g_fileSystem->Rename(temporaryPath, path) != 0)
    {
        REPORT_ERROR("Failed to replace file: %s", path.GetBuffer());
        g_fileSystem->DeleteFile(temporaryPath, false);
    }
}
