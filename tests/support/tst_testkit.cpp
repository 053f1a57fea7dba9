// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QProcess>
#include <QTest>

// The test kit's rules hold: each probe breaks one and must fail with the reason.
class TestTestKit : public QObject
{
    Q_OBJECT

private slots:
    // Each row names a probe function and a piece of the output it must give. The first column
    // doubles as the command-line argument, so it has to match the slot's name exactly.
    void probesFail_data()
    {
        QTest::addColumn<QString>("probe");
        QTest::addColumn<QString>("reason");
        QTest::newRow("unscripted dialog") << "unscriptedDialog"
                                           << "unscripted warning \"Surprise\" Nobody expected this.";
        QTest::newRow("unused answer") << "unusedAnswer"
                                       << "1 scripted dialog answer(s) left unused";
        QTest::newRow("dialog of another kind") << "dialogOfAnotherKind"
                                                << "the script expected another kind than question \"Save?\"";
        QTest::newRow("left-over window") << "leftOverWindow"
                                          << "windows left behind: QWidget";
    }

    // Runs one probe in a process of its own, so its intended failure does not count as one here.
    void probesFail()
    {
        QFETCH(QString, probe);
        QFETCH(QString, reason);
        QProcess probes;
        probes.setProcessChannelMode(QProcess::MergedChannels);
        probes.start(QStringLiteral(TESTKIT_PROBES), {probe});
        // False both when the program never started and when it is still running after 30 seconds.
        QVERIFY(probes.waitForFinished(30000));
        const QString output = QString::fromLocal8Bit(probes.readAll());
        QVERIFY2(probes.exitCode() != 0, qPrintable(output));
        // A non-zero exit code alone could also come from a crash or an unknown function name;
        // this line shows that the probe itself failed.
        QVERIFY2(output.contains(QStringLiteral("FAIL!  : TestKitProbes::%1()").arg(probe)),
                 qPrintable(output));
        QVERIFY2(output.contains(reason), qPrintable(output));
    }
};

QTEST_GUILESS_MAIN(TestTestKit)
#include "tst_testkit.moc"
