#include "Core/Json/RapidJsonStringBuilder.h"

#include "Core/Json/RapidJsonHelper.h"
#include "Core/Utility/Output.h"

#include <rapidjson/prettywriter.h>

namespace
{
// The pretty writer, except that a number that is not finite, which JSON cannot hold and the writer
// would leave out (breaking the text), is written as 0.
class FiniteJsonWriter : public rapidjson::PrettyWriter<rapidjson::StringBuffer>
{
public:
    explicit FiniteJsonWriter(rapidjson::StringBuffer& buffer)
        : PrettyWriter(buffer)
    {
    }

    bool Double(double value) { return PrettyWriter::Double(RapidJsonHelper::FiniteNumber("", value)); }
};
}

RapidJsonStringBuilder::RapidJsonStringBuilder()
{
    document.SetObject();
}

void RapidJsonStringBuilder::AddString(const char* name, const char* value)
{
    if (!ASSERT(!_isFinalized))
        return;
    RapidJsonHelper::AddString(document, name, value);
}

void RapidJsonStringBuilder::AddInt(const char* name, int32_t value)
{
    if (!ASSERT(!_isFinalized))
        return;
    RapidJsonHelper::AddInt(document, name, value);
}

void RapidJsonStringBuilder::AddFloat(const char* name, float value)
{
    if (!ASSERT(!_isFinalized))
        return;
    RapidJsonHelper::AddFloat(document, name, value);
}

void RapidJsonStringBuilder::AddValue(const char* name, rapidjson::Value& value)
{
    if (!ASSERT(!_isFinalized))
        return;
    RapidJsonHelper::AddValue(document, name, value);
}

void RapidJsonStringBuilder::Finalize()
{
    if (!ASSERT(!_isFinalized))
        return;
    _isFinalized = true;
    FiniteJsonWriter writer(buffer);
    writer.SetIndent(' ', 4);
    document.Accept(writer);
}

const char* RapidJsonStringBuilder::GetString() const
{
    ASSERT(_isFinalized);
    return buffer.GetString();
}
