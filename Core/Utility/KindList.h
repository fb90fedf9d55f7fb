// A kind enumeration mapped to the classes that implement its values: one list a family's
// factories share, so that making, sizing and registering a kind read the same entries and a new
// kind is one line. Each entry of the list is a Kind<value, Class>; a value missing from the list is
// a kind the program does not implement, which the callers treat like a value outside the
// enumeration.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

template <auto kValue, typename T>
struct Kind
{
    static constexpr auto kKind = kValue;
    using Type = T;
};

template <typename... Kinds>
struct KindList
{
    static constexpr int32_t kCount = sizeof...(Kinds);

    // Calls visit with a null pointer of the kind's class; false, without a call, when the list does
    // not hold the kind.
    template <typename Enum, typename Visit>
    static bool VisitClass(Enum kind, Visit&& visit)
    {
        return ((Kinds::kKind == kind ? (visit(static_cast<typename Kinds::Type*>(nullptr)), true) : false) || ...);
    }

    // Calls visit with a null pointer of each entry (its kKind and Type), in the list's order.
    template <typename Visit>
    static void ForEachEntry(Visit&& visit)
    {
        (visit(static_cast<Kinds*>(nullptr)), ...);
    }

    // What project gives for each entry (called with a null pointer of it), in the list's order: for
    // a list in value order, a table indexed by the kind's value, for a family whose kinds are not
    // objects of their own (members of one record, say).
    template <typename Value, typename Project>
    static constexpr std::array<Value, kCount> Table(Project project)
    {
        return {project(static_cast<Kinds*>(nullptr))...};
    }

    // A new object of the kind's class; null when the list does not hold the kind.
    template <typename Base, typename Enum>
    static std::unique_ptr<Base> Create(Enum kind)
    {
        std::unique_ptr<Base> created;
        VisitClass(kind, [&created]<typename T>(T*) { created = std::make_unique<T>(); });
        return created;
    }

    // The size of the kind's class; 0 when the list does not hold the kind.
    template <typename Enum>
    static size_t SizeOf(Enum kind)
    {
        size_t size = 0;
        VisitClass(kind, [&size]<typename T>(T*) { size = sizeof(T); });
        return size;
    }

    // No value listed twice, so that a lookup can never reach a second class.
    static constexpr bool AreUnique()
    {
        const int64_t values[] = {static_cast<int64_t>(Kinds::kKind)...};
        for (int32_t i = 0; i < kCount; ++i)
            for (int32_t j = i + 1; j < kCount; ++j)
                if (values[i] == values[j])
                    return false;
        return true;
    }

    // The values are 0, 1, 2, ... in the list's order (a list that is a whole enumeration).
    static constexpr bool AreInValueOrder()
    {
        int64_t expected = 0;
        return ((static_cast<int64_t>(Kinds::kKind) == expected++) && ...);
    }
};
