// What a dying buff asks of its owner's orders: to stop the ones it issued. The program's
// instance answers through the unit's orders; tests put a recording instance in its place.
#pragma once

class Entity;

class BuffOrderStops
{
public:
    virtual ~BuffOrderStops() = default;

    // Every order of the unit that the buff issued stops.
    virtual void StopOrdersFromBuff(Entity& unit, const Entity& buff);
};

// The program's instance; null brings back the world's own, which does the work.
BuffOrderStops& GetBuffOrderStops();
void SetBuffOrderStops(BuffOrderStops* stops);
