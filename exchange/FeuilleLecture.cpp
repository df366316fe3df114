/*
 * Asks the user which of two readings of a file is right and returns the encoding chosen. Choisit
 * gathers at most three lines that read differently in the likelier encoding and its rival, then
 * either hands that question to the installed answer or builds the sheet. The constructor lays out
 * one block of excerpts for each reading and three buttons, whose clicks answer Probable, Autre or
 * Annuler through Repond. The sheet deletes itself on close, so Choisit holds it through a
 * QPointer; the accessors give out the buttons and the two labels of lines.
 */
#include "exchange/FeuilleLecture.h"

#include "exchange/ExchangeMessages.h"
#include "framework/gui/AccessLetter.h"
#include "framework/gui/Label.h"
#include "framework/gui/PushButton.h"
#include "text/mDialogs.h"

#include <QPointer>

using framework::Label;
using framework::PushButton;

namespace {

constexpr int SheetWidth = 520;
constexpr int TextLeft = 70;
// 520 - 70 - 13 = 437 pixels, which leaves a 13-pixel margin on the right as on the left.
constexpr int TextWidth = SheetWidth - TextLeft - 13;
constexpr int LineHeight = 16;
constexpr int QuestionHeight = 44;
constexpr int ButtonHeight = 20;
// The lines shown, and the characters shown of each around where the two
// readings first differ.
constexpr int LinesShown = 3;
// With a first difference at 100, the excerpt starts at 76 and runs 64 characters to 139, and each
// cut side gets an ellipsis.
constexpr qsizetype CharactersBefore = 24;
constexpr qsizetype CharactersShown = 64;

// Shared by every call: when it tests true, Choisit returns its result and no sheet is shown.
FeuilleLecture::Answer& installedAnswer()
{
    static FeuilleLecture::Answer answer;
    return answer;
}

QString encodingName(ExchangeText::Encoding encoding)
{
    switch (encoding) {
    case ExchangeText::Encoding::Utf8:
        return QStringLiteral("UTF-8");
    case ExchangeText::Encoding::Utf16LittleEndian:
    // Both byte orders show the same name.
    case ExchangeText::Encoding::Utf16BigEndian:
        return QStringLiteral("UTF-16");
    case ExchangeText::Encoding::MacRoman:
        return QStringLiteral("Mac Roman");
    case ExchangeText::Encoding::Windows1252:
        return QStringLiteral("Windows-1252");
    case ExchangeText::Encoding::Iso885915:
        return QStringLiteral("ISO-8859-15");
    }
    return {};
}

// The part of a line around `at`, where its two readings first differ: a
// line of a bank's export may be longer than the sheet is wide.
QString excerpt(const QString& line, qsizetype at)
{
    const qsizetype start = qMax<qsizetype>(0, at - CharactersBefore);
    QString shown = line.mid(start, CharactersShown);
    if (start > 0)
        shown.prepend(u'…');
    if (start + CharactersShown < line.size())
        shown.append(u'…');
    // A tab shows as a space; the sheet has no columns.
    return shown.replace(u'\t', u' ');
}

// The index of the first differing character, or the shorter length when one line begins the
// other; equal lines give their length.
qsizetype firstDifference(const QString& first, const QString& second)
{
    qsizetype at = 0;
    while (at < first.size() && at < second.size() && first[at] == second[at])
        ++at;
    return at;
}

// Question, a 26-pixel gap, two blocks (a 16-pixel heading, 4 of gap, 16 a line, 8 of gap), a
// button and a 13-pixel margin: with 3 lines, 44 + 26 + 2 × 76 + 20 + 13 = 255.
int heightFor(qsizetype lines)
{
    return QuestionHeight + 26 + 2 * (LineHeight + 4 + int(lines) * LineHeight + 8) + ButtonHeight + 13;
}

} // namespace

FeuilleLecture::FeuilleLecture(const Question& question)
    : FeuilleConfirmation(SheetWidth, heightFor(question.lines.size()), QRect(TextLeft, 13, TextWidth, QuestionHeight),
                          ExchangeMessages::QuestionLecture())
{
    // Both excerpts of a line start from the same difference, so that the two readings line up
    // character by character.
    QStringList likelier;
    QStringList rival;
    for (const auto& [first, second] : question.lines) {
        const qsizetype at = firstDifference(first, second);
        likelier << excerpt(first, at);
        rival << excerpt(second, at);
    }
    // The same block term as in heightFor; changing one without the other would make the blocks
    // overlap the buttons.
    const int blockHeight = LineHeight + 4 + int(question.lines.size()) * LineHeight + 8;
    likelierLines_ = addReading(13 + QuestionHeight + 13, encodingName(question.likelier), likelier);
    rivalLines_ = addReading(13 + QuestionHeight + 13 + blockHeight, encodingName(question.rival), rival);
    addButtons(heightFor(question.lines.size()) - 13 - ButtonHeight, question);
}

Label* FeuilleLecture::addReading(int top, const QString& name, const QStringList& lines)
{
    // The heading is owned by Content() and not kept.
    new Label(Content(), QRect(TextLeft, top, TextWidth, LineHeight), ExchangeMessages::LectureEn(name));
    auto* shown = new Label(Content(),
                            QRect(TextLeft + 12, top + LineHeight + 4, TextWidth - 12, int(lines.size()) * LineHeight),
                            lines.join(u'\n'));
    shown->SetMultiline(true);
    // Plain text, so that a line holding markup characters is shown as it reads.
    shown->setTextFormat(Qt::PlainText);
    shown->setAccessibleName(ExchangeMessages::LectureEn(name));
    shown->setAccessibleDescription(lines.join(u'\n'));
    return shown;
}

void FeuilleLecture::addButtons(int top, const Question& question)
{
    cancel_ = new PushButton(Content(), QRect(13, top, 100, ButtonHeight), mDialogs::bAnnuler());
    cancel_->SetCancel(true);
    connect(cancel_, &PushButton::clicked, this, [this] { Repond(Annuler); });

    // The rival's button stands 8 pixels to the left of the likelier one, both 170 wide and
    // right-aligned on the sheet.
    readRival_ = new PushButton(Content(), QRect(SheetWidth - 13 - 2 * 170 - 8, top, 170, ButtonHeight),
                                ExchangeMessages::LireEn(encodingName(question.rival)));
    connect(readRival_, &PushButton::clicked, this, [this] { Repond(Autre); });

    readLikelier_ = new PushButton(Content(), QRect(SheetWidth - 13 - 170, top, 170, ButtonHeight),
                                   ExchangeMessages::LireEn(encodingName(question.likelier)));
    readLikelier_->SetDefault(true);
    connect(readLikelier_, &PushButton::clicked, this, [this] { Repond(Probable); });

    framework::AccessLetter::Give(*cancel_, u'a');
    // The tab order runs from the likelier reading to the rival, then to the cancel button.
    setTabOrder(readLikelier_, readRival_);
    setTabOrder(readRival_, cancel_);
}

std::optional<ExchangeText::Encoding> FeuilleLecture::Choisit(framework::Window* parent, const QByteArray& content,
                                                              const ExchangeText::Reading& reading)
{
    const ExchangeText::Encoding likelier = reading.encoding;
    // Without a rival, both buttons give the likelier encoding.
    const ExchangeText::Encoding rival = reading.rival.value_or(likelier);
    const Question question{likelier, rival, ExchangeText::DifferingLines(content, reading, LinesShown)};
    if (installedAnswer())
        return installedAnswer()(question);
    // When the sheet is closed and deleted while Demande runs, the QPointer becomes null and the
    // close below is skipped.
    QPointer<FeuilleLecture> sheet(new FeuilleLecture(question));
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    const QString answer = sheet->Demande(parent);
    if (sheet)
        sheet->close();
    if (answer == Probable)
        return likelier;
    if (answer == Autre)
        return rival;
    // Any other answer, cancelling included, gives no encoding.
    return std::nullopt;
}

void FeuilleLecture::SetAnswer(Answer answer)
{
    installedAnswer() = std::move(answer);
}

PushButton* FeuilleLecture::Cancel() const
{
    return cancel_;
}

PushButton* FeuilleLecture::ReadLikelier() const
{
    return readLikelier_;
}

PushButton* FeuilleLecture::ReadRival() const
{
    return readRival_;
}

Label* FeuilleLecture::LikelierLines() const
{
    return likelierLines_;
}

Label* FeuilleLecture::RivalLines() const
{
    return rivalLines_;
}
