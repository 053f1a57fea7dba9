// SPDX-FileCopyrightText: 2027 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPageLayout>
#include <QString>

class QPagedPaintDevice;
struct TestPaper;

// A test on paper laid out on pages: the title, lines for the name and the date, the questions numbered
// and their answers lettered, each with a box to tick; or its answer key, the right letters of each
// question with the explanations of the right answers. Long texts wrap, a question never runs from one
// page onto the next, and every page says "Page 2 of 5" in the test's language.
namespace TestLayout {

enum class Part
{
    Test,
    Key
};

// A4 upright with the margins a test is printed with, on paper as in a PDF.
QPageLayout pageLayout();

// Paints the parts on the device one after the other, each starting on a page of its own and numbering
// its own pages; pages is the count of all. false when the device cannot be painted on.
bool paint(const TestPaper &paper, QPagedPaintDevice &device, const QList<Part> &parts, int *pages = nullptr);

// Writes a part as a PDF file on A4, whole or not at all (an existing file stays as it was); returns why
// it could not, or an empty text.
QString writePdf(const TestPaper &paper, Part part, const QString &fileName, int *pages = nullptr);

} // namespace TestLayout
