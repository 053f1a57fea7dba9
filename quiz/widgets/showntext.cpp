// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/widgets/showntext.h"

#include "common/widgets/dialogs.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QStringList>
#include <QVBoxLayout>

namespace ShownText {

namespace {

// Lines of at most this many characters, broken at a blank where there is one: the text view lays out
// only the lines in sight, but a single line of megabytes whole.
constexpr int lineLength = 200;

QString inLines(const QString &text)
{
    QString lines;
    lines.reserve(text.size() + text.size() / lineLength);
    int start = 0;
    while (text.size() - start > lineLength) {
        int end = text.lastIndexOf(QLatin1Char(' '), start + lineLength);
        if (end <= start)
            end = start + lineLength;
        lines += QStringView(text).mid(start, end - start);
        lines += QLatin1Char('\n');
        start = end < text.size() && text.at(end) == QLatin1Char(' ') ? end + 1 : end;
    }
    lines += QStringView(text).mid(start);
    return lines;
}

} // namespace

QString cut(const QString &text)
{
    return isCut(text) ? text.left(longest) + QChar(0x2026) : text;
}

bool isCut(const QString &text)
{
    return text.size() > longest;
}

void showWhole(QWidget *parent, const QStringList &texts)
{
    QDialog window(parent);
    window.setWindowTitle(QCoreApplication::translate("ShownText", "Whole text"));
    auto *layout = new QVBoxLayout(&window);
    auto *view = new QPlainTextEdit(&window);
    view->setObjectName(QStringLiteral("wholeText"));
    view->setReadOnly(true);
    view->setAccessibleName(window.windowTitle());
    QStringList shown;
    for (const QString &text : texts)
        shown.append(inLines(text));
    view->setPlainText(shown.join(QStringLiteral("\n\n")));
    layout->addWidget(view);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, &window);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &window, &QDialog::reject);
    layout->addWidget(buttons);
    window.resize(parent ? parent->window()->size() * 0.8 : QSize(700, 500));
    Dialogs::exec(&window);
}

} // namespace ShownText
