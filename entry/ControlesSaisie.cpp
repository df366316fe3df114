/*
 * Builds the entry forms' controls as children of the given parent, each at its frame, so that
 * every form gets the same look. Fields and pop-up menus take the system font at TailleTexte, the
 * help text as a tool tip and a name for screen readers. Labels take the same size and the
 * alignment asked for. Arrows name each of their two buttons. Each function returns the new
 * control to the caller.
 */
#include "entry/ControlesSaisie.h"

#include "framework/gui/Fonts.h"
#include "framework/gui/Label.h"
#include "framework/gui/PopupMenu.h"
#include "framework/gui/TextField.h"
#include "framework/gui/UpDownArrows.h"

#include <QToolButton>

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): the field's texts, in the order of TextField's
framework::TextField* ControlesSaisie::Champ(QWidget* parent, const QRect& frame, const QString& text,
                                             const QString& help, const QString& name)
{
    // The field starts with the given text.
    auto* field = new framework::TextField(parent, frame, text);
    field->setFont(framework::Fonts::System(TailleTexte));
    field->setToolTip(help);
    field->setAccessibleName(name);
    return field;
}

framework::Label* ControlesSaisie::Etiquette(QWidget* parent, const QRect& frame, const QString& text,
                                             Qt::Alignment alignment)
{
    auto* label = new framework::Label(parent, frame, text);
    // Labels get their size through SetTextSize rather than through a font.
    label->SetTextSize(TailleTexte);
    label->SetTextAlignment(alignment);
    return label;
}

framework::PopupMenu* ControlesSaisie::Menu(QWidget* parent, const QRect& frame, const QString& help,
                                            const QString& name)
{
    auto* popup = new framework::PopupMenu(parent, frame);
    popup->setFont(framework::Fonts::System(TailleTexte));
    popup->setToolTip(help);
    popup->setAccessibleName(name);
    return popup;
}

framework::UpDownArrows* ControlesSaisie::Fleches(QWidget* parent, const QRect& frame, const QString& next,
                                                  const QString& previous)
{
    auto* arrows = new framework::UpDownArrows(parent, frame);
    // The up button gets the "next" name and the down button the "previous" name, matching how the
    // arrows step.
    arrows->UpButton()->setAccessibleName(next);
    arrows->DownButton()->setAccessibleName(previous);
    return arrows;
}
