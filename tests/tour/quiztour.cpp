// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the quiz's main screens in each language, from the real screens on the demo bank, and of
// a learner's progress after some quizzes. The bank stays in BANK_DIR, with the quizzes' results:
// quiztour DEMO_CSV OUTPUT_DIR BANK_DIR
#include "common/widgets/focusringstyle.h"
#include "quiz/core/databaselumoraapp.h"
#include "quiz/core/databaseprovisioning.h"
#include "quiz/core/questionimport.h"
#include "quiz/core/quizcsvreader.h"
#include "quiz/core/quizresources.h"
#include "quiz/screens/controller.h"
#include "quiz/screens/quiz.h"
#include "quiz/widgets/checkbox.h"
#include "quiz/widgets/questionanswerwidget.h"
#include "tests/support/guitest.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <QTextStream>

namespace {

// Pending events are run before the grab, so layout and painting still queued from the last screen
// change reach the picture. A failed save is reported and returned as false, which main turns into
// exit status 1.
bool picture(Controller &controller, const QDir &out, const QString &name)
{
    QApplication::processEvents();
    const QString path = out.filePath(name + QStringLiteral(".png"));
    if (controller.grab().save(path))
        return true;
    QTextStream(stderr) << "quiztour: cannot write " << path << '\n';
    return false;
}

// Six quizzes of five questions, each answered a little better than the one before, then the
// evaluation of the last with the learner's progress. A quiz is known by the second it ended in.
bool takeQuizzes(const QDir &out)
{
    Controller controller;
    controller.resize(1000, 760);
    controller.show();
    controller.changeLanguageToEN();
    controller.saveQuizSettings(5, 0, controller.getAllCategoryIds());
    for (int quiz = 0; quiz < 6; ++quiz) {
        controller.showQuiz();
        Quiz *screen = GuiTest::onDisplay<Quiz>(controller);
        for (int question = 0; question < 5; ++question) {
            auto *answers = screen->findChild<QuestionAnswerWidget *>();
            const QList<bool> right = answers->getTrueFlags();
            // The count of right answers uses integer division: quizzes 0 to 5 get 1, 1, 2, 3, 4
            // and 5 of the five questions right. In quiz 3, 3 * 4 / 5 is 2, so questions 0 to 2
            // are right and 3 and 4 wrong.
            const bool answerRightly = question < 1 + quiz * 4 / 5;
            const QList<CheckBox *> boxes = answers->findChildren<CheckBox *>();
            // A right answer copies the flags to the boxes, a wrong one inverts them all: flags
            // true, false become unticked, ticked. This relies on the boxes being found in the
            // order of the flags.
            for (int row = 0; row < boxes.size(); ++row)
                boxes.at(row)->setChecked(answerRightly == right.at(row));
            GuiTest::click(screen, QStringLiteral("pbForward")); // the solution
            GuiTest::click(screen, QStringLiteral("pbForward")); // the next question or the evaluation
        }
        GuiTest::flushDeletes();
        // Longer than a whole second, so two quizzes in a row cannot end in the same one, however
        // fast the clicks are.
        QTest::qWait(1100);
    }
    const bool written = picture(controller, out, QStringLiteral("progress"));
    controller.close();
    GuiTest::flushDeletes();
    return written;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc != 4) {
        QTextStream(stderr) << "usage: quiztour DEMO_CSV OUTPUT_DIR BANK_DIR\n";
        return 2;
    }
    FocusRingStyle::install();
    initQuizResources();
    // Both paths are made absolute before the working directory changes; a relative one would
    // afterwards be looked up under BANK_DIR.
    const QDir out(QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath());
    const QString demoFile = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    if (!QDir::setCurrent(QString::fromLocal8Bit(argv[3]))) {
        QTextStream(stderr) << "quiztour: cannot work in " << argv[3] << '\n';
        return 1;
    }
    provisionDatabaseFile();
    {
        // The inner block ends this bank object before the first controller is made.
        DatabaseLumoraApp bank;
        const QuizCsvReader::Result demo = QuizCsvReader::read({demoFile});
        // The import runs only when the file was accepted, and anything it returns other than
        // empty counts as failure.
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
        Controller controller;
        controller.resize(860, 600);
        controller.show();
        (controller.*switchLanguage)();
        controller.saveQuizSettings(5, 25, controller.getAllCategoryIds().mid(0, 2));
        const QString language = QLatin1String(code);
        controller.showMenu();
        // After a failed picture the later ones are skipped through the short circuit, but the
        // screens are still walked, so the controller is closed and its deletes flushed before
        // main returns 1.
        bool written = picture(controller, out, QStringLiteral("quiz-menu-") + language);
        controller.showQuizSettings();
        written = written && picture(controller, out, QStringLiteral("quiz-settings-") + language);
        controller.showQuiz();
        Quiz *quiz = GuiTest::onDisplay<Quiz>(controller);
        // The first box is ticked whether or not it is right; first() needs the question to have
        // at least one.
        quiz->findChildren<CheckBox *>().first()->setChecked(true);
        written = written && picture(controller, out, QStringLiteral("quiz-question-") + language);
        GuiTest::click(quiz, QStringLiteral("pbForward"));
        written = written && picture(controller, out, QStringLiteral("quiz-solution-") + language);
        controller.showDeleteQuestion();
        written = written && picture(controller, out, QStringLiteral("quiz-delete-") + language);
        controller.close();
        GuiTest::flushDeletes();
        if (!written)
            return 1;
    }
    // Reached only once all fifteen pictures, five for each language, are written.
    return takeQuizzes(out) ? 0 : 1;
}
