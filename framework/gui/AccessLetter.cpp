#include "framework/gui/AccessLetter.h"

#include <QAbstractButton>
#include <QLabel>
#include <QWidget>

namespace framework {

QString AccessLetter::Marked(const QString& text, QChar letter)
{
    QString marked = text;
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
        if (text[at] == u'&' && at + 1 < text.size())
            ++at;
        shown += text[at];
    }
    return shown;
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
