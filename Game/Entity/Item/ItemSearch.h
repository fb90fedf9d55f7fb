// The shop's text search: whether an item matches what the player typed, by its name, the groups
// and names of its traits and its search traits, as the item constants word them. Case does not
// matter; an empty text matches every item.
#pragma once

class Entity;

class ItemSearch
{
public:
    static constexpr int kTextCapacity = 257;

    // False for no item.
    static bool MatchesSearchText(const Entity* item, const char* searchText);
};
