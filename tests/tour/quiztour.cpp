// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the quiz's main screens in each language, from the real screens on the demo bank:
// quiztour DEMO_CSV OUTPUT_DIR
#include "quiz/core/databaselumoraapp.h"
#include "quiz/core/databaseprovisioning.h"
#include "quiz/core/questionimport.h"
#include "quiz/core/quizcsvreader.h"
#include "quiz/core/quizresources.h"
#include "quiz/screens/controller.h"
#include "quiz/screens/quiz.h"
#include "quiz/widgets/checkbox.h"
#include "tests/support/guitest.h"
#include "tests/support/scratchdirectory.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

namespace {

// Walks the quiz through its screens once per language and saves a picture of each. The demo
// questions are first imported into a newly provisioned bank, which the controllers then show.
// Every picture goes through one helper, and the first that cannot be written ends the program
// with 1 once that language's round is over.
bool picture(Controller &controller, const QDir &out, const QString &name)
{
    // Lets pending layout and paint events run, so that the grab shows the screen just switched
    // to.
    QApplication::processEvents();
    const QString path = out.filePath(name + QStringLiteral(".png"));
    if (controller.grab().save(path))
        return true;
    QTextStream(stderr) << "quiztour: cannot write " << path << '\n';
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc != 3) {
        QTextStream(stderr) << "usage: quiztour DEMO_CSV OUTPUT_DIR\n";
        return 2;
    }
    initQuizResources();
    // Both paths are made absolute before the scratch directory exists, so they keep referring to
    // the directory the program was started in.
    const QDir out(QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath());
    const QString demoFile = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    ScratchDirectory scratch;
    provisionDatabaseFile();
    {
        // The block ends the import's bank object before the first controller is made.
        DatabaseLumoraApp bank;
        const QuizCsvReader::Result demo = QuizCsvReader::read({demoFile});
        // importQuestions reports problems in what it returns, so an empty result means success.
        if (!demo.accepted() || !importQuestions(bank, demo.questions).isEmpty()) {
            QTextStream(stderr) << "quiztour: the demo questions cannot be read\n";
            return 1;
        }
    }

    const std::pair<const char *, void (Controller::*)()> languages[] = {
        {"de", &Controller::changeLanguageToDE},
        {"en", &Controller::changeLanguageToEN},
        {"ee", &Controller::changeLanguageToEE}};
    for (const auto &[code, switchLanguage] : languages) {
        // A fresh controller for each language, so no screen or answer carries over from the round
        // before.
        Controller controller;
        controller.resize(860, 600);
        controller.show();
        (controller.*switchLanguage)();
        // mid takes at most two category ids and copes with a shorter list.
        controller.saveQuizSettings(5, 25, controller.getAllCategoryIds().mid(0, 2));
        const QString language = QLatin1String(code);
        controller.showMenu();
        bool written = picture(controller, out, QStringLiteral("quiz-menu-") + language);
        controller.showQuizSettings();
        // After a failed picture the && skips the later ones, though the screens are still stepped
        // through.
        written = written && picture(controller, out, QStringLiteral("quiz-settings-") + language);
        controller.showQuiz();
        Quiz *quiz = GuiTest::onDisplay<Quiz>(controller);
        // An answer is ticked before going forward, so the solution picture shows a question that
        // was answered. first() needs at least one check box on the screen.
        quiz->findChildren<CheckBox *>().first()->setChecked(true);
        written = written && picture(controller, out, QStringLiteral("quiz-question-") + language);
        GuiTest::click(quiz, QStringLiteral("pbForward"));
        written = written && picture(controller, out, QStringLiteral("quiz-solution-") + language);
        controller.showDeleteQuestion();
        written = written && picture(controller, out, QStringLiteral("quiz-delete-") + language);
        controller.close();
        // Carries out deferred deletions now, while this round's controller still exists.
        GuiTest::flushDeletes();
        if (!written)
            return 1;
    }
    return 0;
}
