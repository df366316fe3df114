#include "register/SharedTexts.h"

SharedTexts::SharedTexts(Decoder decoder)
    : decoder_(std::move(decoder))
{
}

QString SharedTexts::Text(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return QString();
    // Looked up without copying the bytes: only a new text is kept.
    const auto found = texts_.constFind(QByteArray::fromRawData(bytes.data(), bytes.size()));
    if (found != texts_.cend())
        return found.value();
    QString text = decoder_(bytes);
    if (texts_.size() < kMostTexts)
        texts_.insert(bytes.toByteArray(), text);
    return text;
}
