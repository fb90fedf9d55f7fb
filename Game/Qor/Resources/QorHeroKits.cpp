#include "Game/Qor/Resources/QorHeroKits.h"

#include "Core/String/StringLib.h"
#include "Core/Type/EnumNames.h"
#include "Core/Utility/Output.h"
#include "Game/Qor/Generated/SaveHeroKitRequest.h"
#include "Game/Qor/Generated/SaveHeroKitResponse.h"
#include "Game/Qor/QorClient.h"
#include "Game/Qor/QorSignal.h"
#include "Game/Qor/Resources/QorAccount.h"
#include "Game/ServiceRecords/QorHeroKitHelper.h"
#include "Game/World/WorldConst.h"

QorHeroKits::QorHeroKits(QorClient& owner, const QorAccount& ownerAccount)
    : client(owner)
    , account(ownerAccount)
{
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
    return stored != nullptr ? *stored : MakeDefaultKit(heroName, pageIndex);
}

bool QorHeroKits::SaveHeroKit(const Qor::HeroKit& kit)
{
    Qor::SaveHeroKitRequest request;
    request.heroKit = kit;
    const bool sent = client.SendRequest(request);
    StoreHeroKit(kit);
    return sent;
}

void QorHeroKits::StoreHeroKit(const Qor::HeroKit& kit)
{
    Qor::HeroKit* stored = FindKit(kit.heroName, kit.pageIndex);
    if (stored != nullptr && QorHeroKitHelper::AreHeroKitsEqual(*stored, kit))
        return;
    if (stored == nullptr)
    {
        kits.PushBack(MakeDefaultKit(kit.heroName, kit.pageIndex));
        stored = &kits.Back();
    }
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
    signal.heroKit = stored;
    QorClient::Raise(signal);
}

void QorHeroKits::OnSaveHeroKitResponse(const Qor::SaveHeroKitResponse& response)
{
    OUTPUT_PRINT("SaveHeroKitResponseMessage received { HeroName:%s , PageIndex:%d , StatusCode:%s }",
                 response.heroName.GetBuffer(), response.pageIndex, NameOrEmpty(response.statusCode));
    // On Ok the saved hero's kits are marked for a new fetch through the REST client, which the
    // kits' fetch brings with it.
}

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
