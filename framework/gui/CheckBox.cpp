#include "framework/gui/CheckBox.h"

namespace framework {

CheckBox::CheckBox(QWidget* parent, const QRect& frame, const QString& caption) : QCheckBox(caption, parent)
{
    setGeometry(frame);
    // clicked comes from the user (mouse or space bar) alone; setChecked
    // raises toggled only.
    connect(this, &QCheckBox::clicked, this, &CheckBox::Action);
}

bool CheckBox::Value() const
{
    return isChecked();
}

void CheckBox::SetValue(bool ticked)
{
    setChecked(ticked);
}

} // namespace framework
