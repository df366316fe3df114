#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

// The text of an exchange file's bytes, its encoding judged on the whole
// file.
//
// A file starting with UTF-16's byte order mark is UTF-16; one holding a NUL,
// or broken UTF-16, is no text. A file of valid UTF-8 is UTF-8 when it holds
// at least one character of several bytes that a French text may hold
// there (see CharacterLikelihood::Held): « LՎcole » is no such text, it is
// « L’école » in Mac Roman whose two bytes happen to be valid UTF-8.
//
// Other files are weighed: each reading of one byte a character (Mac Roman,
// which the older versions wrote; Windows-1252 and ISO-8859-15, which banks
// and spreadsheets write), and UTF-8 when the bytes are valid, earns the
// points CharacterLikelihood gives each character in its context, over the
// whole file. Every byte of these tables is a character: no reading is ever
// refused. The reading with the most points wins, Mac Roman first among
// equals; a reading that gives a different text with nearly as many points
// is its rival, and the user chooses. In a file that holds valid UTF-8
// characters a French text holds, or starts with UTF-8's mark, those are read
// as UTF-8 and only the other bytes are weighed (an export of an account
// holding a byte kept from another file).
class ExchangeText
{
public:
    enum class Encoding : std::uint8_t { Utf8, Utf16LittleEndian, Utf16BigEndian, MacRoman, Windows1252, Iso885915 };
    enum class Outcome : std::uint8_t { Read, NotText, Cancelled };

    struct Reading
    {
        Outcome outcome = Outcome::Read;
        QString text;
        Encoding encoding = Encoding::Utf8;
        // A reading of a different text nearly as likely, when there is one.
        std::optional<Encoding> rival;
        // Whether the valid UTF-8 of a file of one byte a character is read
        // as UTF-8, as the whole file showed: the same in the rival reading.
        bool keepsUtf8 = false;
    };

    // Told of the work done out of the whole, in bytes, every few hundred
    // KiB; answering false stops the reading (Outcome::Cancelled).
    using Progress = std::function<bool(qint64 done, qint64 total)>;

    static Reading Read(const QByteArray& content, const Progress& progress = {});

    // The text of content in encoding, read's own or its rival, keeping the
    // valid UTF-8 as read did. Read already reported the whole work: the
    // progress is held there, still answering whether to stop.
    static Reading ReadAs(const QByteArray& content, const Reading& read, Encoding encoding,
                          const Progress& progress = {});

    // The first lines (at most count) that read differently in read's
    // encoding and its rival, in each of them.
    static QList<std::pair<QString, QString>> DifferingLines(const QByteArray& content, const Reading& read, int count);
};
