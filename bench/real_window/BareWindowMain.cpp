// The floor under the program's timings on a real display: a bare Qt window
// of the register window's size, started the same way; "d" shows a bare
// dialog of the entry window's size, which Return closes.
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>

namespace {

class BareWindow : public QWidget
{
public:
    BareWindow()
    {
        setWindowTitle(QStringLiteral("Bare window"));
        resize(747, 330);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() != Qt::Key_D)
            return QWidget::keyPressEvent(event);
        auto* dialog = new QDialog(this);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->setWindowTitle(QStringLiteral("Bare dialog"));
        dialog->resize(560, 300);
        auto* ok = new QPushButton(QStringLiteral("OK"), dialog);
        ok->setDefault(true);
        ok->move(460, 260);
        connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
        dialog->show();
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    BareWindow window;
    window.show();
    return QApplication::exec();
}
