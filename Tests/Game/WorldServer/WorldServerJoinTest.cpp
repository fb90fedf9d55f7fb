/*
 * Tests the two decisions behind a join reply as plain function calls, with no server running. The
 * first is a table: every case starts from a request that matches the host, spoils some of it, and
 * names the expected result and printed line. Several cases break more than one rule at once,
 * which pins down the order of the checks. The second test covers the translation of the lobby's
 * verdict on a seat into the reply for the client.
 */
#include "Game/WorldServer/WorldServerJoin.h"

#include "Game/Network/Packets/JoinGameRequestPacket.h"
#include "Game/WorldServer/WorldServerSetupParams.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace
{
// Shared by the matching request, the host's side of the comparison and the cases that deviate
// from it.
constexpr int32_t kHostChecksum = 7781;

struct RequestCase
{
    // Also becomes the test's name in the suite, so it must be unique and hold only letters,
    // digits and underscores.
    const char* name;
    // Receives the request and the setup by reference, so a case can alter either side of the
    // comparison.
    std::function<void(JoinGameRequestPacket&, WorldServerSetupParams&)> change;
    LobbyState lobbyState;
    // Given apart from the lobby state: a running game and a finished one both use
    // LobbyState::None in the cases.
    bool isInPostGame;
    JoinGameResult expected;
    // A line the host prints on the way, or none.
    const char* line;
};

class WorldServerJoinRequestTest : public testing::TestWithParam<RequestCase>
{
};

TEST_P(WorldServerJoinRequestTest, TheFirstFailingTestDecides)
{
    const RequestCase& test = GetParam();
    WorldServerSetupParams setup;
    // Too large for 32 bits and not exactly representable as a double, so the id has to stay a
    // 64-bit integer to compare correctly.
    setup.GameId = 9007199254740993;
    setup.Password = "moss";
    // Strict is the starting point, so a case about leniency has to switch it off itself.
    setup.StrictJoinGame = true;
    JoinGameRequestPacket request;
    request.gameId = setup.GameId;
    request.password = "moss";
    request.compileFlags = WorldServerJoin::kCompileFlags;
    request.entityDefSystemChecksum = kHostChecksum;
    // Applied last, so that it overrides the matching values set above.
    test.change(request, setup);

    // Created after the preparation, so it holds just the output of the validation.
    OutputCapture output;
    EXPECT_EQ(test.expected,
              WorldServerJoin::ValidateRequest(request, setup, test.lobbyState, kHostChecksum, test.isInPostGame));
    const std::vector<std::string> lines = output.PrintedLines();
    // A case with a line requires it among the printed ones; a case without one requires silence.
    // A refusal in strict mode therefore prints nothing.
    if (test.line != nullptr)
        EXPECT_NE(lines.end(), std::find(lines.begin(), lines.end(), test.line));
    else
        EXPECT_TRUE(lines.empty()) << testing::PrintToString(lines);
    EXPECT_TRUE(output.IsClean());
}

// Compared as whole lines, so both texts must match the host's output character for character.
const char* const kAllowedFlags = "*** Allowing JoinGame even though FailedCompileFlagsDiffers. (strictJoinGame=false)";
const char* const kAllowedChecksum =
    "*** Allowing JoinGame event though FailedEntityDefChecksumDiffers. (strictJoinGame=false)";

// The password matters in the setup phase alone: "mos" is refused under GameSetup but passes under
// AvatarSelection, and an empty one passes under None. "mos" is a prefix of "moss", so a
// comparison that stops at the shorter length would be caught.
INSTANTIATE_TEST_SUITE_P(
    Cases, WorldServerJoinRequestTest,
    testing::Values(
        RequestCase{"AMatchingRequestPasses", [](JoinGameRequestPacket&, WorldServerSetupParams&) {},
                    LobbyState::GameSetup, false, JoinGameResult::Success, nullptr},
        RequestCase{"AnotherGameIdIsRefusedBeforeAnything",
                    [](JoinGameRequestPacket& request, WorldServerSetupParams&) {
                        // Id, password and game over are all wrong here, and the id's result is
                        // expected, so the id has to be tested before the other two.
                        request.gameId += 1;
                        request.password = "wrong";
                    },
                    LobbyState::GameSetup, true, JoinGameResult::FailedGameIdDiffers, nullptr},
        RequestCase{"AWrongPasswordIsRefusedInTheSetup",
                    [](JoinGameRequestPacket& request, WorldServerSetupParams&) { request.password = "mos"; },
                    LobbyState::GameSetup, false, JoinGameResult::FailedPasswordDiffers, nullptr},
        RequestCase{"AWrongPasswordPassesInHeroSelection",
                    [](JoinGameRequestPacket& request, WorldServerSetupParams&) { request.password = "mos"; },
                    LobbyState::AvatarSelection, false, JoinGameResult::Success, nullptr},
        RequestCase{"AWrongPasswordPassesOnceTheGameRuns",
                    [](JoinGameRequestPacket& request, WorldServerSetupParams&) { request.password = ""; },
                    LobbyState::None, false, JoinGameResult::Success, nullptr},
        RequestCase{"OtherCompileFlagsAreRefusedWhenStrict",
                    [](JoinGameRequestPacket& request, WorldServerSetupParams&) { request.compileFlags = 0; },
                    LobbyState::GameSetup, false, JoinGameResult::FailedCompileFlagsDiffers, nullptr},
        RequestCase{"OtherCompileFlagsAreLoggedWhenNotStrict",
                    [](JoinGameRequestPacket& request, WorldServerSetupParams& setup) {
                        request.compileFlags = 3;
                        // Without strictness the difference is printed and the request still
                        // succeeds; the same kind of difference is refused in the case above.
                        setup.StrictJoinGame = false;
                    },
                    LobbyState::GameSetup, false, JoinGameResult::Success, kAllowedFlags},
        RequestCase{"OtherDefinitionsAreRefusedWhenStrict",
                    [](JoinGameRequestPacket& request, WorldServerSetupParams&) {
                        // One off is enough: 7782 against the host's 7781.
                        request.entityDefSystemChecksum = kHostChecksum + 1;
                    },
                    LobbyState::AvatarSelection, false, JoinGameResult::FailedEntityDefChecksumDiffers, nullptr},
        RequestCase{"OtherDefinitionsAreLoggedWhenNotStrict",
                    [](JoinGameRequestPacket& request, WorldServerSetupParams& setup) {
                        // Zero gets no special treatment: it counts as a different checksum and is
                        // printed as such.
                        request.entityDefSystemChecksum = 0;
                        setup.StrictJoinGame = false;
                    },
                    LobbyState::GameSetup, false, JoinGameResult::Success, kAllowedChecksum},
        RequestCase{"AGameThatIsOverTakesNoOne",
                    [](JoinGameRequestPacket& request, WorldServerSetupParams& setup) {
                        // Differing flags leave a trace in the output, which shows that they are
                        // examined before the check for a finished game.
                        request.compileFlags = 0;
                        // Lets validation get past the flags. The printed permission is then not
                        // the final word, since the finished game still refuses the request.
                        setup.StrictJoinGame = false;
                    },
                    LobbyState::None, true, JoinGameResult::FailedGameIsOver, kAllowedFlags}),
    [](const testing::TestParamInfo<RequestCase>& info) { return info.param.name; });

TEST(WorldServerJoinTest, EveryLobbyVerdictHasItsReply)
{
    // Invalid has no reply of its own and maps to the internal server error.
    const std::vector<std::pair<LobbyJoinResult, JoinGameResult>> cases = {
        {LobbyJoinResult::SocketAlreadyJoined, JoinGameResult::FailedSocketAlreadyJoined},
        {LobbyJoinResult::AccountIdAlreadyJoined, JoinGameResult::FailedAccountIdAlreadyJoined},
        {LobbyJoinResult::NoAvailableSlots, JoinGameResult::FailedNoAvailableSlots},
        {LobbyJoinResult::AccountIdNotFound, JoinGameResult::FailedAccountIdNotFound},
        {LobbyJoinResult::SlotIsNotOccupiedWithHuman, JoinGameResult::FailedSlotIsNotOccupiedWithHuman},
        {LobbyJoinResult::SlotAlreadyOccupied, JoinGameResult::FailedSlotAlreadyOccupied},
        {LobbyJoinResult::Success, JoinGameResult::Success},
        {LobbyJoinResult::Invalid, JoinGameResult::FailedInternalServerError},
    };
    OutputCapture output;
    for (const auto& [lobbyResult, reply] : cases)
        EXPECT_EQ(reply, WorldServerJoin::FromLobbyJoinResult(lobbyResult)) << ToString(lobbyResult);
    // Checked before the unknown value below, whose assertion goes into the same capture.
    EXPECT_TRUE(output.IsClean());

    // A value outside the table gets the same reply as Invalid, but is also reported with exactly
    // one assertion.
    EXPECT_EQ(JoinGameResult::FailedInternalServerError, WorldServerJoin::FromLobbyJoinResult(LobbyJoinResult(40)));
    EXPECT_EQ(1u, output.Asserts().size());
}
}
