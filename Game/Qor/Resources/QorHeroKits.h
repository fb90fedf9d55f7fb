// The local player's hero kits: for each hero, numbered pages of attribute points, gear and item
// guides, kept in memory in the form the account can afford and announced with HeroKitChanged.
// Saved with a message; the pages the account may use come from its HeroKitSlot good. Fetched
// over REST: it watches PlayerHeroKitsReceived through its own slot, connected with the client's
// connection. Main thread only.
#pragma once

#include "Core/Type/DynamicVector.h"
#include "Game/Qor/QorSlot.h"
#include "Game/ServiceRecords/HeroKit.h"

#include <cstdint>

class QorAccount;
class QorClient;
class QorSlots;

namespace Qor
{
class SaveHeroKitResponse;
} // namespace Qor

class QorHeroKits : public QorSlot
{
public:
    QorHeroKits(QorClient& client, const QorAccount& account);
    ~QorHeroKits() override;

    // Once g_qorSlots exists (nothing without it); disconnected again at the end.
    void ConnectSlot();
    // Asks the REST client for the local player's kits of the hero; whether that response has
    // finished already.
    bool AsyncGetHeroKits(const char* heroName);
    // PlayerHeroKitsReceived: every page the account may use is stored, from the response's kits
    // or as the hero's default kit. Answers for other accounts are ignored.
    void OnSignal(QorSignal& signal) override;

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
    // The registry the slot was connected to; null while unconnected.
    QorSlots* connectedSlots = nullptr;
};
