// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/core/quizresources.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

namespace {

// Both parts are needed for a lookup: the same source text can have different translations in
// different contexts.
struct Message
{
    QString context;
    QString source;
};

// Every (context, source text) pair that lupdate found in the quiz application's sources.
QList<Message> extractedMessages()
{
    QFile file(QStringLiteral(EXTRACTED_TEXTS));
    // An unreadable file gives an empty list, which the test rejects before it looks at any
    // catalogue.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Message> messages;
    // Carried from one element to the next: a context names itself before its messages, so the
    // last name read belongs to the sources that follow.
    QString context;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            messages.append({context, xml.readElementText()});
    }
    return messages;
}

// Texts whose catalogue entry is deliberately left empty: the main window's form title, the
// placeholders that every screen replaces before it is shown, and the one caption Estonian keeps in English.
bool leftUntranslated(const Message &message, const QString &catalogue)
{
    // Matches on context and source together, so the same word in another screen still needs its
    // translation.
    auto is = [&message](const char *context, const char *source) {
        return message.context == QLatin1String(context) && message.source == QLatin1String(source);
    };
    // The first two exceptions hold for every catalogue, the third just for the Estonian one.
    return message.source == QLatin1String("TextLabel") || is("Controller", "Controller") ||
           (catalogue.endsWith(QLatin1String("_ee.qm")) && is("AddQuestion", "Categories:"));
}

} // namespace

// Runs one check per catalogue over the texts extracted from the sources, so a text added to a
// screen fails here until the catalogues have it.
class TestQuizTranslations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initQuizResources(); }

    void everySourceTextIsTranslated_data()
    {
        QTest::addColumn<QString>("catalogue");
        QTest::newRow("German") << QStringLiteral(":/Languages/text_de.qm");
        QTest::newRow("Estonian") << QStringLiteral(":/Languages/text_ee.qm");
        QTest::newRow("English") << QStringLiteral(":/Languages/text_en.qm");
    }

    void everySourceTextIsTranslated()
    {
        QFETCH(QString, catalogue);
        QTranslator translator;
        QVERIFY(translator.load(catalogue));
        const QList<Message> messages = extractedMessages();
        // With no messages the loop below would find nothing missing and the test would pass
        // without checking anything.
        QVERIFY(!messages.isEmpty());
        QStringList missing;
        QStringList misshapen; // texts that are joined to others need their end space and placeholders
        const QRegularExpression placeholder(QStringLiteral("%[1-9]"));
        for (const Message &message : messages) {
            // The translator gives an empty string for a text it does not have, so absent and
            // empty entries are treated alike.
            const QString translation = translator.translate(message.context.toUtf8().constData(),
                                                             message.source.toUtf8().constData());
            const QString where = message.context + QStringLiteral(": ") + message.source;
            if (translation.isEmpty()) {
                if (!leftUntranslated(message, catalogue))
                    missing.append(where);
                // There is no shape to compare, whether the gap is allowed or already noted.
                continue;
            }
            QStringList sourceMarks, translationMarks;
            for (auto found = placeholder.globalMatch(message.source); found.hasNext();)
                sourceMarks.append(found.next().captured());
            for (auto found = placeholder.globalMatch(translation); found.hasNext();)
                translationMarks.append(found.next().captured());
            // A translation may put its placeholders in another order: "%1 of %2" and "%2: %1"
            // both sort to %1, %2. A dropped or doubled one still makes the lists differ.
            sourceMarks.sort();
            translationMarks.sort();
            if (message.source.endsWith(QLatin1Char(' ')) != translation.endsWith(QLatin1Char(' ')) ||
                sourceMarks != translationMarks)
                misshapen.append(where + QStringLiteral(" -> ") + translation);
        }
        // Checked after the loop, so that one run names every gap in the catalogue instead of just
        // the first.
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
        QVERIFY2(misshapen.isEmpty(), qPrintable(misshapen.join(QLatin1Char('\n'))));
    }
};

QTEST_GUILESS_MAIN(TestQuizTranslations)
#include "tst_quiztranslations.moc"
