#pragma once

#include <QFontMetrics>
#include <QLineEdit>

namespace test_support {

// Whether the field shows its whole text at once, first and last character
// in sight: the cursor's places at the start and at the end, each taken
// once the field was painted there, lie as far apart as the text is wide.
// A field that scrolls its text shows them closer.
inline bool texteEntier(QLineEdit& field)
{
    const QString text = field.displayText();
    const auto placeDuCurseur = [&field](qsizetype position) {
        field.setCursorPosition(int(position));
        // QLineEdit scrolls its text as it paints.
        field.grab();
        return field.inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
    };
    const int debut = placeDuCurseur(0);
    const int fin = placeDuCurseur(text.size());
    field.setCursorPosition(int(text.size()));
    return fin - debut >= QFontMetrics(field.font()).horizontalAdvance(text);
}

} // namespace test_support
