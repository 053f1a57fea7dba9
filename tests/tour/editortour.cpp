// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A picture of the editor's main window on the demo bank, a category and a question chosen:
// editortour BANK OUTPUT_FILE
#include "editor/ui/controller.h"
#include "editor/ui/editwidget.h"
#include "editor/ui/mainform.h"
#include "tests/support/guitest.h"

#include <QApplication>
#include <QListWidget>
#include <QTextStream>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc != 3) {
        QTextStream(stderr) << "usage: editortour BANK OUTPUT_FILE\n";
        return 2;
    }
    Controller controller;
    controller.mainWindow()->resize(1000, 640);
    controller.openDatabaseAt(QString::fromLocal8Bit(argv[1]));
    for (const char *level : {"categoryList", "questionList"}) {
        auto *list = controller.mainWindow()->findChild<EditWidget *>(QLatin1String(level));
        list->findChild<QListWidget *>(QStringLiteral("list"))->setCurrentRow(0);
        GuiTest::click(list, QStringLiteral("select"));
    }
    QApplication::processEvents();
    if (!controller.mainWindow()->grab().save(QString::fromLocal8Bit(argv[2]))) {
        QTextStream(stderr) << "editortour: cannot write " << argv[2] << '\n';
        return 1;
    }
    return 0;
}
