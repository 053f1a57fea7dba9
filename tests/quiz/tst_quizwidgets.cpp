// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/core/quizrandom.h"
#include "quiz/screens/cancelwindow.h"
#include "quiz/widgets/checkbox.h"
#include "quiz/widgets/checklistmodel.h"
#include "quiz/widgets/checklistview.h"
#include "quiz/widgets/clickablelabel.h"
#include "quiz/widgets/countdown.h"
#include "quiz/widgets/lockwaitline.h"
#include "quiz/widgets/questionanswerwidget.h"
#include "quiz/widgets/radiobuttonselection.h"
#include "quiz/widgets/showntext.h"
#include "tests/quiz/manualtime.h"
#include "tests/support/dialogscript.h"
#include "tests/support/guitest.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLCDNumber>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

namespace {

// Tests the quiz widgets one at a time, without a controller or a question bank. Most tests build
// a widget on the stack, feed it directly, act on it by mouse, keyboard or method call, and
// compare its state and its signals. The helpers here find the answer boxes in display order and
// capture the text of a dialog that opens during an action. Countdown tests move the time by hand,
// and tests of the answer order fix the time seed and release it at the end, because that seed is
// shared by the process.
QList<CheckBox *> answerBoxes(QuestionAnswerWidget &widget)
{
    // Rows are added in order, so the boxes come in display order.
    return widget.findChildren<CheckBox *>();
}

// A text of megabytes, with blanks to break its lines at.
const QString longText = QStringLiteral("Ein sehr langer Text über Õunad ja Äpfel. ").repeated(25000);

// What the whole-text window of the next action shows, its lines joined again.
QString shownWhole(DialogScript &dialogs, const std::function<void()> &action)
{
    QString shown;
    // The handler is set up before the action runs, because the dialog opens and has to be closed
    // within that action. It fills the local string by reference.
    dialogs.answerDialog([&shown](QDialog *window) {
        shown = window->findChild<QPlainTextEdit *>(QStringLiteral("wholeText"))->toPlainText();
        return int(QDialog::Rejected);
    });
    action();
    // The window breaks a long text at its blanks. Turning each line break back into one blank
    // restores the original, so the two can be compared directly.
    return shown.replace(QLatin1Char('\n'), QLatin1Char(' '));
}

} // namespace

class TestQuizWidgets : public QObject
{
    Q_OBJECT

private slots:
    void emptyListsSayThereIsNothing()
    {
        RadioButtonSelection buttons;
        buttons.setItems({}, {});
        const QList<QLabel *> labels = buttons.findChildren<QLabel *>();
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.first()->text(), QStringLiteral("There is nothing to show!"));
        // -1 stands for no selection, so an empty list cannot be mistaken for a chosen id.
        QCOMPARE(buttons.selectedId(), -1);
        QCOMPARE(CheckListModel::nothingToShow().text, QStringLiteral("There is nothing to show!"));
    }

    // The counter follows every change, and only entries take a check.
    void checkListCountsWhatIsChecked()
    {
        CheckListModel list;
        QSignalSpy counted(&list, &CheckListModel::checkedCountChanged);
        // Two entries arrive already checked, so setting the rows counts as the first change of
        // the counter.
        list.setRows({CheckListModel::heading("A"), CheckListModel::entry(4, "Four", true),
                      CheckListModel::entry(7, "Seven"), CheckListModel::heading("B"),
                      CheckListModel::entry(9, "Nine", true), CheckListModel::nothingToShow()});
        QCOMPARE(list.checkedCount(), 2);
        QCOMPARE(list.checkedIds(), (QList<qint64>{4, 9}));
        // Rows 0 and 3 are headings and row 5 is the note. They offer no check box, and they also
        // refuse a check that is set directly.
        for (int row : {0, 3, 5}) {
            QVERIFY(!(list.flags(list.index(row)) & Qt::ItemIsUserCheckable));
            QVERIFY(!list.setData(list.index(row), Qt::Checked, Qt::CheckStateRole));
        }
        QVERIFY(list.setData(list.index(2), Qt::Checked, Qt::CheckStateRole));
        QVERIFY(!list.setData(list.index(2), Qt::Checked, Qt::CheckStateRole)); // no change, no count
        QVERIFY(list.setData(list.index(1), Qt::Unchecked, Qt::CheckStateRole));
        QCOMPARE(list.checkedIds(), (QList<qint64>{7, 9}));
        // One signal came from setting the rows, one from checking 7 and one from unchecking 4.
        // The refused and the repeated check sent none.
        QCOMPARE(counted.size(), 3);
        // The signal carries the new count, which went from 2 to 3 and back to 2.
        QCOMPARE(counted.last().first().toInt(), 2);
    }

    // A heading goes when the removal takes its last entry. C had no entries to begin with, so it
    // stays in each of the rows, and so does the note.
    void removingCheckedEntriesDropsTheHeadingsTheyEmptied_data()
    {
        // Rows: A, A1, A2, B, B1, C, a note.
        QTest::addColumn<QList<int>>("checkedRows");
        QTest::addColumn<QStringList>("left");
        QTest::newRow("one of two") << QList<int>{1} << QStringList{"A", "A2", "B", "B1", "C", "nothing"};
        QTest::newRow("all of a heading") << QList<int>{1, 2} << QStringList{"B", "B1", "C", "nothing"};
        QTest::newRow("last heading's only") << QList<int>{4} << QStringList{"A", "A1", "A2", "C", "nothing"};
        QTest::newRow("every entry") << QList<int>{1, 2, 4} << QStringList{"C", "nothing"};
    }

    void removingCheckedEntriesDropsTheHeadingsTheyEmptied()
    {
        QFETCH(QList<int>, checkedRows);
        QFETCH(QStringList, left);
        CheckListModel list;
        CheckListModel::Row note = CheckListModel::nothingToShow();
        note.text = QStringLiteral("nothing");
        list.setRows({CheckListModel::heading("A"), CheckListModel::entry(1, "A1"),
                      CheckListModel::entry(2, "A2"), CheckListModel::heading("B"),
                      CheckListModel::entry(3, "B1"), CheckListModel::heading("C"), note});
        // The numbers are row positions, not ids: row 4 is the entry B1 with id 3.
        for (int row : checkedRows)
            QVERIFY(list.setData(list.index(row), Qt::Checked, Qt::CheckStateRole));
        list.removeCheckedEntries();
        QStringList texts;
        for (int row = 0; row < list.rowCount(); ++row)
            texts.append(list.index(row).data().toString());
        QCOMPARE(texts, left);
        // The checked entries are gone, so the counter has to return to 0 along with them.
        QCOMPARE(list.checkedCount(), 0);
    }

    // A click on the text toggles like one on the box; Space toggles the current line.
    void checkListViewTogglesByTextAndKeyboard()
    {
        CheckListView view;
        view.checkList()->setRows({CheckListModel::entry(4, "Four"), CheckListModel::entry(7, "Seven")});
        view.resize(300, 200);
        view.show();
        // A click is aimed at a place in the view, so the window has to be on the screen and laid
        // out first.
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        GuiTest::clickRow(&view, 1);
        QCOMPARE(view.checkList()->checkedIds(), QList<qint64>{7});
        GuiTest::clickRow(&view, 1);
        QCOMPARE(view.checkList()->checkedCount(), 0);
        // Space acts on the current line, so one has to be set before the key is sent.
        view.setCurrentIndex(view.checkList()->index(0));
        QTest::keyClick(&view, Qt::Key_Space);
        QCOMPARE(view.checkList()->checkedIds(), QList<qint64>{4});
    }

    // A text of megabytes is shown cut, so that the window never stops for it, and whole on request.
    void longTextsAreShownCutAndWholeOnRequest()
    {
        CheckListView view;
        view.checkList()->setRows({CheckListModel::entry(4, longText)});
        // The text has 42 times 25000, that is 1,050,000 characters. The list shows the permitted
        // length and one character more.
        QCOMPARE(view.checkList()->index(0).data().toString().size(), ShownText::longest + 1);
        view.setCurrentIndex(view.checkList()->index(0));
        DialogScript dialogs;
        QCOMPARE(shownWhole(dialogs, [&view] { QTest::keyClick(&view, Qt::Key_Return); }), longText);

        QuestionAnswerWidget question;
        question.setQuestion(QStringLiteral("Short?"), {longText}, {1}, {"Wrong"}, {2});
        const QList<CheckBox *> boxes = answerBoxes(question);
        // The order of the answers is random, so the long one may be in either box. It is the one
        // whose shown text exceeds the limit, by the mark at its end.
        const int cut = boxes.at(0)->text().size() > ShownText::longest ? 0 : 1;
        QVERIFY(boxes.at(cut)->text().endsWith(QChar(0x2026)));
        // The widget itself is not shown here, so isVisible() would be false in any case.
        // isHidden() tells whether the button was hidden on purpose.
        QVERIFY(!question.findChild<QPushButton *>(QStringLiteral("wholeTexts"))->isHidden());
        // The cut concerns the display alone: the widget still hands out the whole text.
        QCOMPARE(question.getAnswerTexts().at(cut), longText);
        // The two blanks stand for two line breaks, the empty line between the question and each
        // answer in the window.
        QCOMPARE(
            shownWhole(dialogs, [&question] { GuiTest::click(&question, QStringLiteral("wholeTexts")); }),
            QStringLiteral("Short?  ") + question.getAnswerTexts().join(QStringLiteral("  ")));
    }

    void lockWaitIsShownWithTheWaitCursor()
    {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *line = new LockWaitLine(&window);
        layout->addWidget(line);
        window.show();
        line->setWaiting(true);
        // Qt keeps override cursors on a stack. If the second call pushed another one, the single
        // setWaiting(false) below would leave a wait cursor behind.
        line->setWaiting(true);
        QVERIFY(line->isVisible());
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        line->setWaiting(false);
        QVERIFY(!line->isVisible());
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void radioButtonSelectionReportsTheChosenId()
    {
        RadioButtonSelection selection;
        // The signal has several overloads, so the one that carries an id has to be picked.
        QSignalSpy changed(&selection, qOverload<qint64>(&RadioButtonSelection::somethingChanged));
        selection.setItems({3, 5}, {"Three", "Five"});
        QCOMPARE(selection.selectedId(), -1);
        // Clicked where a user sees it: Qt 6 delivers no click to a widget never shown.
        selection.show();
        QVERIFY(QTest::qWaitForWindowExposed(&selection));
        // The second button belongs to the second id, so the selection must report 5 and not the
        // position 1.
        QTest::mouseClick(selection.findChildren<QRadioButton *>().at(1), Qt::LeftButton);
        QCOMPARE(selection.selectedId(), 5);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().first().toInt(), 5);
    }

    void countdownExpiresOnceWithTheFullTime()
    {
        // Declared before the countdown, so it is also destroyed after it and the time source
        // outlasts its user.
        ManualTime time;
        Countdown countdown;
        QSignalSpy expired(&countdown, &Countdown::timeout);
        countdown.start(1);
        QCOMPARE(countdown.getUsedTime(), 0);
        time.advance(999);
        QCOMPARE(expired.count(), 0);
        time.advance(1);
        QCOMPARE(expired.count(), 1);
        // Five more seconds pass without a second signal, and the used time below stays at the
        // allowed 1 s instead of growing to 6.
        time.advance(5000);
        QCOMPARE(expired.count(), 1);
        QCOMPARE(countdown.getUsedTime(), 1);

        // restart() times the same span again from the beginning.
        countdown.restart();
        QCOMPARE(countdown.getUsedTime(), 0);
        countdown.stop();
        // No time has passed since the restart, yet a stopped countdown reads the full second.
        QCOMPARE(countdown.getUsedTime(), 1);
    }

    void countdownCountsWholeSecondsUsed()
    {
        ManualTime time;
        Countdown countdown;
        countdown.start(2);
        time.advance(1300);
        // 1.3 s have passed, of which one whole second counts. The display shows the one second
        // left of the two.
        QCOMPARE(countdown.getUsedTime(), 1);
        QCOMPARE(countdown.findChild<QLCDNumber *>()->intValue(), 1); // shown at the last tick
        countdown.stop();
        QCOMPARE(countdown.getUsedTime(), 2); // stopped: counts as the allowed time
    }

    // Each row names the button to press and how often either signal must have come, so a button
    // that sent both would fail.
    void cancelWindowSignalsBeforeClosing_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("yesCount");
        QTest::addColumn<int>("noCount");
        QTest::newRow("Yes") << "pbYes" << 1 << 0;
        QTest::newRow("No") << "pbNo" << 0 << 1;
    }

    void cancelWindowSignalsBeforeClosing()
    {
        QFETCH(QString, button);
        QFETCH(int, yesCount);
        QFETCH(int, noCount);
        // The window is not deleted here: it does that itself after closing, which the null guard
        // at the end confirms.
        auto *window = new CancelWindow(QStringLiteral("Really?"));
        window->show();
        QSignalSpy yes(window, &CancelWindow::clickedYes);
        QSignalSpy no(window, &CancelWindow::clickedNo);
        bool visibleWhenSignalled = false;
        // Notes whether the window was still visible at the moment of the signal, since a receiver
        // may need it before it closes.
        auto record = [&] { visibleWhenSignalled = window->isVisible(); };
        connect(window, &CancelWindow::clickedYes, record);
        connect(window, &CancelWindow::clickedNo, record);
        QPointer<CancelWindow> guard(window);

        QTest::mouseClick(window->findChild<QPushButton *>(button), Qt::LeftButton);
        QCOMPARE(yes.count(), yesCount);
        QCOMPARE(no.count(), noCount);
        QVERIFY(visibleWhenSignalled);
        GuiTest::flushDeletes();
        QVERIFY(guard.isNull());
    }

    // An answer counts as correct when the ticks match the right answers at each position, so one
    // tick too many or too few fails. Without answers there is nothing to differ, which makes the
    // last row true.
    void answersAreCheckedPositionByPosition_data()
    {
        QTest::addColumn<int>("rightAnswers");
        QTest::addColumn<int>("wrongAnswers");
        QTest::addColumn<int>("rightTicked");
        QTest::addColumn<int>("wrongTicked");
        QTest::addColumn<bool>("correct");
        QTest::newRow("1 right ticked") << 1 << 3 << 1 << 0 << true;
        QTest::newRow("1 right and a wrong ticked") << 1 << 3 << 1 << 1 << false;
        QTest::newRow("nothing ticked") << 1 << 3 << 0 << 0 << false;
        QTest::newRow("2 right, both ticked") << 2 << 2 << 2 << 0 << true;
        QTest::newRow("2 right, one ticked") << 2 << 2 << 1 << 0 << false;
        QTest::newRow("no answers at all") << 0 << 0 << 0 << 0 << true;
    }

    void answersAreCheckedPositionByPosition()
    {
        QFETCH(int, rightAnswers);
        QFETCH(int, wrongAnswers);
        QFETCH(int, rightTicked);
        QFETCH(int, wrongTicked);
        QFETCH(bool, correct);
        QuizRandom::fixTimeSeed(7);
        QuestionAnswerWidget widget;
        QStringList rightTexts, wrongTexts;
        QList<qint64> rightIds, wrongIds;
        // Right answers get ids from 10 and wrong ones from 20, so the id alone gives the kind and
        // the text: 11 is "right 1" and 22 is "wrong 2".
        for (int i = 0; i < rightAnswers; ++i) {
            rightTexts << QStringLiteral("right %1").arg(i);
            rightIds << 10 + i;
        }
        for (int i = 0; i < wrongAnswers; ++i) {
            wrongTexts << QStringLiteral("wrong %1").arg(i);
            wrongIds << 20 + i;
        }
        widget.setQuestion(QStringLiteral("Which?"), rightTexts, rightIds, wrongTexts, wrongIds);

        const QList<CheckBox *> boxes = answerBoxes(widget);
        const QList<bool> trueFlags = widget.getTrueFlags();
        const QList<qint64> ids = widget.getAnswerIds();
        QCOMPARE(boxes.size(), rightAnswers + wrongAnswers);
        QCOMPARE(trueFlags.count(true), rightAnswers);
        int rightLeft = rightTicked;
        int wrongLeft = wrongTicked;
        for (int i = 0; i < boxes.size(); ++i) {
            // Each position shows the text of the answer whose id it records.
            const QString text = boxes.at(i)->findChild<ClickableLabel *>()->text();
            const qint64 id = ids.at(i);
            QCOMPARE(text, id < 20 ? QStringLiteral("right %1").arg(id - 10)
                                   : QStringLiteral("wrong %1").arg(id - 20));
            QCOMPARE(trueFlags.at(i), id < 20);
            // A reference to the budget for this kind of answer, so the decrement below reaches
            // the right counter. Ticks go to the first matching positions until it is used up.
            int &left = trueFlags.at(i) ? rightLeft : wrongLeft;
            if (left > 0) {
                --left;
                boxes.at(i)->setChecked(true);
            }
        }
        QCOMPARE(widget.isAnsweredCorrectly(), correct);

        widget.showSolution();
        widget.setAnswersEnabled(false);
        for (int i = 0; i < boxes.size(); ++i) {
            // Green and red, as dark as the window's background needs (the accessibility test checks
            // the contrast).
            const QColor shown = boxes.at(i)->palette().color(QPalette::Disabled, QPalette::WindowText);
            QCOMPARE(shown.hue(), QColor(trueFlags.at(i) ? Qt::darkGreen : Qt::red).hue());
            QVERIFY(!boxes.at(i)->isEnabled());
        }
        // Releases the fixed seed, so that later tests do not depend on it.
        QuizRandom::fixTimeSeed(std::nullopt);
    }

    // Two separate widgets with the same answers must shuffle them alike, which shows that the
    // order depends on the fixed seed and not on how many widgets came before.
    void sameSeedGivesSameAnswerOrder()
    {
        QuizRandom::fixTimeSeed(1234);
        QuestionAnswerWidget first;
        first.setQuestion(QStringLiteral("Q"), {"a", "b"}, {1, 2}, {"c", "d", "e"}, {3, 4, 5});
        QuestionAnswerWidget second;
        second.setQuestion(QStringLiteral("Q"), {"a", "b"}, {1, 2}, {"c", "d", "e"}, {3, 4, 5});
        QCOMPARE(first.getAnswerIds(), second.getAnswerIds());
        QuizRandom::fixTimeSeed(std::nullopt);
    }
};

// Supplies main() with the application object. As the Q_OBJECT class is defined in this .cpp file,
// its .moc file has to be included after it.
QTEST_MAIN(TestQuizWidgets)
#include "tst_quizwidgets.moc"
