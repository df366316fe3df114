/*
 * Reads, strips and sets Qt's ampersand marks in captions. The letters a window's own buttons,
 * tabs and buddy labels already mark are gathered lowered, so that a new caption can keep its own
 * letter or move to the first free one; every comparison is of lowered letters.
 */
#include "framework/gui/AccessLetter.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTabBar>
#include <QWidget>

namespace framework {

QString AccessLetter::Marked(const QString& text, QChar letter)
{
    QString marked = text;
    // Ampersands are doubled first, so the one inserted is the only mark: Marked("Save & Quit",
    // 'q') gives "Save && &Quit".
    marked.replace(u'&', QStringLiteral("&&"));
    const qsizetype at = marked.indexOf(letter, 0, Qt::CaseInsensitive);
    if (at >= 0)
        marked.insert(at, u'&');
    return marked;
}

QString AccessLetter::Shown(const QString& text)
{
    QString shown;
    shown.reserve(text.size());
    for (qsizetype at = 0; at < text.size(); ++at) {
        // A mark and the character after it collapse to that character: "&&" shows as "&", "&File"
        // as "File"; a lone ampersand at the end stays.
        if (text[at] == u'&' && at + 1 < text.size())
            ++at;
        shown += text[at];
    }
    return shown;
}

QChar AccessLetter::Of(const QString& text)
{
    for (qsizetype at = 0; at + 1 < text.size(); ++at) {
        if (text[at] != u'&')
            continue;
        if (text[at + 1] != u'&')
            return text[at + 1].toLower();
        // Skips the second ampersand of a pair, so "A&&B" marks no letter while "&&&B" marks b.
        ++at;
    }
    return {};
}

QSet<QChar> AccessLetter::TakenIn(const QWidget& window)
{
    QSet<QChar> taken;
    const auto note = [&taken](const QString& text) {
        if (const QChar letter = Of(text); !letter.isNull())
            taken.insert(letter);
    };
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        // Widgets inside a dialog or other window of their own have their own Alt letters.
        if (widget->window() != &window)
            continue;
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            note(button->text());
        } else if (const auto* tabs = qobject_cast<const QTabBar*>(widget)) {
            for (int tab = 0; tab < tabs->count(); ++tab)
                note(tabs->tabText(tab));
        } else if (const auto* label = qobject_cast<const QLabel*>(widget); label && label->buddy()) {
            note(label->text());
        }
    }
    return taken;
}

QString AccessLetter::Yielding(const QString& text, const QSet<QChar>& taken)
{
    const QChar own = Of(text);
    if (!own.isNull() && !taken.contains(own))
        return text;
    const QString shown = Shown(text);
    for (const QChar character : shown) {
        if (character.isLetter() && !taken.contains(character.toLower()))
            return Marked(shown, character);
    }
    QString unmarked = shown;
    return unmarked.replace(u'&', QStringLiteral("&&"));
}

void AccessLetter::Give(QWidget& captioned, QChar letter, QWidget* control)
{
    if (auto* button = qobject_cast<QAbstractButton*>(&captioned)) {
        button->setText(Marked(Shown(button->text()), letter));
    } else if (auto* label = qobject_cast<QLabel*>(&captioned)) {
        // A label shows its mark only while it names a control.
        label->setText(Marked(Shown(label->text()), letter));
        label->setBuddy(control);
    }
}

} // namespace framework
