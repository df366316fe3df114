/*
 * Shows a question sheet modally and turns the way each showing ends into one answer word. Demande
 * shows the sheet and reads ButtonPressed afterwards. A button's Repond stores its word and hides
 * the sheet. The show and hide events clear the answer and fill in "Cancel" for a showing ended
 * without a button.
 */
#include "register_window/FeuilleConfirmation.h"

#include "framework/gui/Canvas.h"
#include "framework/gui/Label.h"

#include <QPainter>
#include <QPointer>

using framework::Canvas;
using framework::Label;

FeuilleConfirmation::FeuilleConfirmation(int width, int height, const QRect& questionFrame, const QString& question)
    : Window(Kind::Sheet, width, height)
{
    // The title is never displayed, since PoseQuestion gives screen readers the question instead.
    SetTitle(QStringLiteral("Sans titre"));
    SetResizable(false);
    SetCloseBox(false);
    // Kept hidden until Demande shows it modally.
    SetVisibleAtCreation(false);

    canvas1 = new Canvas(Content(), QRect(13, 13, 46, 46));
    canvas1->SetPaintHandler([this](QPainter& g) { Canvas1_Paint(g); });

    staticText1 = new Label(Content(), questionFrame, question);
    staticText1->SetMultiline(true);
    staticText1->SetTextSize(12);
    staticText1->SetTextColor(Qt::black);
    PoseQuestion(question);
}

QString FeuilleConfirmation::Demande(framework::Window* parent)
{
    // If the sheet is deleted during the modal showing, self becomes null and the answer falls
    // back to "Cancel" without touching freed memory.
    const QPointer<FeuilleConfirmation> self(this);
    if (parent)
        ShowModalWithin(parent);
    else
        ShowModal();
    return self ? self->ButtonPressed : Annuler;
}

Canvas* FeuilleConfirmation::Canvas1() const
{
    return canvas1;
}

Label* FeuilleConfirmation::StaticText1() const
{
    return staticText1;
}

void FeuilleConfirmation::PoseQuestion(const QString& question)
{
    staticText1->setText(question);
    setAccessibleName(question);
}

void FeuilleConfirmation::Repond(const QString& answer)
{
    ButtonPressed = answer;
    Hide();
}

void FeuilleConfirmation::showEvent(QShowEvent* event)
{
    // A new showing must not inherit the previous answer.
    ButtonPressed.clear();
    Window::showEvent(event);
}

void FeuilleConfirmation::hideEvent(QHideEvent* event)
{
    // Any hide without a button press, such as a window-manager close, ends as "Cancel".
    if (ButtonPressed.isEmpty())
        ButtonPressed = Annuler;
    Window::hideEvent(event);
}

void FeuilleConfirmation::Canvas1_Paint(QPainter& g)
{
    Canvas::DrawCautionIcon(g, 0, 0);
}
