// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/core/databaseprovisioning.h"
#include "quiz/core/quizbankaddress.h"
#include "quiz/core/quizresources.h"
#include "quiz/screens/controller.h"
#include "quiz/screens/menu.h"
#include "tests/support/dialogscript.h"
#include "tests/support/filedamage.h"
#include "tests/support/guitest.h"
#include "tests/support/scratchdirectory.h"
#include "tests/support/sqlqueries.h"
#include "tests/support/writefault.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTest>

#include <memory>
#include <optional>

namespace {

// The text keeps its ampersand, which marks the shortcut letter. With no menu on display the
// result is an empty string, so the comparison in the test fails with a readable message instead
// of a crash on a null menu.
QString menuButtonText(const Controller &controller, const QString &button)
{
    const Menu *menu = GuiTest::onDisplay<Menu>(controller);
    return menu ? GuiTest::child<QPushButton>(menu, button)->text() : QString();
}

// Every permission beyond reading and writing by the owner. A file's permissions ANDed with this
// give nothing for mode 0600, while 0644 would leave ReadGroup and ReadOther.
const QFileDevice::Permissions groupOrOtherOrExecute =
    QFileDevice::ExeOwner | QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
    QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;

// PATH as a test needs it while this lives: an installed editor must not be found.
class ScopedPath
{
public:
    // The old value is saved in the initialiser, before the body overwrites it. Several may live
    // at once: they are destroyed in reverse order, so each puts back what it found. Processes
    // started meanwhile inherit the changed PATH.
    explicit ScopedPath(const QByteArray &path) : previous(qgetenv("PATH")) { qputenv("PATH", path); }
    ~ScopedPath() { qputenv("PATH", previous); }

private:
    QByteArray previous;
};

// A language button of the main menu.
using LanguageSwitch = void (Controller::*)();

} // namespace

// Stands outside the unnamed namespace because the macro specialises a Qt template, which must
// happen at global scope. It makes the pointer usable as a test data column.
Q_DECLARE_METATYPE(LanguageSwitch)

class TestQuizController : public QObject
{
    Q_OBJECT

    std::unique_ptr<ScratchDirectory> scratch;
    // Optional because it can be opened only once the bank's file is there, and must be closed
    // while the directory still exists. Declared after the directory, it would also be destroyed
    // first.
    std::optional<SqlQueries::DefaultConnection> fileConnection;

    // The bank of a first start, read by the test's own connection.
    void provision()
    {
        // The returned message is not looked at here; tests that care about it call the function
        // themselves. The file's name is relative, so it lands in the scratch directory.
        provisionDatabaseFile();
        fileConnection.emplace(QuizBankAddress::fileName);
    }

private slots:
    void initTestCase() { initQuizResources(); }
    // Before every test function and data row: none of them sees a bank that another one changed.
    void init() { scratch = std::make_unique<ScratchDirectory>(); }
    void cleanup()
    {
        // The order matters: the connection lets go of the file before its directory is removed,
        // which some platforms refuse while a file is open. The window check comes last, so a
        // failure there leaves nothing behind.
        fileConnection.reset();
        scratch.reset();
        VERIFY_NO_WINDOW_LEFT();
    }

    // Looks at a new bank from three sides: the mode of the file, the defaults as the Controller
    // reports them, and the contents as the test's own connection reads them.
    void firstStartProvisionsTheTemplate()
    {
        provision();
        // Created after provisioning, because QFileInfo remembers what it read about a file.
        const QFileInfo file(QuizBankAddress::fileName);
        QVERIFY(file.exists());
        QVERIFY(file.permissions().testFlag(QFileDevice::ReadOwner));
        QVERIFY(file.permissions().testFlag(QFileDevice::WriteOwner));
        QCOMPARE(file.permissions() & groupOrOtherOrExecute, QFileDevice::Permissions());

        Controller controller;
        controller.show();
        QCOMPARE(controller.windowTitle(), QStringLiteral("Menu"));
        QCOMPARE(menuButtonText(controller, "pbQuizSettings"), QStringLiteral("&Start quiz"));
        QCOMPARE(controller.getCurrentLanguageId(), 2);
        QCOMPARE(controller.getNumberOfQuestions(), 1);
        QCOMPARE(controller.getTimePerQuestion(), 25);
        // The stored choice names category 1 although the bank has no categories yet; the id fits
        // once the first one is added, as the end of this test shows.
        QCOMPARE(controller.getCurrentCategoryIds(), QList<qint64>{1});
        QCOMPARE(controller.getAllCategoryIds(), QList<qint64>{});
        // Id and code are joined in SQL, so one column checks the pairing: 1 with DE, 2 with EN, 3
        // with EE.
        QCOMPARE(
            SqlQueries::column(QStringLiteral("SELECT lang_id || country_code FROM lang ORDER BY lang_id")),
            (QStringList{"1DE", "2EN", "3EE"}));
        // SQLite's own table of the highest ids given out by AUTOINCREMENT. Following it, the next
        // category would get 28, not the 1 expected below.
        QCOMPARE(SqlQueries::column(
                     QStringLiteral("SELECT name || '=' || seq FROM sqlite_sequence ORDER BY name")),
                 (QStringList{"answer=172", "category=27", "question=43"}));
        // Page size and encoding are properties of the database file itself, so they show that the
        // template's format arrived, not just its rows.
        QCOMPARE(SqlQueries::scalar(QStringLiteral("PRAGMA page_size")).toInt(), 1024);
        QCOMPARE(SqlQueries::scalar(QStringLiteral("PRAGMA encoding")).toString(), QStringLiteral("UTF-8"));
        // SQLite keeps a CREATE TABLE statement as it was written, inner comments included, so the
        // wording of the template can be looked for here.
        QVERIFY(SqlQueries::scalar(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'answer_lang'"))
                    .toString()
                    .contains(QStringLiteral("nur bei richtigen Antworten")));
        // The first new category takes id 1, whatever the sequence says.
        QCOMPARE(controller.addCategory(), 1);
    }

    // Its owner chose who may read and write it: read-only, or shared with a group.
    void existingFileIsKeptWithItsPermissions()
    {
        // Written before provisioning, with content that is no database: any replacement or repair
        // would show in the bytes.
        QFile existing(QuizBankAddress::fileName);
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.write("somebody's bank");
        existing.close();
        // Differs from what a new bank gets in both directions: the owner may not write, and the
        // group may read.
        const QFileDevice::Permissions chosen = QFileDevice::ReadOwner | QFileDevice::ReadGroup;
        QVERIFY(existing.setPermissions(chosen));

        provision();
        QVERIFY(existing.open(QIODevice::ReadOnly));
        QCOMPARE(existing.readAll(), QByteArray("somebody's bank"));
        // The User flags describe whoever runs the test and vary with that account, so they are
        // masked out. What remains is what was set: owner, group and other.
        QCOMPARE(existing.permissions() &
                     ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser),
                 chosen);
    }

    void languageButtonStoresLanguage_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("langId");
        QTest::addColumn<QString>("startText");
        QTest::addColumn<QString>("menuTitle");
        // In the button texts the ampersand marks the shortcut letter, so these rows also fix
        // which letter each language uses.
        QTest::newRow("German") << "pbDE"
                                << "DE" << 1 << "Quiz &starten"
                                << "Menü";
        QTest::newRow("Estonian") << "pbEE"
                                  << "EE" << 3 << "&Alusta küsimustikku"
                                  << "Menüü";
        // The bank starts in English, so this row presses the button of the language already in
        // use.
        QTest::newRow("English again") << "pbEN"
                                       << "EN" << 2 << "&Start quiz"
                                       << "Menu";
    }

    // Follows one language button through three stages: the first press, a second press of the
    // same button, and a new Controller on the same bank, which stands for the next start of the
    // program.
    void languageButtonStoresLanguage()
    {
        QFETCH(QString, button);
        QFETCH(QString, code);
        QFETCH(int, langId);
        QFETCH(QString, startText);
        QFETCH(QString, menuTitle);
        provision();
        {
            // The block ends the first Controller before the next one opens the bank, as between
            // two runs of the program.
            Controller controller;
            controller.show();
            QTest::mouseClick(GuiTest::child<QPushButton>(GuiTest::onDisplay<Menu>(controller), button),
                              Qt::LeftButton);
            // Read through the test's own connection, so it is the value in the file and not one
            // the Controller remembers.
            QCOMPARE(
                SqlQueries::scalar(QStringLiteral("SELECT current_country_code FROM settings")).toString(),
                code);
            QCOMPARE(controller.getCurrentLanguageId(), langId);
            QCOMPARE(menuButtonText(controller, "pbQuizSettings"), startText);
            // The title was translated before the switch and still speaks the previous language.
            QCOMPARE(controller.windowTitle(), QStringLiteral("Menu"));
            // The menu is looked up again, since the switch may have put a new one in place. This
            // press sets the title once more, now with the chosen language already loaded.
            QTest::mouseClick(GuiTest::child<QPushButton>(GuiTest::onDisplay<Menu>(controller), button),
                              Qt::LeftButton);
            QCOMPARE(controller.windowTitle(), menuTitle);
        }
        Controller nextStart;
        nextStart.show();
        QCOMPARE(menuButtonText(nextStart, "pbQuizSettings"), startText);
        QCOMPARE(nextStart.windowTitle(), menuTitle); // in the stored language from the first title on
    }

    void unknownCountryCodeShowsSourceTexts()
    {
        provision();
        Controller controller;
        controller.show();
        // German first: the bank starts in English, so without this step the English texts
        // expected below would prove nothing.
        controller.changeLanguageToDE();
        // A QSqlQuery built from a statement runs it at once, here on the default connection that
        // provision() opened.
        QSqlQuery(QStringLiteral("UPDATE settings SET current_country_code = 'XX'"));
        // The new code is looked at when the menu is shown again.
        controller.showMenu();
        QCOMPARE(menuButtonText(controller, "pbQuizSettings"), QStringLiteral("&Start quiz"));
        QCOMPARE(menuButtonText(controller, "pbManageQuestions"), QStringLiteral("Manage questions"));
    }

#ifdef Q_OS_UNIX
    // The editor on the PATH starts in the working directory on the quiz's bank; one in the working
    // directory never starts.
    void editorIsFoundOnThePathNotInTheWorkingDirectory()
    {
        provision();
        auto writeEditor = [](const QString &path) {
            QFile editor(path);
            QVERIFY(editor.open(QIODevice::WriteOnly));
            editor.write("#!/bin/sh\n{ pwd; echo \"$1\"; } > \"$(dirname \"$0\")/started-in.new\"\n"
                         "mv \"$(dirname \"$0\")/started-in.new\" \"$(dirname \"$0\")/started-in\"\n");
            editor.close();
            // Without the execute bit the script could not start, and its absence would prove
            // nothing.
            editor.setPermissions(editor.permissions() | QFileDevice::ExeOwner);
        };
        writeEditor(QStringLiteral("quillstone"));
        // Kept before PATH is replaced. The script later needs dirname and mv from it, and the sh
        // that runs it.
        const QByteArray path = qgetenv("PATH");
        // The dot names the working directory itself, so a plain search of PATH would find the
        // script there.
        const ScopedPath onlyTheWorkingDirectory(".");
        {
            // The block ends this dialog script before the second one below is made.
            DialogScript dialogs;
            dialogs.acknowledgeMessage();
            Controller controller;
            controller.showDatabaseEditor();
            QCOMPARE(dialogs.requests().size(), 1);
        }
        // That nothing started cannot be polled for, so a script started by mistake gets time to
        // leave its note.
        QTest::qWait(200);
        QVERIFY(!QFile::exists(QStringLiteral("started-in")));

        QVERIFY(QDir().mkdir(QStringLiteral("bin")));
        writeEditor(QStringLiteral("bin/quillstone"));
        // The working directory's bin folder goes in by its absolute path, ahead of the original
        // PATH. The ScopedPath above is still alive and gets its turn after this one.
        const ScopedPath binFirst(QFile::encodeName(scratch->filePath(QStringLiteral("bin"))) + ':' + path);
        DialogScript dialogs;
        Controller controller;
        controller.showDatabaseEditor();
        // The editor is a process of its own and may take a moment. The QFileInfo is made anew for
        // each try, as an old one would repeat its first answer.
        QTRY_VERIFY(QFileInfo(QStringLiteral("bin/started-in")).size() > 0);
        QFile startedIn(QStringLiteral("bin/started-in"));
        QVERIFY(startedIn.open(QIODevice::ReadOnly));
        const QStringList said =
            QString::fromLocal8Bit(startedIn.readAll().trimmed()).split(QLatin1Char('\n'));
        // Compared as canonical paths, because the temporary directory may be reached through a
        // link. value() gives an empty string if a line is missing, so the comparison fails
        // without an assertion.
        QCOMPARE(QFileInfo(said.value(0)).canonicalFilePath(),
                 QFileInfo(scratch->path()).canonicalFilePath());
        // The argument may be relative: it is resolved against the working directory, which the
        // editor shares.
        QCOMPARE(QFileInfo(said.value(1)).canonicalFilePath(),
                 QFileInfo(QuizBankAddress::fileName).canonicalFilePath());
    }
#endif

#ifdef Q_OS_UNIX
    // The mode is set through the name: a link would pass it on to whatever it points at.
    void onlyARegularFileGetsItsModeSet()
    {
        QFile target(QStringLiteral("somebody-elses-file"));
        QVERIFY(target.open(QIODevice::WriteOnly));
        target.close();
        const QFileDevice::Permissions shared = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                QFileDevice::ReadGroup | QFileDevice::ReadOther;
        // Mode 0644, so that tightening the file to its owner alone would visibly take away two
        // permissions.
        QVERIFY(target.setPermissions(shared));
        // The bank's name now leads to the other file, through which a change of mode would go.
        QVERIFY(QFile::link(target.fileName(), QuizBankAddress::fileName));
        QVERIFY(provisionDatabaseFile().contains(QStringLiteral("is not a regular file")));
        QCOMPARE(target.permissions() & groupOrOtherOrExecute,
                 QFileDevice::ReadGroup | QFileDevice::ReadOther);

        // Removes the link, not the file it points to, and frees the name for a directory.
        QVERIFY(QFile::remove(QuizBankAddress::fileName));
        QVERIFY(QDir().mkdir(QuizBankAddress::fileName));
        // Taken before the call, because a new directory's mode depends on the umask and cannot be
        // written down here.
        const QFileDevice::Permissions folderMode = QFileInfo(QuizBankAddress::fileName).permissions();
        QVERIFY(provisionDatabaseFile().contains(QStringLiteral("is not a regular file")));
        QCOMPARE(QFileInfo(QuizBankAddress::fileName).permissions(), folderMode);
    }
#endif

    void bankProblemsAreSaidOnceAtStart_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("reason");
        QTest::newRow("not a database") << QByteArray(4096, 'x') << "File is not a database.";
        // Empty content is a sign to the test to build a real SQLite database with an unrelated
        // table.
        QTest::newRow("other tables") << QByteArray() << "the tables lang, category";
    }

    // Puts an unusable file in place of the bank and follows the program from its start to a
    // screen that needs the bank. Two messages are expected, and the file must come out byte for
    // byte as it went in.
    void bankProblemsAreSaidOnceAtStart()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, reason);
        if (content.isEmpty()) {
            // The handle lives in this block: a connection should be removed only after the last
            // QSqlDatabase for it is gone. In the row that writes plain bytes there is no such
            // connection, and the removal below does nothing.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
            db.setDatabaseName(QuizBankAddress::fileName);
            QVERIFY(db.open());
            QVERIFY(QSqlQuery(db).exec(QStringLiteral("CREATE TABLE notes (text)")));
            db.close();
        } else {
            QFile file(QuizBankAddress::fileName);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        QSqlDatabase::removeDatabase(QStringLiteral("other"));
        QFile file(QuizBankAddress::fileName);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();

        provisionDatabaseFile(); // an existing file is never replaced
        DialogScript dialogs;
        // One message for the report at the start, one for the screen that cannot open.
        dialogs.acknowledgeMessage();
        dialogs.acknowledgeMessage();
        {
            Controller controller;
            controller.show();
            controller.reportBankProblems();
            QVERIFY2(dialogs.requests().first().text.contains(reason),
                     qPrintable(dialogs.requests().first().text));
            QVERIFY(dialogs.requests().first().text.contains(QStringLiteral("cannot be used")));
            // The menu stays usable; a screen that needs the bank says it is unavailable.
            controller.showQuizSettings();
            // Exactly two: the problem was not repeated between the start and the refused screen.
            QCOMPARE(dialogs.requests().size(), 2);
            QVERIFY(dialogs.requests().last().text.startsWith(
                QStringLiteral("The question bank is unavailable.")));
            QVERIFY(GuiTest::onDisplay<Menu>(controller));
        }
        // Read after the block, so a write made while the Controller closes would be noticed too.
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
    }

    // Settings the file refuses are still the ones the quiz runs with, until the program ends.
    void unstorableChoicesAreUsedUntilTheEnd()
    {
        provision();
        Controller controller;
        controller.show();
        const qint64 categoryId = controller.addCategory();
        // The condition matches the row this test is about to store, and the text given here is
        // what the program's message must pass on.
        QVERIFY(WriteFault::refuseRows(QStringLiteral("quiz_settings"), QStringLiteral("question_number = 7"),
                                       QStringLiteral("disk on fire")));
        QVERIFY(WriteFault::refuseRows(QStringLiteral("settings"),
                                       QStringLiteral("current_country_code = 'DE'"),
                                       QStringLiteral("disk on fire")));
        DialogScript dialogs;
        dialogs.acknowledgeMessage();
        controller.saveQuizSettings(7, 12, {categoryId});
        QVERIFY2(dialogs.requests().last().text.contains(QStringLiteral("disk on fire")),
                 qPrintable(dialogs.requests().last().text));
        // The getters give the new choice although storing it failed.
        QCOMPARE(controller.getNumberOfQuestions(), 7);
        QCOMPARE(controller.getTimePerQuestion(), 12);
        QCOMPARE(controller.getCurrentCategoryIds(), QList<qint64>{categoryId});
        // The file keeps the old settings whole: none of the three was stored.
        QCOMPARE(SqlQueries::scalar(QStringLiteral("SELECT question_number FROM quiz_settings")).toInt(), 1);
        QCOMPARE(SqlQueries::scalar(QStringLiteral("SELECT time_per_question FROM quiz_settings")).toInt(),
                 25);
        // The categories live in a table of their own, which the refusal does not name. That they
        // are unchanged shows the settings are stored together or not at all.
        QCOMPARE(SqlQueries::column(QStringLiteral("SELECT current_category_id FROM "
                                                   "quiz_settings_current_category_id")),
                 QStringList{QStringLiteral("1")});

        // Requests add up over the life of the script, hence last() here and above.
        dialogs.acknowledgeMessage();
        controller.changeLanguageToDE();
        QVERIFY(dialogs.requests().last().text.contains(QStringLiteral("disk on fire")));
        QCOMPARE(controller.getCurrentLanguageId(), 1);
        QCOMPARE(menuButtonText(controller, "pbQuizSettings"), QStringLiteral("Quiz &starten"));
        // The interface already speaks German while the file still holds the language of the
        // start.
        QCOMPARE(SqlQueries::scalar(QStringLiteral("SELECT current_country_code FROM settings")).toString(),
                 QStringLiteral("EN"));
    }

    void readOnlyBankIsSaidAtStart()
    {
        provision();
        QFile file(QuizBankAddress::fileName);
        QVERIFY(file.setPermissions(QFileDevice::ReadOwner)); // binds root too
        DialogScript dialogs;
        dialogs.acknowledgeMessage();
        Controller controller;
        controller.show();
        controller.reportBankProblems();
        QVERIFY(dialogs.requests().first().text.startsWith(QStringLiteral("Changes cannot be stored in")));
        // Given back so that cleanup can remove the file on platforms where a read-only one
        // resists deletion.
        QVERIFY(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    }

    void qtsOwnTextsSpeakTheInterfaceLanguage_data()
    {
        // The expected texts come from Qt's translations, not from the quiz's. The %1 is left in
        // place because no file name is filled in.
        QTest::addColumn<LanguageSwitch>("switchLanguage");
        QTest::addColumn<QString>("yes");
        QTest::addColumn<QString>("replace");
        QTest::newRow("German") << LanguageSwitch(&Controller::changeLanguageToDE) << "&Ja"
                                << "Die Datei %1 existiert bereits.\nSoll sie überschrieben werden?";
        QTest::newRow("Estonian") << LanguageSwitch(&Controller::changeLanguageToEE) << "&Jah"
                                  << "%1 on juba olemas.\nKas soovite selle asendada?";
        QTest::newRow("English") << LanguageSwitch(&Controller::changeLanguageToEN) << "&Yes"
                                 << "%1 already exists.\nDo you want to replace it?";
    }

    void qtsOwnTextsSpeakTheInterfaceLanguage()
    {
        QFETCH(LanguageSwitch, switchLanguage);
        QFETCH(QString, yes);
        QFETCH(QString, replace);
        provision();
        Controller controller;
        (controller.*switchLanguage)();
        // The context has to be the one Qt itself uses, as a translation is found by context and
        // source text together. With no match translate() returns the source, so the German and
        // Estonian rows fail if Qt's translation is not loaded.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), yes);
        QCOMPARE(QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?"),
                 replace);
    }

    // Every screen fits the window's first size in every language: none widens it for the rest of the run.
    void everyScreenFitsTheWindowInEveryLanguage_data()
    {
        QTest::addColumn<LanguageSwitch>("switchLanguage");
        QTest::newRow("German") << LanguageSwitch(&Controller::changeLanguageToDE);
        QTest::newRow("Estonian") << LanguageSwitch(&Controller::changeLanguageToEE);
        QTest::newRow("English") << LanguageSwitch(&Controller::changeLanguageToEN);
    }

    void everyScreenFitsTheWindowInEveryLanguage()
    {
        QFETCH(LanguageSwitch, switchLanguage);
        provision();
        Controller controller;
        const qint64 categoryId = controller.addCategory();
        // Named in all three languages, so the category has a text to show whichever row is
        // running.
        controller.setENCategoryText(categoryId, QStringLiteral("Animals"));
        controller.setDECategoryText(categoryId, QStringLiteral("Tiere"));
        controller.setEECategoryText(categoryId, QStringLiteral("Loomad"));
        const qint64 questionId = controller.addQuestion(categoryId);
        controller.setENQuestionText(questionId, QStringLiteral("What barks?"));
        controller.saveQuizSettings(1, 25, {categoryId});
        controller.show();
        // Taken before the language changes, so the longer texts are measured against the size the
        // window opened with.
        const QSize first = controller.size();
        (controller.*switchLanguage)();
        // The order counts: the evaluation and the review come after the quiz they look back on.
        const QList<std::pair<const char *, void (Controller::*)()>> screens = {
            {"menu", &Controller::showMenu},
            {"quiz settings", &Controller::showQuizSettings},
            {"quiz", &Controller::showQuiz},
            {"evaluation", &Controller::showLastQuizEvaluation},
            {"review", &Controller::showQuizReview},
            {"management", &Controller::showManageQuestionsMenu},
            {"add question", &Controller::showAddQuestion},
            {"import", &Controller::showAddQuestionsPerFile},
            {"delete", &Controller::showDeleteQuestion}};
        for (const auto &[name, show] : screens) {
            (controller.*show)();
            QApplication::processEvents();
            // Asks what the layout needs instead of the window's present width, which may not have
            // grown yet. The message names the screen and its need in pixels.
            QVERIFY2(controller.minimumSizeHint().width() <= first.width(),
                     qPrintable(QStringLiteral("%1 needs %2 px")
                                    .arg(QLatin1String(name))
                                    .arg(controller.minimumSizeHint().width())));
        }
    }

    void menuWorksByKeyboard()
    {
        provision();
        Controller controller;
        controller.show();
        // Focus reaches a widget in the active window, so this comes before setFocus() and the key
        // press.
        QApplication::setActiveWindow(&controller);
        auto *start = GuiTest::child<QPushButton>(GuiTest::onDisplay<Menu>(controller),
                                                  QStringLiteral("pbQuizSettings"));
        start->setFocus();
        QTest::keyClick(start, Qt::Key_Return);
        QCOMPARE(controller.windowTitle(), QStringLiteral("Quiz settings"));
    }

    // A connection that may only read, as a read-only file or folder gives, also for root.
    void readOnlyConnectionIsSaidAndEveryWriteSaysWhy()
    {
        provision();
        DialogScript dialogs;
        // One message for the report, one for the settings that cannot be stored.
        dialogs.acknowledgeMessage();
        dialogs.acknowledgeMessage();
        Controller controller;
        controller.show();
        // The test has a default connection of its own; the prefix picks out the one the
        // Controller opened.
        const QStringList programConnections =
            QSqlDatabase::connectionNames().filter(QRegularExpression(QStringLiteral("^quiz-bank-")));
        // Checked before first(), which needs a list that is not empty.
        QCOMPARE(programConnections.size(), 1);
        QVERIFY(QSqlQuery(QSqlDatabase::database(programConnections.first()))
                    .exec(QStringLiteral("PRAGMA query_only = 1")));
        controller.reportBankProblems();
        QVERIFY(dialogs.requests().first().text.startsWith(QStringLiteral("Changes cannot be stored in")));
        controller.saveQuizSettings(3, 0, {});
        QVERIFY(dialogs.requests().last().text.contains(QStringLiteral("readonly")));
        // The refused number of questions is nevertheless the one in use.
        QCOMPARE(controller.getNumberOfQuestions(), 3);
    }

    void healthyBankSaysNothing()
    {
        provision();
        DialogScript dialogs; // fails on any message
        Controller controller;
        controller.show();
        controller.reportBankProblems();
        // States the silence as a count as well, so that the test has a check of its own.
        QCOMPARE(dialogs.requests().size(), 0);
    }

    // A damaged page is said with SQLite's own words, never shown as nameless categories.
    void damagedTableIsSaidNotShownEmpty()
    {
        provision();
        {
            // The block closes the access layer before the file is damaged underneath it.
            DatabaseLumoraApp database;
            // The inner call runs first and gives the id of the new category; 2 is the language id
            // of English.
            database.setCategoryText(2, database.addCategory(), "Animals");
        }
        // Damages the page where the table begins, so reading category names fails while the rest
        // of the bank can still be opened.
        QVERIFY(FileDamage::damageTable(QuizBankAddress::fileName, "category_lang", FileDamage::Page::Root));
        DialogScript dialogs;
        dialogs.acknowledgeMessage();
        Controller controller;
        controller.show();
        controller.showQuizSettings();
        // The message may come after showQuizSettings() has returned, so the test waits for it.
        QTRY_COMPARE(dialogs.requests().size(), 1);
        QVERIFY2(
            dialogs.requests().first().text.contains(QStringLiteral("cannot be read")) &&
                dialogs.requests().first().text.endsWith(QStringLiteral("Database disk image is malformed.")),
            qPrintable(dialogs.requests().first().text));
        QVERIFY(GuiTest::onDisplay<Menu>(controller));
    }

    void unknownLanguageIsSaidAtStart()
    {
        provision();
        // The bank knows the ids 1 to 3. The statement runs on the test's default connection.
        QVERIFY(QSqlQuery().exec(QStringLiteral("UPDATE settings SET current_lang_id = 7")));
        DialogScript dialogs;
        dialogs.acknowledgeMessage();
        Controller controller;
        controller.show();
        controller.reportBankProblems();
        QVERIFY2(dialogs.requests().first().text.contains(QStringLiteral("language id 7")),
                 qPrintable(dialogs.requests().first().text));
    }

    // A message is composed when it is said, in the language of that moment; SQLite's words come last.
    void messagesSpeakTheLanguageChosenSinceTheStart()
    {
        provision();
        // Closes the test's connection before the file is overwritten with bytes that are no
        // database.
        fileConnection.reset();
        QFile file(QuizBankAddress::fileName);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, 'x'));
        file.close();
        DialogScript dialogs;
        // Three messages in turn: the report at the start, the language that cannot be stored, and
        // the screen that cannot open.
        for (int i = 0; i < 3; ++i)
            dialogs.acknowledgeMessage();
        Controller controller;
        controller.show();
        controller.reportBankProblems();
        controller.changeLanguageToDE(); // cannot be stored, used until the end
        controller.showQuizSettings();
        const QString said = dialogs.requests().last().text;
        // The file's name stands between the two parts and is left unchecked. The last sentence
        // stays English because it is SQLite's own.
        QVERIFY2(said.startsWith(QStringLiteral("Die Fragenbank ist nicht verfügbar. Die Fragenbank ")) &&
                     said.endsWith(QStringLiteral("kann nicht verwendet werden. File is not a database.")),
                 qPrintable(said));
    }

    void missingEditorIsReported()
    {
        provision();
        // A directory that exists but holds no editor, so the search of PATH runs and finds
        // nothing.
        const ScopedPath nowhere(QFile::encodeName(scratch->path()));
        DialogScript dialogs;
        dialogs.acknowledgeMessage();
        Controller controller;
        controller.showDatabaseEditor();
        QCOMPARE(dialogs.requests().size(), 1);
        QCOMPARE(dialogs.requests().first().kind, Dialogs::Kind::Warning);
        // The message has to name the program that is missing, so the user knows what to install.
        QVERIFY(dialogs.requests().first().text.contains(QStringLiteral("quillstone")));
    }
};

// Makes main(), which runs the slots above in the order they are declared, with init() and
// cleanup() around every one.
QTEST_MAIN(TestQuizController)
#include "tst_quizcontroller.moc"
