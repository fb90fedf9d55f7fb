// The front end's messages and formats, an object of its definition ("strings"): what the message
// dialog says about a failure of the client world or the online service, the formats of elapsed
// and clock times, and one text per value of the front end's enumerations, each such record one
// key per value name in the enumeration's order. Every text is unset until read.
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/String/StringId.h"
#include "Core/Type/EnumIndexedArray.h"
#include "Game/Network/Packets/KickReason.h"
#include "Game/ServiceRecords/QorResourceEnums.h"
#include "Game/Window/FrontEnd/FailedJoinGameMessages.h"
#include "Game/Window/FrontEnd/FrontEndEnums.h"

// Stores the front end's texts as public members and ties each to a named key through the Visit
// template. The override macro sends reading and writing through that one function, so both
// directions share a single key list. Single texts pass through Field, while the
// enumeration-indexed records and the join failure record pass through Object as nested objects. A
// new text needs both a member and a line in Visit: a member without its line still compiles but
// is neither read nor written.
class FrontEndStrings : public Archivable
{
public:
    // Supplies the Archivable read and write overrides on top of Visit. Visit is a template
    // because the Io type decides the direction, so its body must stay valid for a reader and a
    // writer alike.
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        // The quoted key names the entry in the definition data; the second argument is the member
        // it fills. Nothing ties the two together at compile time: the single texts share the type
        // StringId, so a line with a neighbour's member builds and puts the text in the wrong
        // place. Renaming a member leaves the data format alone, while changing a key stops
        // existing data from matching.
        io.Field("worldClientConnectFailedMessage", worldClientConnectFailedMessage);
        io.Field("worldClientDisconnectedMessage", worldClientDisconnectedMessage);
        // A nested object under its own key, so the names of the kick reasons inside it cannot
        // clash with the keys at this level.
        io.Object("worldClientKickedFromServerStrings", worldClientKickedFromServerStrings);
        io.Field("qorClientConnectFailedMessage", qorClientConnectFailedMessage);
        io.Field("qorClientDisconnectedMessage", qorClientDisconnectedMessage);
        io.Field("qorClientLogoutFromRequestMessage", qorClientLogoutFromRequestMessage);
        io.Field("qorClientLogoutFromDuplicateLoginMessage", qorClientLogoutFromDuplicateLoginMessage);
        io.Field("qorClientLogoutFromServerPatchStartingMessage", qorClientLogoutFromServerPatchStartingMessage);
        io.Field("corruptDataFilesDetectedMessage", corruptDataFilesDetectedMessage);
        // The keys inside this object are listed by FailedJoinGameMessages itself; a new join
        // failure text is added there and needs no line here.
        io.Object("failedJoinGameMessages", failedJoinGameMessages);
        // This key and the next lack the "Message" ending that the finalize key below has. The
        // spelling is part of the data format, so evening out the names would also mean changing
        // the definitions.
        io.Field("initializePurchaseFailed", initializePurchaseFailed);
        io.Field("initializePurchaseFailedWithSteamWebApiError", initializePurchaseFailedWithSteamWebApiError);
        io.Field("finalizePurchaseFailedMessage", finalizePurchaseFailedMessage);
        io.Field("recordedGameDownloadFailedMessage", recordedGameDownloadFailedMessage);
        io.Field("joinPartyFailedMessage", joinPartyFailedMessage);
        io.Field("joinPartyFailedPartyHasActiveMatchSearchMessage", joinPartyFailedPartyHasActiveMatchSearchMessage);
        io.Field("provisionGameFailedMessage", provisionGameFailedMessage);
        io.Field("startMatchSearchFailedStatusCodeMessage", startMatchSearchFailedStatusCodeMessage);
        io.Field("startMatchSearchFailedGameProvisioningDisabledMessage",
                 startMatchSearchFailedGameProvisioningDisabledMessage);
        // Four causes follow, each as a _Self and _Other pair, which makes eight keys; the status
        // code and provisioning texts above have no such split. The underscores belong to the
        // keys. A new cause of this kind needs two members and two lines here.
        io.Field("startMatchSearchFailed_AbortedAssemblyTooManyTimes_Self",
                 startMatchSearchFailed_AbortedAssemblyTooManyTimes_Self);
        io.Field("startMatchSearchFailed_AbortedAssemblyTooManyTimes_Other",
                 startMatchSearchFailed_AbortedAssemblyTooManyTimes_Other);
        io.Field("startMatchSearchFailed_WarningLevelDisabledMatchMaking_Self",
                 startMatchSearchFailed_WarningLevelDisabledMatchMaking_Self);
        io.Field("startMatchSearchFailed_WarningLevelDisabledMatchMaking_Other",
                 startMatchSearchFailed_WarningLevelDisabledMatchMaking_Other);
        io.Field("startMatchSearchFailed_UnleavableGameRunning_Self",
                 startMatchSearchFailed_UnleavableGameRunning_Self);
        io.Field("startMatchSearchFailed_UnleavableGameRunning_Other",
                 startMatchSearchFailed_UnleavableGameRunning_Other);
        io.Field("startMatchSearchFailed_RecentlyStartedMatch_Self", startMatchSearchFailed_RecentlyStartedMatch_Self);
        io.Field("startMatchSearchFailed_RecentlyStartedMatch_Other",
                 startMatchSearchFailed_RecentlyStartedMatch_Other);
        io.Field("globalChatSenderName", globalChatSenderName);
        io.Field("customGamePlayerSlotsFormat", customGamePlayerSlotsFormat);
        io.Field("classicGameMode", classicGameMode);
        // Four enumeration-indexed records in a row, each over a different enumeration. Object
        // accepts each of them, so a key paired with the wrong record would still build; check key
        // against member by eye.
        io.Object("qorStoreFilterStrings", qorStoreFilterStrings);
        io.Object("qorStoreSortTypeStrings", qorStoreSortTypeStrings);
        io.Object("playerAssetsSortTypeStrings", playerAssetsSortTypeStrings);
        io.Object("transactionTypeStrings", transactionTypeStrings);
        io.Field("createCustomGameFailedMessage", createCustomGameFailedMessage);
        io.Field("createCustomGameFailedDuplicateGameNameMessage", createCustomGameFailedDuplicateGameNameMessage);
        io.Field("timeFormat", timeFormat);
        io.Object("qorLoginFailedReasonStrings", qorLoginFailedReasonStrings);
        io.Object("qorCanWatchRecordedGameStrings", qorCanWatchRecordedGameStrings);
        io.Object("qorCanRateTwitchStreamStrings", qorCanRateTwitchStreamStrings);
        // Four units, minutes to months, times a singular and a plural form give eight separate
        // keys. Adding a unit therefore means adding two keys, not one.
        io.Field("minutesAgoSingularFormat", minutesAgoSingularFormat);
        io.Field("minutesAgoPluralFormat", minutesAgoPluralFormat);
        io.Field("hoursAgoSingularFormat", hoursAgoSingularFormat);
        io.Field("hoursAgoPluralFormat", hoursAgoPluralFormat);
        io.Field("daysAgoSingularFormat", daysAgoSingularFormat);
        io.Field("daysAgoPluralFormat", daysAgoPluralFormat);
        io.Field("monthsAgoSingularFormat", monthsAgoSingularFormat);
        io.Field("monthsAgoPluralFormat", monthsAgoPluralFormat);
        io.Field("autoJoinChannelName", autoJoinChannelName);
        // One event with two wordings, so a change to one usually concerns the other as well.
        io.Field("duplicateInputMappingClearedWithName", duplicateInputMappingClearedWithName);
        io.Field("duplicateInputMappingClearedWithoutName", duplicateInputMappingClearedWithoutName);
        io.Field("twitchStreamRewardGiven", twitchStreamRewardGiven);
        io.Field("twitterUserNameNotFoundMessage", twitterUserNameNotFoundMessage);
        io.Field("twitterUserNameAlreadyRegisteredMessage", twitterUserNameAlreadyRegisteredMessage);
        io.Field("twitterUserNameRegistrationFailedMessage", twitterUserNameRegistrationFailedMessage);
        io.Field("channelPasswordDoesNotMatchMessage", channelPasswordDoesNotMatchMessage);
        io.Field("channelIsFullMessage", channelIsFullMessage);
        io.Field("joinChannelFailedMessage", joinChannelFailedMessage);
        // A general failure text followed by two for particular causes. The join party and create
        // custom game texts are built the same way, with one particular cause each.
        io.Field("appealAccountWarningFailedMessage", appealAccountWarningFailedMessage);
        io.Field("appealAccountWarningFailedAlreadyHasOpenAppealMessage",
                 appealAccountWarningFailedAlreadyHasOpenAppealMessage);
        io.Field("appealAccountWarningFailedAlreadyHasDeniedAppealMessage",
                 appealAccountWarningFailedAlreadyHasDeniedAppealMessage);
        io.Field("purchaseGoodFailedSteamOverlayNotEnabledMessage", purchaseGoodFailedSteamOverlayNotEnabledMessage);
    }

    // The members stand in the order in which Visit lists them, so the two lists can be compared
    // side by side. The order of keys when writing comes from Visit, not from these declarations.
    StringId worldClientConnectFailedMessage;
    StringId worldClientDisconnectedMessage;
    // Indexed by the KickReason value itself, with kKickReasonCount entries. When the enumeration
    // grows, its count has to grow with it, or the new value has no entry here.
    EnumIndexedArray<KickReason, StringId, kKickReasonCount> worldClientKickedFromServerStrings;
    StringId qorClientConnectFailedMessage;
    StringId qorClientDisconnectedMessage;
    StringId qorClientLogoutFromRequestMessage;
    StringId qorClientLogoutFromDuplicateLoginMessage;
    StringId qorClientLogoutFromServerPatchStartingMessage;
    StringId corruptDataFilesDetectedMessage;
    // Held by value, so the join failure texts live exactly as long as this object.
    FailedJoinGameMessages failedJoinGameMessages;
    StringId initializePurchaseFailed;
    StringId initializePurchaseFailedWithSteamWebApiError;
    StringId finalizePurchaseFailedMessage;
    StringId recordedGameDownloadFailedMessage;
    StringId joinPartyFailedMessage;
    StringId joinPartyFailedPartyHasActiveMatchSearchMessage;
    StringId provisionGameFailedMessage;
    StringId startMatchSearchFailedStatusCodeMessage;
    StringId startMatchSearchFailedGameProvisioningDisabledMessage;
    StringId startMatchSearchFailed_AbortedAssemblyTooManyTimes_Self;
    StringId startMatchSearchFailed_AbortedAssemblyTooManyTimes_Other;
    StringId startMatchSearchFailed_WarningLevelDisabledMatchMaking_Self;
    StringId startMatchSearchFailed_WarningLevelDisabledMatchMaking_Other;
    StringId startMatchSearchFailed_UnleavableGameRunning_Self;
    StringId startMatchSearchFailed_UnleavableGameRunning_Other;
    StringId startMatchSearchFailed_RecentlyStartedMatch_Self;
    StringId startMatchSearchFailed_RecentlyStartedMatch_Other;
    StringId globalChatSenderName;
    StringId customGamePlayerSlotsFormat;
    StringId classicGameMode;
    // The member says qorStore while the enumeration says PortalStore; the template argument
    // decides which values index the record. The same holds for the sort types on the next line.
    EnumIndexedArray<PortalStoreFilterType, StringId, kPortalStoreFilterTypeCount> qorStoreFilterStrings;
    EnumIndexedArray<PortalStoreSortType, StringId, kPortalStoreSortTypeCount> qorStoreSortTypeStrings;
    EnumIndexedArray<PlayerAssetsSortType, StringId, kPlayerAssetsSortTypeCount> playerAssetsSortTypeStrings;
    EnumIndexedArray<QorTransactionType, StringId, kQorTransactionTypeCount> transactionTypeStrings;
    StringId createCustomGameFailedMessage;
    StringId createCustomGameFailedDuplicateGameNameMessage;
    StringId timeFormat;
    EnumIndexedArray<QorLoginFailedReason, StringId, kQorLoginFailedReasonCount> qorLoginFailedReasonStrings;
    // This record and the next are indexed by a result type, not by a failure reason as the login
    // record above is, so each counted result has an entry.
    EnumIndexedArray<QorCanWatchRecordedGameResult, StringId, kQorCanWatchRecordedGameResultCount>
        qorCanWatchRecordedGameStrings;
    EnumIndexedArray<QorCanRateTwitchStreamResult, StringId, kQorCanRateTwitchStreamResultCount>
        qorCanRateTwitchStreamStrings;
    StringId minutesAgoSingularFormat;
    StringId minutesAgoPluralFormat;
    StringId hoursAgoSingularFormat;
    StringId hoursAgoPluralFormat;
    StringId daysAgoSingularFormat;
    StringId daysAgoPluralFormat;
    StringId monthsAgoSingularFormat;
    StringId monthsAgoPluralFormat;
    StringId autoJoinChannelName;
    StringId duplicateInputMappingClearedWithName;
    StringId duplicateInputMappingClearedWithoutName;
    StringId twitchStreamRewardGiven;
    StringId twitterUserNameNotFoundMessage;
    StringId twitterUserNameAlreadyRegisteredMessage;
    StringId twitterUserNameRegistrationFailedMessage;
    StringId channelPasswordDoesNotMatchMessage;
    StringId channelIsFullMessage;
    StringId joinChannelFailedMessage;
    StringId appealAccountWarningFailedMessage;
    StringId appealAccountWarningFailedAlreadyHasOpenAppealMessage;
    StringId appealAccountWarningFailedAlreadyHasDeniedAppealMessage;
    StringId purchaseGoodFailedSteamOverlayNotEnabledMessage;
};
