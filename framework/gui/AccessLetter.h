#pragma once

#include <QSet>
#include <QString>

class QWidget;

namespace framework {

// The access letters of captions and labels: Alt and the letter presses a
// button or gives the keys to the control a label names. Qt marks the
// letter with an ampersand before it and writes a shown ampersand twice.
class AccessLetter
{
public:
    // text with the first letter (case aside) marked; text as it is, its
    // ampersands written twice, when it holds no such letter.
    static QString Marked(const QString& text, QChar letter);
    // The text as shown, without its mark.
    static QString Shown(const QString& text);
    // The letter text marks, lowered; a null character when it marks none.
    static QChar Of(const QString& text);
    // The letters Alt reaches in window's own controls: its buttons, check
    // boxes and tabs, and its labels that name a control.
    static QSet<QChar> TakenIn(const QWidget& window);
    // text with its letter kept when none of taken, else with its first
    // letter that is none of taken marked, else with no letter.
    static QString Yielding(const QString& text, const QSet<QChar>& taken);
    // Marks the letter in the caption of a button or check box, or in the
    // text of a label, which then gives the keys to control.
    static void Give(QWidget& captioned, QChar letter, QWidget* control = nullptr);
};

} // namespace framework
