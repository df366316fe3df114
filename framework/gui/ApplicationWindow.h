#pragma once

#include <QWidget>

namespace framework {

class Application;
class MenuBar;

// The small window of the application itself that carries the menu bar
// while no document window is open (Linux keeps no menu bar outside the
// windows). Closing it quits the application.
class ApplicationWindow : public QWidget
{
    Q_OBJECT
public:
    ApplicationWindow(Application* application, MenuBar* bar);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    Application* application_;
};

} // namespace framework
