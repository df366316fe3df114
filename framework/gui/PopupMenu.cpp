#include "framework/gui/PopupMenu.h"

#include <QKeyEvent>
#include <QSignalBlocker>
#include <QWheelEvent>

namespace framework {

PopupMenu::PopupMenu(QWidget* parent, const QRect& frame) : QComboBox(parent)
{
    setGeometry(frame);
    setEditable(false);
    setMaxVisibleItems(30);
    connect(this, &QComboBox::currentIndexChanged, this, &PopupMenu::Change);
}

int PopupMenu::ListCount() const
{
    return count();
}

void PopupMenu::AddRow(const QString& text)
{
    // Adding the first row must not select it: the menu starts with none.
    const int selected = currentIndex();
    {
        const QSignalBlocker blocker(this);
        addItem(text);
        setCurrentIndex(selected);
    }
}

void PopupMenu::DeleteAllRows()
{
    clear();
}

QString PopupMenu::List(int row) const
{
    return row >= 0 && row < count() ? itemText(row) : QString();
}

QStringList PopupMenu::Rows() const
{
    QStringList rows;
    for (int row = 0; row < count(); ++row)
        rows << itemText(row);
    return rows;
}

void PopupMenu::SetRows(const QStringList& rows)
{
    if (rows == Rows())
        return;
    const QString selectedText = Text();
    const bool hadSelection = currentIndex() >= 0;
    const QSignalBlocker blocker(this);
    clear();
    addItems(rows);
    setCurrentIndex(hadSelection ? int(rows.indexOf(selectedText)) : -1);
}

int PopupMenu::ListIndex() const
{
    return currentIndex();
}

void PopupMenu::SetListIndex(int row)
{
    setCurrentIndex(row >= 0 && row < count() ? row : -1);
}

QString PopupMenu::Text() const
{
    return currentIndex() >= 0 ? currentText() : QString();
}

void PopupMenu::showPopup()
{
    emit AboutToChoose();
    QComboBox::showPopup();
}

void PopupMenu::keyPressEvent(QKeyEvent* event)
{
    // A closed menu chooses a row by the letters typed or by an arrow, among
    // the rows it holds: they must be those its opening would show.
    emit AboutToChoose();
    QComboBox::keyPressEvent(event);
}

void PopupMenu::wheelEvent(QWheelEvent* event)
{
    emit AboutToChoose();
    QComboBox::wheelEvent(event);
}

} // namespace framework
