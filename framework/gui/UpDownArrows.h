#pragma once

#include <QWidget>

class QToolButton;

namespace framework {

// A pair of small arrows, up above down, that step a value beside them.
// Held down, an arrow repeats. The arrows never take the keyboard focus, so
// the field being stepped keeps it.
class UpDownArrows : public QWidget
{
    Q_OBJECT
public:
    UpDownArrows(QWidget* parent, const QRect& frame);

    QToolButton* UpButton() const;
    QToolButton* DownButton() const;

signals:
    void Up();
    void Down();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton* up_;
    QToolButton* down_;
};

} // namespace framework
