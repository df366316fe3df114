#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>

namespace framework {

// One item of the menu model: a menu of the bar, a command or a separator.
// There is one item object per Name for the whole program; every window's
// menu bar shows it, so its caption and enabled state are shared.
class MenuItem : public QObject
{
    Q_OBJECT
public:
    // The special kinds are placed by the platform in the application's own
    // menu where it has one (macOS); elsewhere they stay where they are.
    enum class Kind { Command, Quit, Preferences, About };

    MenuItem(const QString& name, const QString& text, const QKeySequence& shortcut = {}, bool autoEnable = false,
             Kind kind = Kind::Command);

    QString Name() const;
    // "-" makes the item a separator line.
    QString Text() const;
    void SetText(const QString& text);
    bool IsSeparator() const;
    QKeySequence KeyboardShortcut() const;
    bool AutoEnable() const;
    Kind ItemKind() const;

    bool Enabled() const;
    void SetEnabled(bool enabled);

    void Append(MenuItem* child);
    // The direct child of that name, or nullptr.
    MenuItem* Child(const QString& name) const;
    // This item or any item below it with that name, or nullptr.
    MenuItem* Find(const QString& name) const;
    const QList<MenuItem*>& Children() const;

signals:
    void Changed();

private:
    QString name_;
    QString text_;
    QKeySequence shortcut_;
    bool autoEnable_;
    Kind kind_;
    bool enabled_ = true;
    QList<MenuItem*> children_;
};

} // namespace framework
