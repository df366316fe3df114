// The account document reader on arbitrary bytes: it never fails, leaves
// the register in date order, and what it read is written back in a form
// that reads again into the very same document: write, read, write gives
// the same bytes. Only the column widths line of an upgraded older layout
// may change once, when the reader completes it with the hidden rank column.
// A canonical document, one the writer wrote, is read and written back byte
// for byte, bytes that are not UTF-8 included.
#include "framework/core/Clock.h"
#include "framework/core/TextInputStream.h"
#include "framework/core/TextOutputStream.h"
#include "fuzz/FuzzSupport.h"
#include "register/Compte.h"
#include "register/DocumentWriter.h"
#include "settings/PreferencesFile.h"
#include "settings/Settings.h"

#include <QDate>
#include <QStringList>

namespace {

constexpr qsizetype widthsLine = 1;

QStringList WrittenLines(Compte& compte)
{
    return DocumentWriter(compte).Lines(1, compte.ListOperation.ListCount(), false);
}

// The bytes of the lines as a save writes them.
QByteArray Bytes(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += framework::TextOutputStream::Utf8(line) + '\n';
    return bytes;
}

QStringList ReadAndWrite(const QStringList& lines)
{
    Compte compte;
    framework::TextInputStream stream(Bytes(lines));
    compte.Lecture(stream);
    return WrittenLines(compte);
}

// Lines are compared as the file holds them. An older yearly line's month is
// cut out of its date by position, which can keep one half of a character
// that UTF-16 writes in two; the file holds "?" for that half, which reads
// back as "?": the texts in memory differ, the files do not.
QByteArray Encoded(const QString& line)
{
    return framework::TextOutputStream::Utf8(line);
}

void ExpectSameLines(const QStringList& written, const QStringList& rewritten, bool widthsMayChange)
{
    for (qsizetype line = 0; line < qMax(written.size(), rewritten.size()); ++line) {
        if (widthsMayChange && line == widthsLine)
            continue;
        if (Encoded(written.value(line)) != Encoded(rewritten.value(line)) || line >= written.size()
            || line >= rewritten.size())
            fuzzing::Fail("the document changed when written, read and written again",
                          ("line " + QString::number(line + 1) + ": \"" + written.value(line) + "\" then \""
                           + rewritten.value(line) + "\"")
                              .toUtf8());
    }
}

void CheckDateOrder(const Compte& compte, const QByteArray& content)
{
    const auto& list = compte.ListOperation;
    // A register of one row or none is in order whatever its flag says.
    if (list.ListCount() > 1 && compte.TriListOperation() != 1)
        fuzzing::Fail("the register is not marked as in date order after reading", content);
    for (int row = 1; row < list.ListCount(); ++row) {
        if (Compte::CleDate(list.CellRef(row - 1, Compte::ColDate))
            > Compte::CleDate(list.CellRef(row, Compte::ColDate)))
            fuzzing::Fail(
                "the register is out of date order after reading",
                (list.CellRef(row - 1, Compte::ColDate) + " before " + list.CellRef(row, Compte::ColDate)).toUtf8());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool once = [] {
        framework::Clock::SetTodaySource([] { return QDate(2024, 3, 15); });
        return true;
    }();
    (void)once;
    const QByteArray content = fuzzing::TakeLocale(data, size);
    routines::ResetSettings();
    routines::PreferencesFile::InstallDefaults();

    Compte first;
    framework::TextInputStream input(content);
    first.Lecture(input);
    CheckDateOrder(first, content);

    const QStringList written = WrittenLines(first);
    const QStringList rewritten = ReadAndWrite(written);
    ExpectSameLines(written, rewritten, true);
    const QStringList canonical = ReadAndWrite(rewritten);
    ExpectSameLines(rewritten, canonical, false);
    if (Bytes(canonical) != Bytes(rewritten))
        fuzzing::Fail("a canonical document did not write back byte for byte", Bytes(rewritten));
    return 0;
}
