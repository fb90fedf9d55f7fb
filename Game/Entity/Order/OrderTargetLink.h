// One order's reference to an entity, as a link in that entity's list of the orders that refer to
// it (OrderTargetLinks keeps both ends): an entity that leaves the world reaches those orders
// without visiting every unit.
#pragma once

class Entity;
class Order;

struct OrderTargetLink
{
    Order* order = nullptr;
    // Null while the link is in no entity's list.
    Entity* target = nullptr;
    OrderTargetLink* previous = nullptr;
    OrderTargetLink* next = nullptr;
};
