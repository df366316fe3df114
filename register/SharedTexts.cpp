#include "register/SharedTexts.h"

namespace {

// FNV-1a: cells are short, and a plain byte loop hashes them faster than
// setting up a stronger hash.
size_t HashOf(QByteArrayView bytes)
{
    quint32 hash = 2166136261u;
    for (const char byte : bytes) {
        hash ^= quint8(byte);
        hash *= 16777619u;
    }
    return hash;
}

} // namespace

SharedTexts::SharedTexts(Decoder decoder) : decoder_(std::move(decoder)), entries_(kEntries)
{
}

QString SharedTexts::Text(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return QString();
    Entry& entry = entries_[HashOf(bytes) % kEntries];
    if (entry.bytes.isNull() || QByteArrayView(entry.bytes) != bytes) {
        entry.bytes = bytes.toByteArray();
        entry.text = decoder_(bytes);
    }
    return entry.text;
}
