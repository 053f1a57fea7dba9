// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's find and check on the sample bank (10,000 questions; "--large" 100,000; "--huge"
// 1,000,000), loaded as the window holds it:
// - find: every keystroke of typing a word of an Estonian question (each search looking only in the
//   texts the one before found), against a floor that scans all the same case-folded texts with memmem
//   at every keystroke, one hit per text; both sides' counts are compared. The worst
//   keystroke over every round is what the user waits for; building the search's index happens once,
//   at the first keystroke after the bank was read, and is given on its own;
// - a keystroke after an edit: the index takes in the edited element's texts, then searches, against
//   the same floor on the edited texts;
// - check: a pass over the whole bank, with translation coverage.
#include "bench/support/figures.h"
#include "bench/support/samplebank.h"
#include "bench/support/textlists.h"
#include "editor/model/bankcheck.h"
#include "editor/model/banksearch.h"
#include "editor/model/modell.h"
#include "editor/model/translationcoverage.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstring>
#include <string>

namespace {

template <class Action> double timed(Action action)
{
    QElapsedTimer timer;
    timer.start();
    action();
    return timer.nsecsElapsed() / 1e6;
}

// Every text of the bank folded, each ended by a zero byte: what the floor scans.
std::string foldedTexts(const UserDataBase &bank)
{
    std::string all;
    forEachTextList(bank, [&all](const LanguageTexts &texts) {
        for (int i = 0; i < texts.size(); ++i) {
            all += texts.text(i).toCaseFolded().toStdString();
            all += '\0';
        }
    });
    return all;
}

// Texts holding the piece: memmem over the block, going on after each hit's text.
int floorCount(const std::string &all, const std::string &piece)
{
    int count = 0;
    const char *at = all.data();
    const char *const end = all.data() + all.size();
    while (const void *found = memmem(at, size_t(end - at), piece.data(), piece.size())) {
        ++count;
        at = static_cast<const char *>(found);
        at += std::strlen(at) + 1;
    }
    return count;
}

// The path of the n-th question of the bank, counted over every category.
ElementPath questionAt(const UserDataBase &bank, int n)
{
    for (int c = 0; c < bank.categories.size(); ++c) {
        if (n < bank.categories.at(c).questions.size())
            return {c, n, -1};
        n -= bank.categories.at(c).questions.size();
    }
    return {};
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const SampleBank::Size size = SampleBank::sizeFrom(app.arguments());
    const int rounds = 3;
    QTemporaryDir dir;
    QTextStream out(stdout);
    const QString file = dir.filePath(QStringLiteral("bank.sqlite"));
    Modell model;
    model.openDatabase(file);
    model.closeDatabase();
    QString failure;
    if (!SampleBank::insertBank(file, size, failure)) {
        out << failure << '\n';
        return 1;
    }
    model.openDatabase(file);
    UserDataBase &bank = *model.getUserDataBase();
    out << "Find and check, " << size.describe() << '\n';

    // A word from the middle of an Estonian question, typed a letter at a time.
    const QString question =
        QString::fromUtf8(SampleBank::text(SampleBank::Text::Question, size.questions() / 2, 3));
    QString word = question.split(QLatin1Char(' ')).value(1);
    if (word.size() < 3)
        word = question.left(8);
    std::string all = foldedTexts(bank);
    // The edit: a question far from the word's own takes it into its Estonian text.
    const ElementPath edited = questionAt(bank, size.questions() / 4);

    Figure build, keystroke, floorKeystroke, afterEdit, floorAfterEdit, check;
    bool same = true;
    int lastCount = 0;
    for (int round = 0; round < rounds; ++round) {
        std::unique_ptr<BankSearch> search;
        build.add(timed([&] { search = std::make_unique<BankSearch>(bank); }));
        // As the find panel types on: each search looks only in the texts of the one before.
        BankSearch::Result earlier;
        for (int typed = 1; typed <= word.size(); ++typed) {
            const QString piece = word.left(typed);
            int found = 0;
            int floorFound = 0;
            keystroke.add(timed([&] {
                earlier = search->find(piece, 500, &earlier);
                found = earlier.total;
            }));
            floorKeystroke.add(
                timed([&] { floorFound = floorCount(all, piece.toCaseFolded().toStdString()); }));
            same = same && found == floorFound;
            lastCount = found;
        }
        LanguageTexts &texts = bank.categories[edited.category].questions[edited.question].texts;
        texts.setText(2, texts.text(2) + QLatin1Char(' ') + word);
        all = foldedTexts(bank);
        int found = 0;
        int floorFound = 0;
        afterEdit.add(timed([&] {
            search->replaceTexts(bank, edited);
            found = search->find(word, 500).total;
        }));
        floorAfterEdit.add(timed([&] { floorFound = floorCount(all, word.toCaseFolded().toStdString()); }));
        same = same && found == floorFound;
        check.add(timed([&] {
            BankCheck::check(bank);
            translationCoverage(bank);
        }));
    }
    out << QStringLiteral("  typed \"%1\": %2 texts hold it; counts %3 the floor's\n")
               .arg(word)
               .arg(lastCount)
               .arg(same ? QStringLiteral("equal") : QStringLiteral("DIFFER from"));
    out << ratioLine(QStringLiteral("worst keystroke"), keystroke.worst, floorKeystroke.worst);
    out << ratioLine(QStringLiteral("keystroke after an edit"), afterEdit.worst, floorAfterEdit.worst);
    out << QStringLiteral("  search index built at the first keystroke after a read: %1 ms\n")
               .arg(build.best, 0, 'f', 1);
    out << QStringLiteral("  check with translation coverage: %1 ms (worst %2 ms)\n")
               .arg(check.best, 0, 'f', 1)
               .arg(check.worst, 0, 'f', 1);
    return same ? 0 : 1;
}
