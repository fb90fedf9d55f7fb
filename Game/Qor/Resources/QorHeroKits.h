// The local player's hero kits: for each hero, numbered pages of attribute points, gear and item
// guides, kept in memory in the form the account can afford and announced with HeroKitChanged.
// Saved with a message; the pages the account may use come from its HeroKitSlot good. Main
// thread only.
#pragma once

#include "Core/Type/DynamicVector.h"
#include "Game/ServiceRecords/HeroKit.h"

#include <cstdint>

class QorAccount;
class QorClient;

namespace Qor
{
class SaveHeroKitResponse;
} // namespace Qor

class QorHeroKits
{
public:
    QorHeroKits(QorClient& client, const QorAccount& account);

    // For a page the account may use, a copy of the stored kit or the hero's default kit; any
    // other page asserts and gives the default kit of that page.
    Qor::HeroKit GetHeroKit(const char* heroName, int32_t pageIndex) const;
    // Sends the kit, then stores it at once; whether the request was sent.
    bool SaveHeroKit(const Qor::HeroKit& kit);
    // Keeps the kit in the form the account can afford (attribute points and gear points of the
    // account's level, or the constants' maxima before the log-in; only gear the account owns);
    // HeroKitChanged with the stored kit unless it equals the one stored already.
    void StoreHeroKit(const Qor::HeroKit& kit);
    void OnSaveHeroKitResponse(const Qor::SaveHeroKitResponse& response);
    // Every client reset.
    void Reset() { kits.Clear(); }

    // A kit of that name and page with no points, no gear and the hero's default item guides.
    static Qor::HeroKit MakeDefaultKit(const char* heroName, int32_t pageIndex);

private:
    Qor::HeroKit* FindKit(const char* heroName, int32_t pageIndex);
    const Qor::HeroKit* FindKit(const char* heroName, int32_t pageIndex) const;

    QorClient& client;
    const QorAccount& account;
    DynamicVector<Qor::HeroKit> kits;
};
