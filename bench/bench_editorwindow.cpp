// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's window on the sample bank (10,000 questions; "--large" 100,000; "--huge" 1,000,000),
// driven through its real widgets offscreen. Open and save are timed with the longest the window went
// without handling its events, the worst over every round. The bank's memory is the peak of an editor
// process that opened it over the peak of one that showed its empty window, against the bytes the
// bank's texts take as UTF-8, as the model holds them. Choosing a category, confirming an edit (which
// rebuilds all three lists) and merging an import of the multi-language example are timed on their own.
// "--keep" leaves the bank.
#include "bench/heartbeat.h"
#include "bench/support/figures.h"
#include "bench/support/process.h"
#include "bench/support/samplebank.h"
#include "editor/csv/csvmanager.h"
#include "editor/csv/examplefiles.h"
#include "editor/model/modell.h"
#include "editor/ui/controller.h"
#include "editor/ui/editwidget.h"
#include "editor/ui/mainform.h"
#include "editor/ui/popupeditor.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

QListWidget *rowsOf(const EditWidget *list)
{
    return list->findChild<QListWidget *>(QStringLiteral("list"));
}

void click(const QWidget *parent, const char *button)
{
    parent->findChild<QPushButton *>(QLatin1String(button))->click();
}

PopUpEditor *elementEditor()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *editor = qobject_cast<PopUpEditor *>(widget))
            return editor;
    }
    return nullptr;
}

// Times an action in milliseconds.
template <class Action> double timed(Action action)
{
    QElapsedTimer timer;
    timer.start();
    action();
    return timer.nsecsElapsed() / 1e6;
}

// The child process of the memory figure: shows the window, opens the bank when one is named, paints.
int showWindow(const QString &bankPath)
{
    Controller controller;
    controller.mainWindow()->show();
    if (!bankPath.isEmpty())
        controller.openDatabaseAt(bankPath);
    controller.mainWindow()->repaint();
    return controller.bankModel()->isOpen() || bankPath.isEmpty() ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() >= 2 && arguments.at(1) == QLatin1String("--show"))
        return showWindow(arguments.value(2));

    const SampleBank::Size size = SampleBank::sizeFrom(arguments);
    const int rounds = size.questions() > 200000 ? 2 : 5;
    QTemporaryDir dir;
    // --keep leaves the bank behind, to open it by hand.
    dir.setAutoRemove(!arguments.contains(QStringLiteral("--keep")));
    QTextStream out(stdout);
    const QString bankPath = dir.filePath(QStringLiteral("bank.sqlite"));

    Controller controller;
    Modell &model = *controller.bankModel();
    MainForm &window = *controller.mainWindow();
    window.show();
    model.openDatabase(bankPath); // an editor-made file, filled below
    model.closeDatabase();
    QString failure;
    if (!SampleBank::insertBank(bankPath, size, failure)) {
        out << failure << '\n';
        return 1;
    }
    auto *categories = window.findChild<EditWidget *>(QStringLiteral("categoryList"));
    auto *questions = window.findChild<EditWidget *>(QStringLiteral("questionList"));

    Heartbeat heartbeat;
    Figure open, openStall, save, saveStall, select, confirm, import;
    // One category renamed, then saved: the save writes it and reads the whole bank again.
    auto renameOne = [&] {
        QList<Category> &all = model.getUserDataBase()->categories;
        Category &category = all[std::min(7, int(all.size()) - 1)];
        category.texts.setText(0, category.texts.text(0) + QLatin1Char('x'));
        category.state = Changed;
    };
    const QString examplePath = dir.filePath(QStringLiteral("example"));
    ExampleFiles::write(ExampleFiles::Example::MultiLanguageCsv, examplePath);
    const QString example = ExampleFiles::targetFor(ExampleFiles::Example::MultiLanguageCsv, examplePath);

    for (int round = 0; round < rounds; ++round) {
        window.onDatabaseClose();
        heartbeat.start();
        open.add(timed([&] {
            controller.openDatabaseAt(bankPath);
            window.repaint();
        }));
        openStall.add(heartbeat.stop());

        // Another category each round, from the middle of the list: the same one again would change
        // nothing.
        const int middle = rowsOf(categories)->count() / 2;
        rowsOf(categories)->setCurrentRow(round % 2 == 0 ? middle : middle + 1);
        select.add(timed([&] {
            click(categories, "select");
            window.repaint();
        }));

        rowsOf(questions)->setCurrentRow(3);
        click(questions, "edit");
        confirm.add(timed([&] {
            click(elementEditor(), "confirm");
            window.repaint();
        }));

        renameOne();
        heartbeat.start();
        save.add(timed([&] {
            controller.onSaveDatabase();
            window.repaint();
        }));
        saveStall.add(heartbeat.stop());

        // The multi-language example file merged into the bank, as its import dialog does it.
        import.add(timed([&] {
            controller.importer()->openCSVFileAt(example, QList<qint64>{1, 2, 3});
        window.repaint();
    }));
}
window.onDatabaseClose();

// Memory: the same window in processes of their own, alternated.
const QString self = QCoreApplication::applicationFilePath();
Figure emptyKiB, bankKiB;
for (int round = 0; round < std::min(rounds, 3); ++round) {
    emptyKiB.add(runProcess(self, {QStringLiteral("--show")}, dir.path()).peakKiB);
    const ProcessRun opened = runProcess(self, {QStringLiteral("--show"), bankPath}, dir.path());
    if (opened.exitCode != 0) {
        out << "the bank could not be opened in the window: " << opened.output << '\n';
        return 1;
    }
    bankKiB.add(opened.peakKiB);
}

out << "editor window, " << size.describe() << ", offscreen (" << rounds
    << " rounds; times are the best, stalls the worst of every round)\n";
out << QStringLiteral("  open + first show of the lists: %1 ms, longest stall %2 ms\n")
           .arg(open.best, 0, 'f', 1)
           .arg(openStall.worst, 0, 'f', 1);
out << QStringLiteral("  save + reading back + rebuild of the lists: %1 ms, longest stall %2 ms\n")
           .arg(save.best, 0, 'f', 1)
           .arg(saveStall.worst, 0, 'f', 1);
out << QStringLiteral("  select a category: %1 ms, worst %2 ms\n")
           .arg(select.best, 0, 'f', 2)
           .arg(select.worst, 0, 'f', 2);
out << QStringLiteral("  confirm an edit, all three lists rebuilt: %1 ms, worst %2 ms\n")
           .arg(confirm.best, 0, 'f', 1)
           .arg(confirm.worst, 0, 'f', 1);
out << QStringLiteral("  merge an import of the multi-language example: %1 ms\n").arg(import.best, 0, 'f', 1);
out << ratioLine(QStringLiteral("memory of the open bank over the empty window, against its texts as UTF-8"),
                 (bankKiB.best - emptyKiB.best) / 1024, SampleBank::MadeTexts(size).bytes() / 1048576.0,
                 QStringLiteral("MiB"));
out << QStringLiteral("  (empty window %1 MiB, with the bank %2 MiB)\n")
           .arg(emptyKiB.best / 1024, 0, 'f', 1)
           .arg(bankKiB.best / 1024, 0, 'f', 1);
return 0;
}
