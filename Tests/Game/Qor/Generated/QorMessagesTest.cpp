// The message catalogue: every id makes its message, every message survives a round trip with
// every field set, and the field orders that differ between look-alike messages.
#include "Game/Qor/Generated/ActivateBountyRequest.h"
#include "Game/Qor/Generated/CompleteBountyRequest.h"
#include "Game/Qor/Generated/CreateMessage.h"
#include "Game/Qor/Generated/DeactivateBountyRequest.h"
#include "Game/Qor/Generated/FinalizePurchaseResponse.h"
#include "Game/Qor/Generated/GetCustomGamesRequest.h"
#include "Game/Qor/Generated/InitializePurchaseResponse.h"
#include "Game/Qor/Generated/StartMatchSearchRequest.h"
#include "Game/Qor/Generated/UseGoodResponse.h"
#include "Game/Qor/QorMessageReader.h"
#include "Support/OutputCapture.h"
#include "Support/QorEveryMessageType.h"
#include "Support/QorFieldFiller.h"
#include "Support/QorInvalidEnumFinder.h"
#include "Support/QorMessageBytes.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

// Fills a message, writes it, reads it back through the reader and writes the result again.
// Comparing the two byte lists stands in for comparing fields, so no message type needs an
// equality operator here.
TEST(QorMessagesTest, EveryMessageSurvivesARoundTripWithEveryFieldSet)
{
    int32_t messageCount = 0;
    ForEveryQorMessageType([&](auto type) {
        using MessageType = typename decltype(type)::type;
        // Counted before anything can leave the lambda, so the message that returns early below is
        // part of the total too.
        ++messageCount;
        MessageType message;
        QorFieldFiller filler;
        message.Visit(filler);
        SCOPED_TRACE(ToString(message.Id()));
        const std::vector<uint8_t> bytes = QorWrittenBytes(message);
        // The capture starts after the first write, so the errors examined below come from reading
        // and the second write.
        OutputCapture capture;
        const std::unique_ptr<Qor::Message> read(
            QorMessageReader::Read(bytes.data(), static_cast<int32_t>(bytes.size())));
        // The filler puts two regions in the list, and the reader refuses them against a limit of
        // 0. The return leaves only this call of the lambda; the walk goes on with the next type.
        if (message.Id() == Qor::MessageId::GetCustomGamesRequest)
        {
            // A fresh message has no room for regions.
            EXPECT_EQ(nullptr, read);
            ASSERT_EQ(2u, capture.Errors().size());
            EXPECT_EQ("BitStream Read Error @ 8 >> 0 : regions exceeds the maximum allowed. 2 requested but only 0 "
                      "allowed.",
                      capture.Errors()[0]);
            return;
        }
        ASSERT_NE(nullptr, read);
        EXPECT_EQ(message.Id(), read->Id());
        EXPECT_EQ(bytes, QorWrittenBytes(*read));
        EXPECT_TRUE(capture.IsClean());
    });
    EXPECT_EQ(118, messageCount);
}

TEST(QorMessagesTest, CreateMessageMakesEveryIdWithItsFieldsInitial)
{
    // A set drops duplicates, so its size proves that no two message types share an id, which a
    // plain counter would miss.
    std::set<int32_t> made;
    ForEveryQorMessageType([&](auto type) {
        using MessageType = typename decltype(type)::type;
        const Qor::MessageId id = MessageType().Id();
        SCOPED_TRACE(ToString(id));
        const std::unique_ptr<Qor::Message> message(Qor::CreateMessage(id));
        ASSERT_NE(nullptr, message);
        ASSERT_EQ(id, message->Id());
        QorInvalidEnumFinder finder;
        // The cast relies on the id compared just above: CreateMessage returns the base type, and
        // only a matching id tells that the object is a MessageType.
        static_cast<MessageType&>(*message).Visit(finder);
        // A fresh message may hold neither an enumeration that is already set nor a list with
        // elements in it. The finder counts both while it visits the fields.
        EXPECT_EQ(0, finder.setEnumCount);
        EXPECT_EQ(0, finder.listElementCount);
        made.insert(static_cast<int32_t>(id));
    });
    EXPECT_EQ(118u, made.size());
    // The numbers 0 to 121 are 122 in all; without these four, 118 remain, which is the size
    // checked above. The set is sorted, so its last element is the highest id.
    for (const int32_t retired : {42, 43, 65, 66})
        EXPECT_EQ(0u, made.count(retired));
    EXPECT_EQ(121, *made.rbegin());
}

TEST(QorMessagesTest, CreateMessageRefusesIdsWithoutAMessage)
{
    // One gap inside the range, the first number past the highest id, and one below zero. Each
    // must return null and assert once.
    for (const int32_t id : {42, 122, -1})
    {
        SCOPED_TRACE(id);
        OutputCapture capture;
        EXPECT_EQ(nullptr, Qor::CreateMessage(static_cast<Qor::MessageId>(id)));
        EXPECT_EQ(std::vector<std::string>{"false"}, capture.Asserts());
    }
}

TEST(QorMessagesTest, IdsAreNamedAfterTheirMessages)
{
    EXPECT_STREQ("ChannelMemberLeft", ToString(Qor::MessageId::ChannelMemberLeft));
    // Left comes before Joined in the numbering. The numbers are what a frame starts with, so
    // swapping the two would change the meaning of the bytes.
    EXPECT_EQ(82, static_cast<int32_t>(Qor::MessageId::ChannelMemberLeft));
    EXPECT_EQ(83, static_cast<int32_t>(Qor::MessageId::ChannelMemberJoined));
    EXPECT_STREQ("GameInstancePlayerBountyPointsChanged",
                 ToString(Qor::MessageId::GameInstancePlayerBountyPointsChanged));
    OutputCapture capture;
    // 65 is one of the retired ids, so it has no name: the answer is empty text, not null,
    // together with an assert.
    EXPECT_STREQ("", ToString(static_cast<Qor::MessageId>(65)));
    EXPECT_EQ(std::vector<std::string>{"false"}, capture.Asserts());
}

TEST(QorMessagesTest, PurchaseResponsesPlaceTheStatusApart)
{
    Qor::InitializePurchaseResponse initialize;
    initialize.goodType = Qor::GoodType::Chest;
    initialize.goodName.Append("c");
    initialize.statusCode = Qor::StatusCode::Ok;
    initialize.steamOrderId = 3;
    // After the id 39 come the good's type 9 and name, then the status 0 and the order id 3. The
    // trailing -1, 0 and empty text are fields this test leaves untouched.
    EXPECT_EQ(QorFrameBuilder().Int(39).Int(9).String("c").Int(0).Int64(3).Int(-1).Int(0).String("").Bytes(),
              QorWrittenBytes(initialize));

    Qor::FinalizePurchaseResponse finalize;
    finalize.steamOrderId = 3;
    finalize.statusCode = Qor::StatusCode::Ok;
    finalize.goodType = Qor::GoodType::Chest;
    finalize.goodName.Append("c");
    // Here the order id and the status come first and the good follows, the reverse of the
    // response above. Reading one layout as the other would take the order id for a good's type.
    EXPECT_EQ(QorFrameBuilder().Int(41).Int64(3).Int(0).Int(9).String("c").Bytes(), QorWrittenBytes(finalize));
}

TEST(QorMessagesTest, TheBountyRequestsDifferOnlyInTheirId)
{
    Qor::ActivateBountyRequest activate;
    Qor::CompleteBountyRequest complete;
    Qor::DeactivateBountyRequest deactivate;
    // The value needs more than 32 bits, so an id cut down to an int would show in the bytes.
    activate.bountyId = complete.bountyId = deactivate.bountyId = 0x1122334455;
    const std::vector<uint8_t> body = QorFrameBuilder().Int64(0x1122334455).Bytes();
    // The first pair spells out its type so that the other two can be plain braces. The body is
    // built once and shared, which leaves the leading id as the only difference.
    for (auto [message, id] : {std::pair<Qor::Message*, int32_t>{&activate, 103}, {&complete, 105}, {&deactivate, 107}})
    {
        std::vector<uint8_t> expected = QorFrameBuilder().Int(id).Bytes();
        expected.insert(expected.end(), body.begin(), body.end());
        EXPECT_EQ(expected, QorWrittenBytes(*message)) << id;
    }
}

TEST(QorMessagesTest, UseGoodResponseCarriesItsRecordsWhateverItsFlagsSay)
{
    Qor::UseGoodResponse response;
    response.accountLevel.level = 12;
    const std::vector<uint8_t> bytes = QorWrittenBytes(response);
    QorFrameBuilder expected;
    // 12 is the only value set, yet both groups that start with a Byte are expected in full. Were
    // one left out because its leading byte is 0, whatever follows would be read from the wrong
    // place.
    expected.Int(68).String("").Int(-1).Int(-1).Int(0);
    expected.Byte(0).Int(0).Int64(0);
    expected.Byte(0).Int(12).Int(0).Int(0).Int(0);
    expected.Int(0);
    EXPECT_EQ(expected.Bytes(), bytes);
}

TEST(QorMessagesTest, StartMatchSearchWritesEverySearchInTurn)
{
    Qor::StartMatchSearchRequest request;
    Qor::MatchSearch& first = request.matchSearches.PushBack();
    first.queueType = Qor::MatchSearchQueueType::Ranked;
    first.matchType = Qor::MatchType::Siege_FiveVsFive;
    first.lobbyMode = Qor::LobbyMode::BlindPick;
    first.region = Qor::Region::EuWest;
    Qor::MatchSearch& second = request.matchSearches.PushBack();
    second.queueType = Qor::MatchSearchQueueType::Casual;
    second.matchType = Qor::MatchType::Duel_OneVsOne;
    second.lobbyMode = Qor::LobbyMode::OpenPick;
    second.region = Qor::Region::SouthAfrica;
    // The id 26 and the count 2 are followed by four ints for each search: 3 1 1 3 for the first,
    // then 1 4 0 7 for the second. A search is written whole before the next begins.
    EXPECT_EQ(QorFrameBuilder().Int(26).Int(2).Int(3).Int(1).Int(1).Int(3).Int(1).Int(4).Int(0).Int(7).Bytes(),
              QorWrittenBytes(request));
}
