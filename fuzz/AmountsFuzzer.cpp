// The amount functions on arbitrary text: reading never fails and never
// yields inf or nan, CheckFloat cleans or leaves alone, and a file-form
// amount comes back equal through the display form; amounts kept as numbers
// show and save as their texts would.
#include "framework/core/NumberText.h"
#include "fuzz/FuzzSupport.h"
#include "text/AmountText.h"

#include <QLocale>
#include <QRegularExpression>
#include <array>
#include <cmath>

namespace {

// The largest whole part whose cents a double still holds exactly.
constexpr qsizetype maxExactWholeDigits = 13;

QByteArray Show(const QString& a, const QString& b)
{
    return ("\"" + a + "\" -> \"" + b + "\" under " + QLocale().name()).toUtf8();
}

// The file form as the program writes it: no leading zero, no "-0.00".
bool IsCanonicalFileForm(const QString& text)
{
    static const QRegularExpression form(
        QRegularExpression::anchoredPattern(QStringLiteral("-?(0|[1-9][0-9]*)\\.[0-9]{2}")));
    if (!form.match(text).hasMatch() || text == QStringLiteral("-0.00"))
        return false;
    const qsizetype whole = text.indexOf(u'.') - (text.startsWith(u'-') ? 1 : 0);
    return whole <= maxExactWholeDigits;
}

void CheckFileRoundTrip(const QString& file)
{
    if (!IsCanonicalFileForm(file))
        return;
    const QString display = routines::File2Util(file);
    const QString back = routines::Util2File(display);
    if (back != file)
        fuzzing::Fail("file form changed through the display form", Show(file, display + "\" -> \"" + back));
    if (routines::File2Dble(file) != routines::Util2Dble(display) && display.size() > 0)
        fuzzing::Fail("file form and display form read differently", Show(file, display));
}

void CheckCleaning(const QString& text)
{
    QString cleaned = text;
    const bool accepted = routines::CheckFloat(cleaned);
    if (!accepted) {
        if (cleaned != text)
            fuzzing::Fail("CheckFloat changed a rejected text", Show(text, cleaned));
        return;
    }
    const QString decimal = QRegularExpression::escape(QLocale().decimalPoint());
    const QRegularExpression clean(
        QRegularExpression::anchoredPattern(QStringLiteral("[+-]?[0-9]*(%1[0-9]*)?").arg(decimal)));
    if (!clean.match(cleaned).hasMatch())
        fuzzing::Fail("CheckFloat accepted a text and left it unclean", Show(text, cleaned));
    if (!std::isfinite(routines::Util2Dble(cleaned)))
        fuzzing::Fail("a cleaned amount reads as inf or nan", Show(text, cleaned));
}

// An amount read straight to a number shows as the text read would, and a
// number saved straight to the file form saves as its display form would.
void CheckNumbersStandForTexts(const QByteArray& bytes, double value)
{
    const framework::NumberSeparators separators = framework::NumberSeparators::System();
    if (double number = 0; routines::CommonFileAmount(bytes, number)) {
        double read = 0;
        const QString text = routines::File2Util(QByteArrayView(bytes), separators, read);
        if (routines::Dble2Util(number, separators) != text || read != number)
            fuzzing::Fail("an amount read as a number shows otherwise than its text",
                          Show(QString::fromUtf8(bytes), text));
    }
    if (!routines::DisplayReadsBack(separators))
        return;
    std::array<char, routines::CommonFileAmountRoom> room{};
    const std::string_view file = routines::CommonDble2File(value, room.data());
    if (file.empty())
        return;
    const QString display = routines::Dble2Util(value, separators);
    const QString saved = QString::fromLatin1(file.data(), qsizetype(file.size()));
    // Zero shows as nothing and saves as its file form.
    const QString expected = display.isEmpty() ? routines::Dble2File(0) : routines::Util2File(display);
    if (saved != expected)
        fuzzing::Fail("a number saves otherwise than its display form", Show(display, saved));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(fuzzing::TakeLocale(data, size));
    const double value = routines::Asc2Dble(text);
    if (!std::isfinite(value))
        fuzzing::Fail("Asc2Dble gave inf or nan", text.toUtf8());
    if (!std::isfinite(routines::Util2Dble(text)))
        fuzzing::Fail("Util2Dble gave inf or nan", text.toUtf8());
    CheckCleaning(text);
    CheckFileRoundTrip(text);
    CheckFileRoundTrip(routines::Dble2File(value));
    CheckFileRoundTrip(routines::Util2File(text));
    CheckNumbersStandForTexts(text.toUtf8(), value);
    CheckNumbersStandForTexts(routines::Dble2File(value).toUtf8(), routines::Util2Dble(text));
    return 0;
}
