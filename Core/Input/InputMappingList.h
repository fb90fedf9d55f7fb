// The bindings of one input: at most two, a primary and a secondary one. Every
// input holds two lists, the bindings it ships with and the current ones.
// Archived as "mappingCount" (bounded to 2) and that many "mapping" records.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Input/InputMapping.h"
#include "Core/Type/FixedVector.h"

#include <cstdint>

class InputMappingList final : public Archivable
{
public:
    static constexpr int32_t kMaxMappings = 2;

    int32_t Count() const { return mappings.Count(); }
    const InputMapping& operator[](int32_t i) const { return mappings[i]; }

    // The first binding equal in all five values, or -1.
    int32_t IndexOf(const InputMapping& mapping) const;
    bool Contains(const InputMapping& mapping) const { return IndexOf(mapping) != -1; }
    // The first binding of the event's key, button or axis whatever its modifiers; null when
    // none. The event itself carries no modifiers.
    const InputMapping* FindIgnoringModifiers(const InputMapping& mapping) const;
    // Whether a binding has the event's key, button or axis and exactly the given modifiers.
    bool ContainsWithModifiers(const InputMapping& mapping, InputModifiers modifiers) const;

    // Replaces the binding at index; an index outside the list appends while
    // there is room (at the end, not at the index) and is ignored otherwise.
    void SetMapping(int32_t index, const InputMapping& mapping);
    // Removes the binding at index, when there is one.
    void RemoveMapping(int32_t index);
    void Clear() { mappings.Clear(); }

    // True when every binding suits the type (so also for an empty list).
    bool DoesMatchInputType(InputType inputType) const;

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // The same number of bindings, equal position by position.
    bool operator==(const InputMappingList& other) const;
    bool operator!=(const InputMappingList& other) const { return !(*this == other); }

private:
    FixedVector<InputMapping, kMaxMappings> mappings;

    template <typename Io>
    void Visit(Io& io);
};
