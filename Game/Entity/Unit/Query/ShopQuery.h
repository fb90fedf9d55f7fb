// Whether a unit may buy from a shop unit: a hero of the shop's own team.
#pragma once

class Entity;

class ShopQuery
{
public:
    static bool CanUseShop(const Entity* unit, const Entity* shopUnit);
};
