#pragma once

#include "framework/core/Color.h"

#include <QAbstractButton>

namespace preferences {

// A rectangle filled with a colour inside a black border one pixel wide; a
// click on it is reported as MouseDown. It is a button to the keyboard and
// to a screen reader: Tab reaches it, and Space, Return or a screen
// reader's press act on it as clicked.
class ColourSwatch : public QAbstractButton
{
    Q_OBJECT
public:
    ColourSwatch(QWidget* parent, const QRect& frame);

    framework::Color FillColor() const;
    // Repaints the swatch.
    void SetFillColor(framework::Color colour);

signals:
    // x, y in the swatch.
    void MouseDown(int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    framework::Color fill_ = framework::Color::White();
};

} // namespace preferences
