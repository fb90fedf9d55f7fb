#include "Core/String/StringSystem.h"

#include "Core/Archive/Archive.h"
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
    int32_t stringCount = 0;
    archive.ReadElementCount("stringCount", stringCount, ElementCountOptions{});
    valuePool.Setup(stringCount);
    _strings.Setup(stringCount);
    for (int32_t i = 0; i < stringCount; ++i)
    {
        StringEntry entry;
        archive.ReadObject("string", entry);
        // A file that ends early has no more entries to give.
        if (archive.HasFailed())
            break;
        // A duplicate keeps the first text and takes no buffer, so nothing is left unreleased.
        if (_strings.GetMap().HasKey(entry.id))
        {
            ReportAssert(__FILE__, __LINE__, "!HasKey(key)");
            continue;
        }
        const int32_t length = entry.value.Length();
        char* value = valuePool.Acquire(length);
        StringCopy(value, static_cast<size_t>(length) + 1, entry.value);
        _strings.Add(entry.id, value);
    }
    RaiseLanguageSerial();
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
