#pragma once

#include <QComboBox>
#include <QStringList>

namespace framework {

// A pop-up menu of text rows. Its selection is a row index, -1 for no row
// (its text is then empty); an index outside the rows selects no row
// rather than failing, since the lists behind a menu can change while
// its window lives.
class PopupMenu : public QComboBox
{
    Q_OBJECT
public:
    PopupMenu(QWidget* parent, const QRect& frame);

    int ListCount() const;
    void AddRow(const QString& text);
    void DeleteAllRows();
    QString List(int row) const;
    QStringList Rows() const;
    // Replaces the rows when they differ from these, without raising Change;
    // the selected row stays selected when its text is still there (first
    // row of that text), otherwise no row is.
    void SetRows(const QStringList& rows);

    int ListIndex() const;
    void SetListIndex(int row);
    // The selected row's text, "" for none.
    QString Text() const;

    void showPopup() override;

signals:
    // The selected row changed, by the user or by the program.
    void Change();
    // The user is about to choose a row, by opening the menu, by a key or by
    // the wheel: its rows may still be updated.
    void AboutToChoose();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
};

} // namespace framework
