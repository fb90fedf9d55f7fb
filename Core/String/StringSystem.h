// The string table of the current language: every text the player reads, by
// id. A table is loaded from the language's ".string" file in the data folder
// "String"; each text is stored once in pooled buffers sized from the file.
// StringIds cache the texts they look up and look them up again when the
// language serial has moved on, so no cached pointer into a replaced table is
// ever used.
#pragma once

#include "Core/String/FixedString.h"
#include "Core/String/StringLanguage.h"
#include "Core/String/StringPool.h"

#include <cstdint>

class Archive;
class StringEntry;

class StringSystem
{
public:
    StringSystem();
    // Teardown clears the table first; a table still loaded is reported and cleared.
    ~StringSystem();
    StringSystem(const StringSystem&) = delete;
    StringSystem& operator=(const StringSystem&) = delete;

    // Replaces the table with the language's file. A missing file (reported by the data
    // system) or a language without a code leaves the table empty.
    void LoadLanguage(StringLanguage language);
    // Reads a table from an archive opened on a ".string" file, after the archive's header:
    // "stringCount", then that many objects "string" (Clear first). A duplicate id is
    // reported ("!HasKey(key)") and the first entry stays. The count is bounded by the
    // bytes left (by the ceiling of record lists where the archive cannot tell them).
    void ReadTable(Archive& archive);

    // The text of id; a missing id is reported with the context and gives "null".
    const char* FindString(const char* id, const char* errorContext);

    // Empties the table and its pools and moves the language serial on.
    void Clear();

    // The language of the last load; Invalid after a clear.
    StringLanguage GetLanguage() const { return _language; }
    // Moves on with every clear, table read and load; never repeats within a run, not even
    // across string systems, so a StringId never takes a text of another table for its own.
    int32_t GetLanguageSerial() const { return languageSerial; }
    int32_t Count() const { return _strings.GetMap().Count(); }
    // Every id of the table with its text; visited in no particular order.
    const StringPoolMap<const char*>::Map& GetEntries() const { return _strings.GetMap(); }

private:
    void AddEntry(const StringEntry& entry);
    void RaiseLanguageSerial();

    StringLanguage _language = StringLanguage::Invalid;
    // The value texts; the id texts are the keys of _strings in its own pool.
    StringPool valuePool;
    StringPoolMap<const char*> _strings;
    int32_t languageSerial = 0;
    FixedString<256> missingText;
};

// Created with the core singletons at start-up and destroyed at teardown; null outside.
extern StringSystem* g_stringSystem;
