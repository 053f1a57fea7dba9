#include "editor/model/category.h"
#include "editor/model/userdatabase.h"

#include <QTest>

Q_DECLARE_METATYPE(LanguageText)

namespace {

QList<languageType> threeLanguages()
{
    return {languageType(1, QStringLiteral("DE")), languageType(2, QStringLiteral("EN")),
            languageType(3, QStringLiteral("EE"))};
}

Question questionWithAnswers(int answers)
{
    Question question(5);
    for (int i = 0; i < answers; ++i)
        question.addAnswer(Answer(100 + i, &question));
    return question;
}

} // namespace

class TestEditorBank : public QObject
{
    Q_OBJECT

private slots:
    void idsReachCopiesAndChildren()
    {
        Category category(7);
        const Question original = questionWithAnswers(4);
        category.addQuestion(original);
        const Question &copy = category.questions.first();
        QCOMPARE(copy.categoryId, 7);
        QCOMPARE(copy.owner, &category);
        for (const Answer &answer : copy.answers)
            QCOMPARE(answer.categoryId, 7);
        QCOMPARE(original.categoryId, 0); // the question passed in stays as it was
        QCOMPARE(original.answers.first().categoryId, 0);

        category.questions.first().setId(12);
        for (const Answer &answer : category.questions.first().answers)
            QCOMPARE(answer.questionId, 12);

        category.setId(9);
        QCOMPARE(category.questions.first().categoryId, 9);
        QCOMPARE(category.questions.first().answers.last().categoryId, 9);
    }

    void answersTakeTheIdsOfTheirQuestion()
    {
        Question question = questionWithAnswers(2);
        question.id = 31;
        question.categoryId = 4;
        question.syncAnswerIds();
        QCOMPARE(question.answers.at(1).questionId, 31);
        QCOMPARE(question.answers.at(1).categoryId, 4);
        question.setCategoryId(6);
        QCOMPARE(question.answers.at(0).categoryId, 6);
    }

    void alignTexts_data()
    {
        QTest::addColumn<QList<LanguageText>>("entries");
        QTest::addColumn<QList<languageType>>("languages");
        QTest::addColumn<QStringList>("expected");
        const QList<languageType> three = threeLanguages();
        QList<languageType> withNew = three;
        withNew.append(languageType(-1, QStringLiteral("FI")));
        withNew.last().state = New;
        QList<languageType> doubled = three;
        doubled.append(languageType(2, QStringLiteral("EN")));

        QTest::newRow("no texts") << QList<LanguageText>{} << three
                                  << QStringList{"1/0/ SAMPLE TEXT ", "2/0/ SAMPLE TEXT ",
                                                 "3/0/ SAMPLE TEXT "};
        QTest::newRow("reordered, duplicate and foreign entries")
            << QList<LanguageText>{{3, "Kass", Unchanged},
                                   {1, "Katze", Unchanged},
                                   {1, "Mieze", Unchanged},
                                   {9, "Kissa", Unchanged}}
            << three << QStringList{"1/3/Katze", "2/0/ SAMPLE TEXT ", "3/3/Kass"};
        QTest::newRow("language added since the last save")
            << QList<LanguageText>{{-1, "Kissa", New}, {2, "Cat", Unchanged}} << withNew
            << QStringList{"1/0/ SAMPLE TEXT ", "2/3/Cat", "3/0/ SAMPLE TEXT "};
        QTest::newRow("language listed twice")
            << QList<LanguageText>{{2, "Cat", Unchanged}} << doubled
            << QStringList{"1/0/ SAMPLE TEXT ", "2/3/Cat", "3/0/ SAMPLE TEXT ", "2/3/Cat"};
    }

    void alignTexts()
    {
        QFETCH(QList<LanguageText>, entries);
        QFETCH(QList<languageType>, languages);
        QFETCH(QStringList, expected);
        LanguageTexts texts;
        for (const LanguageText &entry : entries)
            texts.append(entry);
        QStringList aligned;
        for (const LanguageText &text : ::alignTexts(texts, languages))
            aligned << QStringLiteral("%1/%2/%3").arg(text.langId).arg(text.state).arg(text.text);
        QCOMPARE(aligned, expected);
    }

    // Texts are packed into one block: a change in one entry must leave the others as they were.
    void packedTextsKeepTheirNeighbours()
    {
        LanguageTexts texts = {{1, "Größe", Unchanged}, {2, "", New}, {3, "õun ja šokk 😀", Changed}};
        texts.setText(1, QStringLiteral("Size, much longer than before"));
        texts.setText(0, QString());
        texts.setText(2, QStringLiteral("õ"));
        texts.setLangId(1, 7);
        texts.setState(0, Deleted);
        QStringList entries;
        for (const LanguageText &text : texts)
            entries << QStringLiteral("%1/%2/%3").arg(text.langId).arg(text.state).arg(text.text);
        QCOMPARE(entries, QStringList({"1/2/", "7/0/Size, much longer than before", "3/1/õ"}));
        QCOMPARE(texts.indexOf(3), 2);
        QCOMPARE(texts.indexOf(2), -1);
        texts.append(LanguageText(4, QStringLiteral("Tänav"), New));
        QCOMPARE(texts.last().text, QStringLiteral("Tänav"));
        QCOMPARE(texts.text(2), QStringLiteral("õ"));
        QVERIFY(texts != LanguageTexts());
    }

    void textForLanguageFallsBack()
    {
        const LanguageTexts texts = {{1, "Katze", Unchanged}, {2, "Cat", Unchanged}, {2, "Kitty", Unchanged}};
        QCOMPARE(textForLanguage(texts, 2), QStringLiteral("Cat"));
        QCOMPARE(textForLanguage(texts, 3), QStringLiteral("Sample Text"));
        QCOMPARE(textForLanguage({}, 1), QStringLiteral("Sample Text"));
    }

    void markingForImport()
    {
        Category category(1);
        category.texts = {{1, "Tiere", Unchanged}, {2, "Animals", Unchanged}};
        Question question(2);
        question.texts = {{1, "Was?", Unchanged}};
        Answer answer(3, &question);
        answer.texts = {{1, "Hund", Unchanged}};
        answer.explanations = {{1, "Weil", Unchanged}, {2, "Because", Unchanged}};
        question.addAnswer(answer);
        category.addQuestion(question);
        QList<Category> categories = {category};

        QList<Category> imported = categories;
        markImported(imported, 4);
        const Answer &importedAnswer = imported.first().questions.first().answers.first();
        QCOMPARE(imported.first().state, int(New));
        QCOMPARE(importedAnswer.state, int(New));
        QCOMPARE(imported.first().texts.first().langId, 4);
        QCOMPARE(imported.first().texts.first().state, int(New));
        QCOMPARE(imported.first().texts.last().langId, 2); // only the first entry moves
        QCOMPARE(importedAnswer.explanations.first().langId, 4);
        QCOMPARE(importedAnswer.explanations.last().state, int(Unchanged));

        markAllNew(categories);
        QCOMPARE(categories.first().texts.last().state, int(New));
        QCOMPARE(categories.first().questions.first().answers.first().explanations.last().state, int(New));
    }
};

QTEST_GUILESS_MAIN(TestEditorBank)
#include "tst_editorbank.moc"
