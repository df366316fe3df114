#include <QApplication>
#include <QLabel>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QLabel window(QStringLiteral("Programme de gestion de compte bancaire."));
    window.setWindowTitle(QStringLiteral("Gestion"));
    window.show();
    return application.exec();
}
