#include "Core/String/StringSystem.h"

#include "Core/Archive/Archive.h"
#include "Core/Archive/CountedElements.h"
#include "Core/Data/DataSystem.h"
#include "Core/String/StringEntry.h"
#include "Core/Utility/Output.h"

StringSystem* g_stringSystem = nullptr;

namespace
{
// Shared by every string system of the run, so that a serial is never handed out twice.
int32_t g_lastLanguageSerial = 0;
}

StringSystem::StringSystem()
    : missingText("null")
{
    RaiseLanguageSerial();
}

StringSystem::~StringSystem()
{
    const bool isLanguageCleared = ASSERT(_language == StringLanguage::Invalid);
    const bool isTableEmpty = ASSERT(_strings.IsEmpty());
    if (!isLanguageCleared || !isTableEmpty)
        Clear();
}

void StringSystem::RaiseLanguageSerial()
{
    ++g_lastLanguageSerial;
    languageSerial = g_lastLanguageSerial;
}

void StringSystem::LoadLanguage(StringLanguage language)
{
    OUTPUT_PRINT("StringSystem::LoadLanguage : %s", ToString(language));
    Clear();
    _language = language;
    if (ASSERT(g_dataSystem != NULL))
    {
        // An empty code (a value that is no language) names no file: the data system reports it missing.
        const DataAddress address =
            g_dataSystem->GetAddress("String", ".string", ToCode(language), "StringSystem", true);
        if (address.IsValid())
        {
            Stream* stream = g_dataSystem->OpenStreamToReadInternal(address);
            Archive* archive = g_dataSystem->OpenArchiveToRead(stream, false, -1, true);
            if (ASSERT(archive != NULL))
            {
                ReadTable(*archive);
                g_dataSystem->CloseArchive(archive);
            }
        }
    }
    RaiseLanguageSerial();
}

void StringSystem::ReadTable(Archive& archive)
{
    // A table holds many short texts, more than the ceiling of record lists: where the archive knows
    // its bytes left, they alone bound the count.
    ElementCountOptions options;
    if (archive.GetRemainingByteCount() >= 0)
        options.largestCount = INT32_MAX;
    const auto setUp = [this](int32_t count) {
        valuePool.Setup(count);
        _strings.Setup(count);
        return true;
    };
    // Entries go into the pool and the map, not into a container of their own.
    ReadCountedElements(archive, "stringCount", options, setUp, [this, &archive] {
        StringEntry entry;
        archive.ReadObject("string", entry);
        // A file that ends early has no more entries to give.
        if (!archive.HasFailed())
            AddEntry(entry);
    });
    RaiseLanguageSerial();
}

void StringSystem::AddEntry(const StringEntry& entry)
{
    // A duplicate keeps the first text and takes no buffer, so nothing is left unreleased.
    if (!ASSERT_AS(!_strings.GetMap().HasKey(entry.id), "!HasKey(key)"))
        return;
    const int32_t length = entry.value.Length();
    char* value = valuePool.Acquire(length);
    StringCopy(value, static_cast<size_t>(length) + 1, entry.value);
    _strings.Add(entry.id, value);
}

const char* StringSystem::FindString(const char* id, const char* errorContext)
{
    const char* value = nullptr;
    if (!_strings.GetMap().TryGetValue(value, id))
    {
        REPORT_ERROR("Failed to find StringId: %s\n\nError Context:\n%s", id, errorContext);
        return missingText;
    }
    return value;
}

void StringSystem::Clear()
{
    _language = StringLanguage::Invalid;
    for (const auto& entry : _strings.GetMap())
        valuePool.Release(entry.second);
    _strings.ReleaseAll();
    _strings.Teardown();
    valuePool.Teardown();
    RaiseLanguageSerial();
}
