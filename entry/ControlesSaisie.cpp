#include "entry/ControlesSaisie.h"

#include "framework/gui/Fonts.h"
#include "framework/gui/Label.h"
#include "framework/gui/PopupMenu.h"
#include "framework/gui/TextField.h"

framework::TextField* ControlesSaisie::Champ(QWidget* parent, const QRect& frame, const QString& text,
                                             const QString& help)
{
    auto* field = new framework::TextField(parent, frame, text);
    field->setFont(framework::Fonts::System(TailleTexte));
    field->setToolTip(help);
    return field;
}

framework::Label* ControlesSaisie::Etiquette(QWidget* parent, const QRect& frame, const QString& text,
                                             Qt::Alignment alignment)
{
    auto* label = new framework::Label(parent, frame, text);
    label->SetTextSize(TailleTexte);
    label->SetTextAlignment(alignment);
    return label;
}

framework::PopupMenu* ControlesSaisie::Menu(QWidget* parent, const QRect& frame, const QString& help)
{
    auto* popup = new framework::PopupMenu(parent, frame);
    popup->setFont(framework::Fonts::System(TailleTexte));
    popup->setToolTip(help);
    return popup;
}
