#pragma once

#include <QCheckBox>

namespace framework {

// A check box whose Action is raised when the user ticks or clears it, and
// never when the program sets its value.
class CheckBox : public QCheckBox
{
    Q_OBJECT
public:
    CheckBox(QWidget* parent, const QRect& frame, const QString& caption);

    bool Value() const;
    void SetValue(bool ticked);

signals:
    void Action();
};

} // namespace framework
