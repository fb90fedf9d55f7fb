// The definition of an options page whose own keys are a plain list: the panel's keys, then each
// listed field or object under its key, in the order the page lists them (read and write visit
// the same keys in the same order). The page lists its children's definitions, and any text table
// it reads, in its constructor; the listed records belong to the page.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/String/FixedString.h"
#include "Game/Window/Screen/ScreenPanelDef.h"

#include <vector>

class OptionsPageDef : public ScreenPanelDef
{
public:
    static constexpr int32_t kKeyCapacity = 64;

    // key: copied.
    void AddObject(const char* key, Archivable& object)
    {
        entries.push_back({FixedString<kKeyCapacity>(key), &object, nullptr});
    }
    void AddField(const char* key, ArchivableField& field)
    {
        entries.push_back({FixedString<kKeyCapacity>(key), nullptr, &field});
    }

    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        VisitPanelKeys(io);
        for (Entry& entry : entries)
        {
            if (entry.object != nullptr)
                io.Object(entry.key.GetBuffer(), *entry.object);
            else
                io.Field(entry.key.GetBuffer(), *entry.field);
        }
    }

private:
    struct Entry
    {
        FixedString<kKeyCapacity> key;
        Archivable* object;
        ArchivableField* field;
    };
    std::vector<Entry> entries;
};
