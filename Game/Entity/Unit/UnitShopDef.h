// The shop part of a unit definition ("shop"): heroes of the unit's team buy from it.
#pragma once

#include "Core/Archive/Archive.h"

class UnitShopDef : public Archivable
{
public:
    void Read(Archive& archive) override { archive.ReadBool("isShop", isShop); }
    void Write(Archive& archive) override { archive.WriteBool("isShop", isShop); }

    bool isShop = false;
};
