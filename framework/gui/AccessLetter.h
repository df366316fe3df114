#pragma once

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
    // Marks the letter in the caption of a button or check box, or in the
    // text of a label, which then gives the keys to control.
    static void Give(QWidget& captioned, QChar letter, QWidget* control = nullptr);
};

} // namespace framework
