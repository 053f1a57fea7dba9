// The floor of the quiz application's startup: a Qt Widgets program that shows one window with a label
// and reports, in milliseconds since the epoch, when it was first painted.
#include <QApplication>
#include <QDateTime>
#include <QLabel>
#include <QTest>
#include <QTextStream>

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("Hello"));
    window.show();
    while (!QTest::qWaitForWindowExposed(&window, 10)) {
    }
    QApplication::processEvents();
    QTextStream(stdout) << QDateTime::currentMSecsSinceEpoch() << Qt::endl;
    return 0;
}
