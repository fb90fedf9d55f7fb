// The terrain library of one item type T: its items held by value, sorted by name after a load,
// new and copied ones at the end. T names its library ("Material", "Light" ...) and its file's
// labels through the constants kLibraryTypeName, kLibraryCountLabel and kLibraryItemLabel, starts
// with a uid and a name of at most 255 characters, and is archived by its own Read and Write.
#pragma once

#include "Core/Archive/ArchiveFieldSteps.h"
#include "Core/Debug/ProfilerScope.h"
#include "Core/String/StringLib.h"
#include "Core/Utility/Output.h"
#include "Game/Terrain/TerrainLibraryBase.h"

#include <algorithm>
#include <cstdint>

template <typename T>
class TerrainLibrary final : public TerrainLibraryBase
{
public:
    TerrainLibrary() = default;
    // Torn down by now: no items (reported otherwise).
    ~TerrainLibrary() override { ASSERT(items.Count() == 0); }

    // "nextItemUid", then the counted items under the library's labels. The items read replace those
    // held; a read that fails keeps none of them.
    READ_WRITE_OVERRIDES_THROUGH_VISIT
    template <typename Io>
    void Visit(Io& io)
    {
        io.Int("nextItemUid", nextItemUid);
        if (io.IsReading())
            items.Clear();
        const auto makeRoom = [this](int32_t count) {
            if (count > items.MaxCount())
                items.SetMaxCount(count, false);
            return items.MaxCount() >= count;
        };
        VisitCountedElements(io, T::kLibraryCountLabel, ElementCountOptions{}, items.Count(), makeRoom, [&](int32_t i) {
            if (io.IsReading())
                items.PushBack(T());
            io.Object(T::kLibraryItemLabel, items[i]);
        });
        if (io.IsReading() && io.archive.HasRefusedData())
            items.Clear();
    }

    int32_t GetItemCount() const override { return items.Count(); }
    const char* GetItemName(int32_t index) const override { return items[index].name; }
    ReflectionAdaptor* GetItemReflection(int32_t index) override { return &items[index]; }
    void WriteItem(int32_t index, Archive& archive) override
    {
        if (ASSERT_AS(items.IsIndexValid(index), "IsIndexValid(i)"))
            items[index].Write(archive);
    }
    T& GetItemAt(int32_t index) { return items[index]; }
    const T& GetItemAt(int32_t index) const { return items[index]; }

    int32_t NewItem() override
    {
        T& item = items.PushBack(T());
        item.uid = nextItemUid++;
        item.name = "newitem";
        NotifyChanged();
        return items.Count() - 1;
    }

    void RemoveItem(int32_t index) override
    {
        if (!ASSERT_AS(items.IsIndexValid(index), "IsIndexValid(i)"))
            return;
        items.RemoveAt(index);
        NotifyChanged();
    }

    int32_t CopyItem(int32_t index) override
    {
        if (!ASSERT_AS(items.IsIndexValid(index), "IsIndexValid(i)"))
            return -1;
        // Copied before the append, which may move the items.
        const T source = items[index];
        T& copy = items.PushBack(source);
        copy.uid = nextItemUid++;
        StringAppend(copy.name.GetBuffer(), copy.name.Capacity(), " (copy)");
        NotifyChanged();
        return items.Count() - 1;
    }

    // The first item of the name, or null: quietly for an empty name, reported otherwise.
    const T* GetItem(const char* name) const
    {
        ProfilerScope scope("TerrainLibrary::GetItem");
        if (name == nullptr || name[0] == '\0')
            return nullptr;
        const T* item = FindItem(name);
        if (item == nullptr)
            REPORT_ERROR("Terrain-%s failed to FindItem: %s", T::kLibraryTypeName, name);
        return item;
    }

    // The first item of the name, exactly as written, or null; never reports.
    const T* FindItem(const char* name) const
    {
        if (name == nullptr || name[0] == '\0')
            return nullptr;
        for (const T& item : items)
        {
            if (StringCompare(item.name, name) == 0)
                return &item;
        }
        return nullptr;
    }

    // The first item of the uid, or null (reported).
    const T* GetItemByUid(int32_t uid) const
    {
        ProfilerScope scope("TerrainLibrary::GetItemByUid");
        for (const T& item : items)
        {
            if (item.uid == uid)
                return &item;
        }
        REPORT_ERROR("Terrain-%s failed to FindItem. Uid = %d", T::kLibraryTypeName, uid);
        return nullptr;
    }

    const char* GetTypeName() const override { return T::kLibraryTypeName; }
    const char* GetCountLabel() const override { return T::kLibraryCountLabel; }
    const char* GetItemLabel() const override { return T::kLibraryItemLabel; }

protected:
    void SortItemsByName() override
    {
        // Stable, so that every program orders items of one name alike.
        std::stable_sort(items.Begin(), items.End(),
                         [](const T& a, const T& b) { return StringCompare(a.name, b.name) < 0; });
    }

    void ClearItems() override { items.Clear(); }

private:
    DynamicVector<T> items;
};
