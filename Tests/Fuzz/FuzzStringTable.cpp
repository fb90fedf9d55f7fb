#include "Fuzz/FuzzStringTable.h"

#include "Core/Archive/Archive.h"
#include "Core/Archive/ArchiveFormat.h"
#include "Core/Data/DataSystem.h"
#include "Core/String/StringEntry.h"
#include "Core/String/StringLanguage.h"
#include "Core/String/StringSystem.h"
#include "Fuzz/FuzzCheck.h"
#include "Fuzz/FuzzDataRoot.h"
#include "Fuzz/FuzzInput.h"

#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace
{
using Entries = std::vector<std::pair<std::string, std::string>>;

std::string TablePath(StringLanguage language)
{
    return std::string("String/") + ToCode(language) + ".string";
}

// The table a file holds as the file format describes it: "stringCount", then that many
// entries "string", the first of each id kept, up to where the data gives out.
Entries ReadEntries(DataSystem& dataSystem, StringLanguage language)
{
    Entries entries;
    const DataAddress address = dataSystem.GetAddress("String", ".string", ToCode(language), "fuzz", false);
    if (!address.IsValid())
        return entries;
    Stream* stream = dataSystem.OpenStreamToReadInternal(address);
    Archive* archive = dataSystem.OpenArchiveToRead(stream, false, -1, true);
    if (archive == nullptr)
        return entries;
    int32_t count = 0;
    archive->ReadElementCount("stringCount", count, ElementCountOptions{});
    std::set<std::string> ids;
    for (int32_t i = 0; i < count; ++i)
    {
        StringEntry entry;
        archive->ReadObject("string", entry);
        if (archive->HasFailed())
            break;
        if (ids.insert(entry.id.GetBuffer()).second)
            entries.emplace_back(entry.id.GetBuffer(), entry.value.GetBuffer());
    }
    dataSystem.CloseArchive(archive);
    return entries;
}

// Loads the language and checks the table against what its file holds.
bool LoadAndCheck(StringSystem& system, DataSystem& dataSystem, StringLanguage language, Entries& entries)
{
    const int32_t serialBefore = system.GetLanguageSerial();
    system.LoadLanguage(language);
    if (!FUZZ_CHECK(system.GetLanguageSerial() > serialBefore))
        return false;
    entries = ReadEntries(dataSystem, language);
    if (!FUZZ_CHECK(system.Count() == static_cast<int32_t>(entries.size())))
        return false;
    for (const auto& [id, value] : entries)
    {
        if (!FUZZ_CHECK(std::strcmp(system.FindString(id.c_str(), "fuzz"), value.c_str()) == 0))
            return false;
    }
    return true;
}

// Writes the entries as a binary ".string" file of the language, as a tool writing tables would.
bool WriteTable(DataSystem& dataSystem, const std::string& path, const Entries& entries)
{
    Stream* stream = dataSystem.OpenFileStreamToWrite(path.c_str());
    if (!FUZZ_CHECK(stream != nullptr))
        return false;
    Archive* archive = dataSystem.OpenArchiveToWrite(stream, ArchiveFormat::Binary, false, 0);
    if (!FUZZ_CHECK(archive != nullptr))
        return false;
    archive->WriteElementCount("stringCount", static_cast<int32_t>(entries.size()), ElementCountOptions{});
    for (const auto& [id, value] : entries)
    {
        StringEntry entry;
        entry.id.Append(id.c_str());
        entry.value.Append(value.c_str());
        archive->WriteObject("string", entry);
    }
    dataSystem.CloseArchive(archive);
    return true;
}
}

void FuzzStringTable(const uint8_t* data, size_t size)
{
    // A duplicate id, and a file whose header names no archive form, are reported with these by design.
    FuzzOutputScope output({"!HasKey(key)", "archive != NULL"});
    FuzzInput input(data, size);
    const uint8_t options = input.TakeByte();
    size_t firstSize = 0;
    const uint8_t* first = input.TakeBytes(input.TakeUInt16(), firstSize);
    size_t secondSize = 0;
    const uint8_t* second = input.TakeBytes(input.Remaining(), secondSize);

    FuzzDataRoot root;
    DataSystem& dataSystem = root.GetDataSystem();
    if (!FUZZ_CHECK(!root.Write(TablePath(StringLanguage::English), first, firstSize).empty()))
        return;
    if ((options & 1) == 0 && !FUZZ_CHECK(!root.Write(TablePath(StringLanguage::French), second, secondSize).empty()))
        return;

    StringSystem system;
    Entries english;
    Entries french;
    if (LoadAndCheck(system, dataSystem, StringLanguage::English, english) &&
        LoadAndCheck(system, dataSystem, StringLanguage::French, french))
    {
        // The first table written out again and loaded as a third language reads back the same.
        Entries written;
        if (WriteTable(dataSystem, root.Path(TablePath(StringLanguage::German)), english) &&
            LoadAndCheck(system, dataSystem, StringLanguage::German, written))
            FUZZ_CHECK(written == english);
    }
    system.Clear();
}
