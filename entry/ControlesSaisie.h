#pragma once

#include <QRect>
#include <QString>
#include <Qt>

class QWidget;

namespace framework {
class Label;
class PopupMenu;
class TextField;
} // namespace framework

// The controls of the entry windows, made the same way in each: the system
// font at the forms' text size, a help tag on those the user acts on.
class ControlesSaisie
{
public:
    static constexpr int TailleTexte = 12;

    static framework::TextField* Champ(QWidget* parent, const QRect& frame, const QString& text, const QString& help);
    static framework::Label* Etiquette(QWidget* parent, const QRect& frame, const QString& text,
                                       Qt::Alignment alignment);
    static framework::PopupMenu* Menu(QWidget* parent, const QRect& frame, const QString& help);
};
