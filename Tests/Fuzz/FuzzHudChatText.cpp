/*
 * Parses one typed line and holds the pieces against the line itself, then feeds the parsed name
 * and message to the helpers that build or rewrite lines and parses their results again. The
 * pieces of the first parse are the reference for the later checks.
 */
#include "Fuzz/FuzzHudChatText.h"

#include "Core/String/SplitString.h"
#include "Core/String/StringLib.h"
#include "Fuzz/FuzzCheck.h"
#include "Game/Window/Hud/Chat/HudChatTextHelper.h"

#include <cstring>
#include <string>

namespace
{
// Empty text is answered first, since front and back need a character.
bool IsTrimmed(const std::string& text)
{
    if (text.empty())
        return true;
    return std::strchr(kWhitespaceCharacters, text.front()) == nullptr &&
           std::strchr(kWhitespaceCharacters, text.back()) == nullptr;
}

// The message goes straight behind the built prefix with nothing added, so the prefix's own ending
// has to keep the name and the message apart.
void CheckPrefix(HudChatTextAction action, const std::string& name, const std::string& message)
{
    DynamicString line = HudChatTextHelper::BuildPlayerNamePrefix(action, name.c_str());
    line.Append(message.c_str());
    const HudChatTextHelper::ParseResult parsed = HudChatTextHelper::Parse(line);
    FUZZ_CHECK(parsed.action == action);
    FUZZ_CHECK(name == parsed.playerName.GetBuffer());
    // The message was trimmed before it went behind the prefix.
    FUZZ_CHECK(message == parsed.message.GetBuffer());
}
} // namespace

void FuzzHudChatText(const uint8_t* data, size_t size)
{
    FuzzOutputScope output;
    std::string line(reinterpret_cast<const char*>(data), size);
    // A zero byte would end the parsed text before the end of line, and the tail checks below
    // measure from line's full size.
    for (char& c : line)
        c = c == '\0' ? '?' : c;

    const HudChatTextHelper::ParseResult parsed = HudChatTextHelper::Parse(line.c_str());
    const std::string command = parsed.command.GetBuffer();
    const std::string name = parsed.playerName.GetBuffer();
    const std::string message = parsed.message.GetBuffer();
    // An empty piece is found in any line, so a parse without a name or message passes here.
    FUZZ_CHECK(line.find(message) != std::string::npos);
    FUZZ_CHECK(line.find(name) != std::string::npos);
    FUZZ_CHECK(IsTrimmed(message));
    const DynamicVector<DynamicString> words = SplitString(line.c_str(), " ");
    if (!line.empty() && line[0] == '/')
        FUZZ_CHECK(words.Count() >= 1 && command == words[0].GetBuffer());
    else
        FUZZ_CHECK(command.empty() && parsed.action == HudChatTextAction::SendChatToDefault);

    // Runs one past the number of words, so three words are tried with counts 0 to 4.
    for (int32_t count = 0; count <= words.Count() + 1; ++count)
    {
        const std::string after = HudChatTextHelper::GetTextAfterWords(count, line.c_str(), words).GetBuffer();
        // The size is tested first because the subtraction would wrap for a longer result. For a
        // line of 6 characters and a tail of 4, the comparison starts at offset 2.
        FUZZ_CHECK(after.size() <= line.size() && line.compare(line.size() - after.size(), after.size(), after) == 0);
    }

    // Both prefixes are tried whatever action the line had; only its name and message are
    // borrowed.
    if (!name.empty() && name.find('"') == std::string::npos && name.find(' ') == std::string::npos)
    {
        CheckPrefix(HudChatTextAction::Reply, name, message);
        CheckPrefix(HudChatTextAction::Whisper, name, message);
    }

    // Team to all chat and back keeps what was said.
    const DynamicString cycled = HudChatTextHelper::CycleChatTarget(nullptr, line.c_str(), true);
    const HudChatTextHelper::ParseResult cycledParse = HudChatTextHelper::Parse(cycled);
    if (parsed.action == HudChatTextAction::SendChatToDefault)
        FUZZ_CHECK(cycledParse.action == HudChatTextAction::SendChatToAll &&
                   message == cycledParse.message.GetBuffer());
    // Here the switched line must be the bare message with nothing in front, so the whole text is
    // compared instead of a parse.
    if (parsed.action == HudChatTextAction::SendChatToAll)
        FUZZ_CHECK(message == cycled.GetBuffer());
    DynamicString filled;
    FUZZ_CHECK(!HudChatTextHelper::AutoFillReplyTarget(nullptr, line.c_str(), filled));
}
