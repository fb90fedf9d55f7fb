/*
 * Keeps the local player's kits in one flat list, keyed by hero name and page index. Kits enter
 * from a REST answer through OnSignal or from a local save, and both ways end in StoreHeroKit,
 * which fits them to the account's limits and raises HeroKitChanged. Reads hand out copies and
 * fall back to a default kit. An Ok answer to a save marks the cached REST response for
 * refetching.
 */
#include "Game/Qor/Resources/QorHeroKits.h"

#include "Core/String/StringLib.h"
#include "Core/Type/EnumNames.h"
#include "Core/Utility/Output.h"
#include "Game/Qor/Generated/SaveHeroKitRequest.h"
#include "Game/Qor/Generated/SaveHeroKitResponse.h"
#include "Game/Qor/QorClient.h"
#include "Game/Qor/QorRestClient.h"
#include "Game/Qor/QorSignal.h"
#include "Game/Qor/QorSlots.h"
#include "Game/Qor/Resources/QorAccount.h"
#include "Game/Qor/RestResponses/GetPlayerHeroKitsResponse.h"
#include "Game/ServiceRecords/QorHeroKitHelper.h"
#include "Game/World/WorldConst.h"

QorHeroKits::QorHeroKits(QorClient& owner, const QorAccount& ownerAccount)
    : client(owner)
    , account(ownerAccount)
{
}

QorHeroKits::~QorHeroKits()
{
    // Uses the remembered registry rather than g_qorSlots, so the slot leaves the one it joined
    // even if the global has changed since.
    if (connectedSlots != nullptr)
        connectedSlots->DisconnectSlot(*this);
}

void QorHeroKits::ConnectSlot()
{
    // A repeated call does nothing, and a call made before the registry exists can simply be made
    // again later.
    if (connectedSlots != nullptr || g_qorSlots == nullptr)
        return;
    connectedSlots = g_qorSlots;
    WatchSignals({QorSignalType::PlayerHeroKitsReceived});
}

bool QorHeroKits::AsyncGetHeroKits(const char* heroName)
{
    OUTPUT_PRINT("AsyncGetHeroKits { HeroName:%s }", heroName != nullptr ? heroName : "");
    if (g_qorRestClient == nullptr)
        return false;
    const GetPlayerHeroKitsResponse* response = g_qorRestClient->GetPlayerHeroKits(account.AccountId(), heroName);
    // The result tells only whether the answer was there already; the kits themselves reach the
    // list through OnSignal.
    return response->_status == QorRestResponseStatus::Finished;
}

void QorHeroKits::OnSignal(QorSignal& signal)
{
    if (!ASSERT_AS(signal.Type() == QorSignalType::PlayerHeroKitsReceived, "false"))
        return;
    const GetPlayerHeroKitsResponse* response = static_cast<const GetPlayerHeroKitsResponse*>(signal.restResponse);
    // Another player's kits are shown by whoever asked for them; they are not this account's.
    if (response == nullptr || response->_accountId != account.AccountId())
        return;
    // The account's page count drives the loop, not the number of kits received. With 3 pages and
    // 2 kits, positions 0 and 1 come from the response and page 2 gets the default kit; with 1
    // page, the second kit is ignored.
    const int32_t pageCount = account.GetMaxHeroKitCount();
    for (int32_t pageIndex = 0; pageIndex < pageCount; ++pageIndex)
    {
        if (pageIndex < response->_heroKits.Count())
            StoreHeroKit(response->_heroKits[pageIndex].ToHeroKit());
        else
            StoreHeroKit(MakeDefaultKit(response->_heroName, pageIndex));
    }
}

Qor::HeroKit QorHeroKits::MakeDefaultKit(const char* heroName, int32_t pageIndex)
{
    Qor::HeroKit kit;
    kit.heroName.Append(heroName);
    kit.pageIndex = pageIndex;
    QorHeroKitHelper::GetDefaultItemGuides(heroName, kit.itemGuides);
    return kit;
}

Qor::HeroKit QorHeroKits::GetHeroKit(const char* heroName, int32_t pageIndex) const
{
    if (!ASSERT_AS(pageIndex >= 0 && pageIndex < account.GetMaxHeroKitCount(),
                   "pageIndex >= 0 && pageIndex < g_qorClient->Account().GetMaxHeroKitCount()"))
        return MakeDefaultKit(heroName, pageIndex);
    const Qor::HeroKit* stored = FindKit(heroName, pageIndex);
    // A default made here is not added to the list, so reading a page never changes what is stored
    // or raises a signal.
    return stored != nullptr ? *stored : MakeDefaultKit(heroName, pageIndex);
}

bool QorHeroKits::SaveHeroKit(const Qor::HeroKit& kit)
{
    Qor::SaveHeroKitRequest request;
    request.heroKit = kit;
    // The request carries the kit as given, while the local copy is fitted to the limits
    // afterwards. Storing does not depend on the send, so after a failed one the kit is still kept
    // in memory and announced.
    const bool sent = client.SendRequest(request);
    StoreHeroKit(kit);
    return sent;
}

void QorHeroKits::StoreHeroKit(const Qor::HeroKit& kit)
{
    Qor::HeroKit* stored = FindKit(kit.heroName, kit.pageIndex);
    // The comparison is with the fitted form already stored; an equal kit returns before the
    // signal, so repeated answers with the same kits stay silent.
    if (stored != nullptr && QorHeroKitHelper::AreHeroKitsEqual(*stored, kit))
        return;
    if (stored == nullptr)
    {
        // The new entry gets its name and page first, so that FindKit can find it later. The
        // pointer is taken after PushBack because growing the list may move its elements.
        kits.PushBack(MakeDefaultKit(kit.heroName, kit.pageIndex));
        stored = &kits.Back();
    }
    // The constants' maxima serve only until the account has data; then its level decides both
    // limits. With neither constants nor account data both limits are 0.
    int32_t maxPoints = g_worldConst != nullptr ? g_worldConst->heroKits.totalMaxAttributePoints : 0;
    int32_t maxGearPoints = g_worldConst != nullptr ? g_worldConst->heroKits.totalMaxGearPoints : 0;
    if (account.HasAccountData())
    {
        maxPoints = QorHeroKitHelper::GetMaxAttributePoints(account.Level().level);
        maxGearPoints = QorHeroKitHelper::GetMaxGearPoints(account.Level().level);
    }
    DynamicVector<DynamicString> ownedGearNames;
    for (const Qor::Good& gear : account.OwnedGear())
        if (gear.quantity >= 1)
            ownedGearNames.PushBack(gear.goodName);
    QorHeroKitHelper::SanitizeHeroKit(kit, maxPoints, maxGearPoints, &ownedGearNames, *stored);
    QorSignal signal(QorSignalType::HeroKitChanged);
    // This points into the list, so a listener that wants to keep the kit must copy it.
    signal.heroKit = stored;
    QorClient::Raise(signal);
}

// SaveHeroKit has stored the kit already, so no status changes the list here, and a refused save
// leaves the local kit as it is.
void QorHeroKits::OnSaveHeroKitResponse(const Qor::SaveHeroKitResponse& response)
{
    OUTPUT_PRINT("SaveHeroKitResponseMessage received { HeroName:%s , PageIndex:%d , StatusCode:%s }",
                 response.heroName.GetBuffer(), response.pageIndex, NameOrEmpty(response.statusCode));
    // The next ordinary request fetches the saved kits; nothing is queued now.
    if (response.statusCode == Qor::StatusCode::Ok && g_qorRestClient != nullptr)
        g_qorRestClient->GetPlayerHeroKits(
            account.AccountId(), response.heroName,
            QorRestRequestPolicy{QorRestFetchType::LookupOnly, QorRestRefreshType::Refetch});
}

// Name and page must both match, since kits of all heroes share the list. The pointer must not be
// kept across a change to the list.
Qor::HeroKit* QorHeroKits::FindKit(const char* heroName, int32_t pageIndex)
{
    for (Qor::HeroKit& kit : kits)
        if (kit.pageIndex == pageIndex && StringCompare(kit.heroName, heroName) == 0)
            return &kit;
    return nullptr;
}

const Qor::HeroKit* QorHeroKits::FindKit(const char* heroName, int32_t pageIndex) const
{
    for (const Qor::HeroKit& kit : kits)
        if (kit.pageIndex == pageIndex && StringCompare(kit.heroName, heroName) == 0)
            return &kit;
    return nullptr;
}
