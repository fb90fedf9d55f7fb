// What draws its own ground markers inside the billboards' pass: the world view's cursor action
// (the aimed ability's range and target area) and the HUD (the ranges of the ability button under
// the cursor). Each draws through the billboards it is handed, inside their started batch.
#pragma once

class UserInterfaceBillboards;

class UserInterfaceBillboardMarkers
{
public:
    virtual void RenderBillboardMarkers(UserInterfaceBillboards& billboards) = 0;

protected:
    ~UserInterfaceBillboardMarkers() = default;
};
