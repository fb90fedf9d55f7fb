/*
 * Feeds one text to two independent raters and puts each through the same round: parse, save,
 * parse the saved text in a fresh rater, save again. The second save is compared with the first,
 * not with the input, so the input need not be in the form the raters write.
 */
#include "Fuzz/FuzzQorRaterFiles.h"

#include "Fuzz/FuzzCheck.h"
#include "Game/Qor/QorClient.h"
#include "Game/Qor/Resources/QorGameRater.h"
#include "Game/Qor/Resources/QorTwitchStreamRater.h"

#include <cstring>
#include <string>

void FuzzQorRaterFiles(const uint8_t* data, size_t size)
{
    // A file that lists an account twice keeps the first entry, after the report.
    FuzzOutputScope output({"!_accountInfos.HasKey(accountId)"});
    // Parse gets no length from c_str(), so a zero byte inside the input ends the text there.
    const std::string text(reinterpret_cast<const char*>(data), size);
    QorClient client;

    QorGameRater gameRater(client);
    gameRater.Parse(text.c_str());
    const DynamicString gameSaved = gameRater.ToJson();
    QorGameRater gameReloaded(client);
    gameReloaded.Parse(gameSaved);
    FUZZ_CHECK(gameReloaded.RatedGameIds() == gameRater.RatedGameIds());
    FUZZ_CHECK(std::strcmp(gameReloaded.ToJson(), gameSaved) == 0);

    QorTwitchStreamRater streamRater(client);
    streamRater.Parse(text.c_str());
    const DynamicString streamSaved = streamRater.ToJson();
    QorTwitchStreamRater streamReloaded(client);
    streamReloaded.Parse(streamSaved);
    FUZZ_CHECK(streamReloaded.AccountInfos().size() == streamRater.AccountInfos().size());
    FUZZ_CHECK(std::strcmp(streamReloaded.ToJson(), streamSaved) == 0);
}
