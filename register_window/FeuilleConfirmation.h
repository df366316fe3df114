#pragma once

#include "framework/gui/Window.h"

#include <QString>

class QPainter;

namespace framework {
class Canvas;
class Label;
} // namespace framework

// A confirmation sheet: shown modally over the window that asks, it stores
// the answer word of the button pressed in ButtonPressed and hides itself;
// the caller reads ButtonPressed once the modal showing has returned.
//
// Every showing starts without an answer, and a showing that ends without a
// button (the sheet closed by the window manager, or hidden because the
// window under it went away) answers "Cancel", so that the answer of an
// earlier showing is never acted on again.
class FeuilleConfirmation : public framework::Window
{
    Q_OBJECT
public:
    static inline const QString Annuler = QStringLiteral("Cancel");

    FeuilleConfirmation(int width, int height, const QRect& questionFrame, const QString& question);

    // Shows the sheet modally over parent (nullptr: modal without a parent)
    // and returns its answer, "Cancel" also when the sheet was destroyed
    // while it was shown.
    QString Demande(framework::Window* parent);

    QString ButtonPressed;

    framework::Canvas* Canvas1() const;
    framework::Label* StaticText1() const;

protected:
    // The question the sheet shows, by which a screen reader names it too:
    // its title is a placeholder a sheet never shows.
    void PoseQuestion(const QString& question);

    // The button's handler: stores its answer word and hides the sheet.
    void Repond(const QString& answer);

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void Canvas1_Paint(QPainter& g);

    framework::Canvas* canvas1 = nullptr;
    framework::Label* staticText1 = nullptr;
};
