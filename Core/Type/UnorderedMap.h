// A key-to-value table over the standard hash map, with the program's checked
// operations: an add that must not find its key, and a get and a remove that
// must. Iteration follows the standard map's own order, which is not fixed:
// nothing that iterates a map may feed world state.
//
// String keys are `const char*`: the map stores the pointer, not a copy, so the
// text must stay unchanged while its entry exists. They are hashed with
// ComputeStringHash and compared by their texts, so two texts that happen to
// share a hash stay two keys.
#pragma once

#include "Core/Type/DummyElement.h"
#include "Core/Type/StringHash.h"
#include "Core/Utility/Output.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <unordered_map>

// Hash and equality of a key type; other key types (definition ids) specialise
// both beside the type.
template <typename K>
struct UnorderedMapKey
{
    static size_t Hash(const K& key) { return std::hash<K>{}(key); }
    static bool IsEqual(const K& a, const K& b) { return a == b; }
};

template <>
struct UnorderedMapKey<const char*>
{
    static size_t Hash(const char* key) { return ComputeStringHash(key); }
    static bool IsEqual(const char* a, const char* b)
    {
        if (a == b)
            return true;
        if (a == nullptr || b == nullptr)
            return false;
        return std::strcmp(a, b) == 0;
    }
};

template <typename K, typename V>
class UnorderedMap
{
    struct KeyHash
    {
        size_t operator()(const K& key) const { return UnorderedMapKey<K>::Hash(key); }
    };

    struct KeyEqual
    {
        bool operator()(const K& a, const K& b) const { return UnorderedMapKey<K>::IsEqual(a, b); }
    };

public:
    using StlHashMap = std::unordered_map<K, V, KeyHash, KeyEqual>;
    using Iterator = typename StlHashMap::iterator;
    using ConstIterator = typename StlHashMap::const_iterator;

    int32_t Count() const { return static_cast<int32_t>(stlHashMap.size()); }
    bool HasKey(const K& key) const { return stlHashMap.find(key) != stlHashMap.end(); }

    // A key that is already present is reported and keeps its value.
    void Add(const K& key, const V& value)
    {
        const bool isNew = stlHashMap.try_emplace(key, value).second;
        ASSERT_AS(isNew, "!HasKey(key)");
    }

    // The entry of the key, or End() when there is none; a miss is the caller's to report.
    Iterator Find(const K& key) { return stlHashMap.find(key); }
    ConstIterator Find(const K& key) const { return stlHashMap.find(key); }

    Iterator Begin() { return stlHashMap.begin(); }
    Iterator End() { return stlHashMap.end(); }
    ConstIterator Begin() const { return stlHashMap.begin(); }
    ConstIterator End() const { return stlHashMap.end(); }
    // For range-based for.
    Iterator begin() { return stlHashMap.begin(); }
    Iterator end() { return stlHashMap.end(); }
    ConstIterator begin() const { return stlHashMap.begin(); }
    ConstIterator end() const { return stlHashMap.end(); }

    // Copies the key's value into value and gives true; false, with value untouched, when absent.
    bool TryGetValue(V& value, const K& key) const
    {
        const ConstIterator i = stlHashMap.find(key);
        if (i == stlHashMap.end())
            return false;
        value = i->second;
        return true;
    }

    // The value of a key that must be present; a zeroed dummy after the report when it is not.
    V& Get(const K& key)
    {
        const Iterator i = stlHashMap.find(key);
        if (!ASSERT(i != stlHashMap.end()))
            return DummyElement<V>();
        return i->second;
    }

    const V& Get(const K& key) const
    {
        const ConstIterator i = stlHashMap.find(key);
        if (!ASSERT(i != stlHashMap.end()))
            return DummyElement<V>();
        return i->second;
    }

    // An absent key is reported and changes nothing.
    void Remove(const K& key)
    {
        const Iterator iter = stlHashMap.find(key);
        if (!ASSERT(iter != stlHashMap.end()))
            return;
        stlHashMap.erase(iter);
    }

    void Clear() { stlHashMap.clear(); }

private:
    StlHashMap stlHashMap;
};
