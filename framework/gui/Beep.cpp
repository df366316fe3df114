#include "framework/gui/Beep.h"

#include <QApplication>

namespace framework {

void Beep()
{
    QApplication::beep();
}

} // namespace framework
