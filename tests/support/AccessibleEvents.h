#pragma once

#include "framework/gui/ScreenReader.h"

#include <QAccessible>
#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

// What the program tells a screen reader of its own while the object lives,
// each event kept as it was read when told (the interface it names may be
// gone by the time a test looks).
namespace test_support {

struct AccessibleEvent
{
    QAccessible::Event type = QAccessible::InvalidEvent;
    QAccessible::Role role = QAccessible::NoRole;
    QString name;
    // The cell's place in its table; -1 when the event names no cell.
    int row = -1;
    int column = -1;
};

class AccessibleEvents
{
public:
    AccessibleEvents()
    {
        recorded().clear();
        framework::ScreenReader::SetListener(&record);
    }
    ~AccessibleEvents() { framework::ScreenReader::SetListener({}); }
    AccessibleEvents(const AccessibleEvents&) = delete;
    AccessibleEvents& operator=(const AccessibleEvents&) = delete;

    // The events of the type sent since the last call, and forgets them all.
    static QList<AccessibleEvent> Take(QAccessible::Event type)
    {
        QList<AccessibleEvent> taken;
        for (const AccessibleEvent& event : std::as_const(recorded())) {
            if (event.type == type)
                taken << event;
        }
        recorded().clear();
        return taken;
    }

    // The names of the focus events sent since the last call.
    static QStringList FocusNames()
    {
        QStringList names;
        for (const AccessibleEvent& event : Take(QAccessible::Focus))
            names << event.name;
        return names;
    }

private:
    static QList<AccessibleEvent>& recorded()
    {
        static QList<AccessibleEvent> events;
        return events;
    }

    static void record(QAccessibleEvent& event)
    {
        AccessibleEvent kept;
        kept.type = event.type();
        if (QAccessibleInterface* named = event.accessibleInterface()) {
            kept.role = named->role();
            kept.name = named->text(QAccessible::Name);
            if (QAccessibleTableCellInterface* cell = named->tableCellInterface()) {
                kept.row = cell->rowIndex();
                kept.column = cell->columnIndex();
            }
        }
        recorded() << kept;
    }
};

} // namespace test_support
