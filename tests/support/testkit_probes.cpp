// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests that break the test kit's rules on purpose; tst_testkit runs them and expects each to fail.
#include "common/widgets/dialogs.h"
#include "tests/support/dialogscript.h"
#include "tests/support/guitest.h"

#include <QTest>

class TestKitProbes : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { VERIFY_NO_WINDOW_LEFT(); }

    void unscriptedDialog()
    {
        DialogScript dialogs;
        Dialogs::warning(nullptr, QStringLiteral("Surprise"), QStringLiteral("Nobody expected this."));
    }

    void unusedAnswer()
    {
        DialogScript dialogs;
        dialogs.answerQuestion(QMessageBox::Save);
    }

    void dialogOfAnotherKind()
    {
        DialogScript dialogs;
        dialogs.answerSaveFile(QStringLiteral("out.csv"));
        Dialogs::question(nullptr, QStringLiteral("Save?"), QString(),
                          QMessageBox::Save | QMessageBox::Cancel);
    }

    void leftOverWindow() { (new QWidget)->show(); }
};

QTEST_MAIN(TestKitProbes)
#include "testkit_probes.moc"
