// The editor's window on the model benchmark's bank (1,000 categories x 10 questions x 4 answers in 3
// languages, with "--large" 100,000 questions in 200 categories), driven through its real widgets
// offscreen. Open and save are paired with the window's own model doing the same open or save with no
// view (the floor), side by side in the same run; choosing a category and confirming an edit (which
// rebuilds all three lists) and merging an import of the multi-language example are timed on their
// own. For open and save also the longest the window went without handling its events, over every run.
#include "bench/benchclock.h"
#include "bench/editorbank.h"
#include "bench/heartbeat.h"
#include "editor/csv/csvmanager.h"
#include "editor/csv/examplefiles.h"
#include "editor/model/modell.h"
#include "editor/ui/controller.h"
#include "editor/ui/editwidget.h"
#include "editor/ui/mainform.h"
#include "editor/ui/popupeditor.h"

#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

constexpr int rounds = 5;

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

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    EditorBank::sizeFrom(app.arguments());
    QTemporaryDir dir;
    QTextStream out(stdout);
    const QString bankPath = dir.filePath(QStringLiteral("bank.sqlite"));

    Controller controller;
    Modell &model = *controller.bankModel();
    MainForm &window = *controller.mainWindow();
    model.openDatabase(bankPath); // an editor-made file, filled below
    model.closeDatabase();
    EditorBank::insertBank(bankPath);
    auto *categories = window.findChild<EditWidget *>(QStringLiteral("categoryList"));
    auto *questions = window.findChild<EditWidget *>(QStringLiteral("questionList"));

    Heartbeat heartbeat;
    double openStallMs = 0;
    double saveStallMs = 0;
    // Runs an action of the window, keeping the longest stall in longestStall.
    auto watched = [&heartbeat](double &longestStall, const std::function<void()> &action) {
        return [&heartbeat, &longestStall, action] {
            heartbeat.start();
            action();
            longestStall = std::max(longestStall, heartbeat.stop());
        };
    };

    // The floor opens with no view holding the bank; the window opens, fills its lists and paints.
    const PairedTimes open = bestOfPaired(
        rounds, [&] { window.onDatabaseClose(); }, [&] { model.openDatabase(bankPath); }, [] {},
        watched(openStallMs, [&] {
            controller.openDatabaseAt(bankPath);
            window.repaint();
        }));

    // Another category each run: the same one again would change nothing.
    const double selectMs = bestOfMs(
        rounds,
        [&] { rowsOf(categories)->setCurrentRow(rowsOf(categories)->currentRow() == 501 ? 502 : 501); },
        [&] {
            click(categories, "select");
            window.repaint();
        });

    const double confirmMs = bestOfMs(
        rounds,
        [&] {
            rowsOf(questions)->setCurrentRow(3);
            click(questions, "edit");
        },
        [&] {
            click(elementEditor(), "confirm");
            window.repaint();
        });

    // One category renamed, then saved: the save writes it and reads the whole bank again.
    auto renameOne = [&] {
        Category &category = model.getUserDataBase()->categories[7];
        category.texts.setText(0, category.texts.text(0) + QLatin1Char('x'));
        category.state = Changed;
    };
    const PairedTimes save = bestOfPaired(
        rounds,
        [&] {
            window.onDatabaseClose();
            renameOne();
        },
        [&] { model.saveChangesToDataBase(); },
        [&] {
            window.onNewDataBase(model.getUserDataBase());
            renameOne();
        },
        watched(saveStallMs, [&] {
            controller.onSaveDatabase();
            window.repaint();
        }));

    // The multi-language example file merged into the bank, as its import dialog does it.
    const QString examplePath = dir.filePath(QStringLiteral("example"));
    ExampleFiles::write(ExampleFiles::Example::MultiLanguageCsv, examplePath);
    const QString example = ExampleFiles::targetFor(ExampleFiles::Example::MultiLanguageCsv, examplePath);
    const double importMs = bestOfMs(
        rounds, [] {},
        [&] {
            controller.importer()->openCSVFileAt(example, QList<qint64>{1, 2, 3});
            window.repaint();
        });

    out << "editor window, " << EditorBank::description() << " (best of " << rounds
        << ", sides alternated; floor = the window's model alone)\n";
    out << ratioLine(QStringLiteral("open + first show of the lists"), open.second, open.first);
    out << ratioLine(QStringLiteral("save + rebuild of the lists"), save.second, save.first);
    out << QStringLiteral("  longest stall of the window: open %1 ms, save %2 ms\n")
               .arg(openStallMs, 0, 'f', 1)
               .arg(saveStallMs, 0, 'f', 1);
    out << QStringLiteral("  select a category: %1 ms\n").arg(selectMs, 0, 'f', 2);
    out << QStringLiteral("  confirm an edit, all three lists rebuilt: %1 ms\n").arg(confirmMs, 0, 'f', 1);
    out << QStringLiteral("  merge an import of the multi-language example: %1 ms\n")
               .arg(importMs, 0, 'f', 1);
    return 0;
}
