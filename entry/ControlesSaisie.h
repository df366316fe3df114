#pragma once

#include <QRect>
#include <QString>
#include <Qt>

class QWidget;

namespace framework {
class Label;
class PopupMenu;
class TextField;
class UpDownArrows;
} // namespace framework

// The controls of the entry windows, made the same way in each: the system
// font at the forms' text size, a help tag on those the user acts on, and
// the name a screen reader says for each, as its label reads.
class ControlesSaisie
{
public:
    static constexpr int TailleTexte = 12;

    static framework::TextField* Champ(QWidget* parent, const QRect& frame, const QString& text, const QString& help,
                                       const QString& name);
    static framework::Label* Etiquette(QWidget* parent, const QRect& frame, const QString& text,
                                       Qt::Alignment alignment);
    static framework::PopupMenu* Menu(QWidget* parent, const QRect& frame, const QString& help, const QString& name);
    // Arrows stepping the value beside them: up goes to the next value, down
    // to the previous one.
    static framework::UpDownArrows* Fleches(QWidget* parent, const QRect& frame, const QString& next,
                                            const QString& previous);
};
