// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the editor's main window on the demo bank, a category and a question chosen, and of the
// statistics of the quizzes taken on it:
// editortour BANK OUTPUT_DIR
#include "common/widgets/focusringstyle.h"
#include "editor/ui/controller.h"
#include "editor/ui/editwidget.h"
#include "editor/ui/elidedlabel.h"
#include "editor/ui/mainform.h"
#include "editor/ui/statisticswindow.h"
#include "tests/support/guitest.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QTextStream>

namespace {

bool picture(QWidget *window, const QDir &out, const QString &name)
{
    QApplication::processEvents();
    const QString path = out.filePath(name + QStringLiteral(".png"));
    if (window->grab().save(path))
        return true;
    QTextStream(stderr) << "editortour: cannot write " << path << '\n';
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc != 3) {
        QTextStream(stderr) << "usage: editortour BANK OUTPUT_DIR\n";
        return 2;
    }
    FocusRingStyle::install();
    const QDir out(QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath());
    Controller controller;
    MainForm *window = controller.mainWindow();
    window->resize(1000, 640);
    controller.openDatabaseAt(QString::fromLocal8Bit(argv[1]));
    for (const char *level : {"categoryList", "questionList"}) {
        auto *list = window->findChild<EditWidget *>(QLatin1String(level));
        list->findChild<QListWidget *>(QStringLiteral("list"))->setCurrentRow(0);
        GuiTest::click(list, QStringLiteral("select"));
    }
    // The picture shows where a teacher keeps a bank, not the scratch folder it was drawn from.
    window->findChild<ElidedLabel *>(QStringLiteral("fileName"))
        ->setWholeText(QDir::toNativeSeparators(QStringLiteral("/home/mari/Documents/questions.sqlite")));
    if (!picture(window, out, QStringLiteral("editor")))
        return 1;
    window->findChild<QAction *>(QStringLiteral("statistics"))->trigger();
    auto *statistics = window->findChild<StatisticsWindow *>();
    statistics->resize(900, 640);
    QTest::qWait(500); // the reads run beside the window
    return picture(statistics, out, QStringLiteral("statistics")) ? 0 : 1;
}
