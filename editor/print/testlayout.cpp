// SPDX-FileCopyrightText: 2027 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/print/testlayout.h"

#include "editor/print/papertexts.h"
#include "editor/print/testpaper.h"

#include <QDir>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>
#include <QSaveFile>

namespace TestLayout {

namespace {

// One paragraph: its text wraps within the width left of its indent.
struct Paragraph
{
    enum Kind
    {
        Title,
        Question,
        Plain
    };
    // The kind decides the font alone. The block builders fill these fields by position, so their
    // order matters: kind, text, indent, box, spaceAbove.
    Kind kind = Plain;
    QString text;
    int indent = 0;     // in em of the body font
    bool box = false;   // a box to tick before it
    int spaceAbove = 0; // in tenths of a line
};

// The paragraphs that stay on one page together.
using Block = QList<Paragraph>;

// Spreads blocks over pages and draws them: pages decides what goes where, then paintPage draws
// one of its lists. Both measure through bounds, so planned and drawn heights agree. The painter
// must already be active on the device and outlive this object, and the device's resolution and
// page layout must be settled, as sizes are read once in the constructor.
class PagePainter
{
public:
    PagePainter(QPainter &painter, const QPagedPaintDevice &device) : m_painter(painter)
    {
        m_body = QFont(QStringLiteral("DejaVu Sans"));
        m_body.setPointSizeF(11);
        m_question = m_body;
        m_question.setBold(true);
        m_title = m_body;
        m_title.setPointSizeF(18);
        m_title.setBold(true);
        m_painter.setFont(m_body);
        // Indents count in this approximate em, twice the body font's average character width,
        // whatever font a paragraph has.
        m_em = m_painter.fontMetrics().averageCharWidth() * 2;
        m_line = m_painter.fontMetrics().lineSpacing();
        m_width = device.width();
        // The last line of each page is its number.
        m_height = device.height() - 2 * m_line;
    }

    int blockHeight(const Block &block) const
    {
        int height = 0;
        for (const Paragraph &paragraph : block)
            height += paragraph.spaceAbove * m_line / 10 + bounds(paragraph, 0).height();
        return height;
    }

    // Which blocks go on which page: a block that does not fit below the others starts a page.
    QList<QList<int>> pages(const QList<Block> &blocks) const
    {
        // Begins with one empty page, which last() below relies on.
        QList<QList<int>> pages{{}};
        int used = 0;
        for (int index = 0; index < blocks.size(); ++index) {
            // The blank line after the block counts too. With a page of 1000 and lines of 50, two
            // blocks of 400 use 900, and a third starts a new page.
            const int height = blockHeight(blocks.at(index)) + m_line;
            // Without used > 0, a block taller than a page at the start would leave an empty page
            // before it.
            if (used > 0 && used + height > m_height) {
                pages.append(QList<int>());
                used = 0;
            }
            pages.last().append(index);
            used += height;
        }
        return pages;
    }

    // The steps down the page must match those in blockHeight and pages: space above, text height,
    // a blank line after each block. onPage holds indexes into the same blocks that pages was
    // given.
    void paintPage(const QList<Block> &blocks, const QList<int> &onPage, const QString &number)
    {
        int y = 0;
        for (int index : onPage) {
            for (const Paragraph &paragraph : blocks.at(index)) {
                y += paragraph.spaceAbove * m_line / 10;
                const QRect area = bounds(paragraph, y);
                // Set before the box is drawn, as its size comes from the painter's current font.
                m_painter.setFont(font(paragraph.kind));
                if (paragraph.box) {
                    // A box a pen can tick, drawn firmly enough to be seen on a copy.
                    m_painter.setPen(QPen(Qt::black, qMax(1, m_line / 16)));
                    const int side = m_painter.fontMetrics().ascent();
                    // The box ends half an em before the text: with indent 3, an em of 100 and a
                    // side of 90 it spans 160 to 250 and the text starts at 300. A boxed paragraph
                    // therefore needs an indent wide enough for it.
                    const int left = paragraph.indent * m_em - side - m_em / 2;
                    // Centred on the paragraph's first line, even when the text wraps.
                    const int top = y + (m_painter.fontMetrics().height() - side) / 2;
                    m_painter.drawRect(left, top, side, side);
                }
                m_painter.drawText(area, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, paragraph.text);
                y += area.height();
            }
            y += m_line;
        }
        // The last paragraph may have left a bold font set. The number takes the second of the two
        // lines kept free below m_height, the first staying blank.
        m_painter.setFont(m_body);
        m_painter.drawText(QRect(0, m_height + m_line, m_width, m_line), Qt::AlignHCenter | Qt::AlignTop,
                           number);
    }

private:
    const QFont &font(Paragraph::Kind kind) const
    {
        return kind == Paragraph::Title ? m_title : kind == Paragraph::Question ? m_question : m_body;
    }

    QRect bounds(const Paragraph &paragraph, int y) const
    {
        // Measured for the painter's device, since metrics for the screen's resolution would not
        // fit a page at 600 dots per inch.
        const QFontMetrics metrics(font(paragraph.kind), m_painter.device());
        const int left = paragraph.indent * m_em;
        const QRect room(left, y, m_width - left, m_height);
        // Only the height comes from the text; the full width is kept so that drawText wraps as
        // measured here. The flags must stay the same in both places.
        return QRect(
            left, y, room.width(),
            metrics.boundingRect(room, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, paragraph.text)
                .height());
    }

    QPainter &m_painter;
    QFont m_body;
    QFont m_question;
    QFont m_title;
    int m_em = 0;
    int m_line = 0;
    int m_width = 0;
    int m_height = 0;
};

QString titleOf(const TestPaper &paper, const PaperTexts &texts)
{
    // A title of spaces alone counts as none.
    return paper.choice.title.trimmed().isEmpty() ? texts.test : paper.choice.title.trimmed();
}

// A question and its answers form one block, so a page break does not part them. Questions are
// numbered by their place in the paper, as in keyBlocks, which keeps test and key in step.
QList<Block> testBlocks(const TestPaper &paper, const PaperTexts &texts)
{
    const QString blank = QStringLiteral("______________________");
    const QString date = paper.choice.dateLine.trimmed().isEmpty() ? blank : paper.choice.dateLine.trimmed();
    // %2 stands twice, giving the name a line twice as long as the blank for the date.
    QList<Block> blocks{
        {{Paragraph::Title, titleOf(paper, texts)},
         {Paragraph::Plain, QStringLiteral("%1 %2%2    %3 %4").arg(texts.name, blank, texts.date, date), 0,
          false, 8}}};
    for (int number = 0; number < paper.questions.size(); ++number) {
        const PaperQuestion &question = paper.questions.at(number);
        // The number is filled in first, so a "%1" within the question's text is not taken for its
        // place.
        Block block{{Paragraph::Question, QStringLiteral("%1. %2").arg(number + 1).arg(question.text)}};
        for (int answer = 0; answer < question.answers.size(); ++answer)
            block.append(
                {Paragraph::Plain,
                 QStringLiteral("%1) %2").arg(TestPaper::letter(answer), question.answers.at(answer).text), 3,
                 true, 3});
        blocks.append(block);
    }
    return blocks;
}

QList<Block> keyBlocks(const TestPaper &paper, const PaperTexts &texts)
{
    QList<Block> blocks{{{Paragraph::Title, QStringLiteral("%1: %2").arg(titleOf(paper, texts), texts.key)}}};
    for (int number = 0; number < paper.questions.size(); ++number) {
        const PaperQuestion &question = paper.questions.at(number);
        QStringList letters;
        // Gathered apart, because the heading above the explanations needs all the right letters
        // first, as in "2. A, C".
        Block explained;
        for (int answer = 0; answer < question.answers.size(); ++answer) {
            const PaperAnswer &given = question.answers.at(answer);
            // Skipped answers still count in answer, so the letters match those printed on the
            // test.
            if (!given.right)
                continue;
            letters.append(TestPaper::letter(answer));
            if (!given.explanation.trimmed().isEmpty())
                explained.append({Paragraph::Plain,
                                  QStringLiteral("%1) %2").arg(TestPaper::letter(answer), given.explanation),
                                  2, false, 2});
        }
        blocks.append(
            Block{{Paragraph::Question,
                   QStringLiteral("%1. %2").arg(number + 1).arg(letters.join(QStringLiteral(", ")))}} +
            explained);
    }
    return blocks;
}

} // namespace

QPageLayout pageLayout()
{
    // Margins in the order left, top, right, bottom.
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 18, 20, 14),
                       QPageLayout::Millimeter);
}

bool paint(const TestPaper &paper, QPagedPaintDevice &device, const QList<Part> &parts, int *pages)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const PaperTexts texts = PaperTexts::of(paper.countryCode);
    // Made only after begin has succeeded, as it takes its measures from the active painter.
    PagePainter pagePainter(painter, device);
    int painted = 0;
    for (const Part part : parts) {
        const QList<Block> blocks = part == Part::Test ? testBlocks(paper, texts) : keyBlocks(paper, texts);
        const QList<QList<int>> partPages = pagePainter.pages(blocks);
        for (int page = 0; page < partPages.size(); ++page) {
            // begin already opened the first page. painted runs on across the parts, so a second
            // part starts on a fresh page.
            if (painted++ > 0)
                device.newPage();
            // Page numbers and totals start anew with each part.
            pagePainter.paintPage(blocks, partPages.at(page), texts.page.arg(page + 1).arg(partPages.size()));
        }
    }
    if (pages)
        *pages = painted;
    return painter.end();
}

QString writePdf(const TestPaper &paper, Part part, const QString &fileName, int *pages)
{
    // The target is replaced only by commit; returning earlier leaves a file already there as it
    // was.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("%1 cannot be written: %2")
            .arg(QDir::toNativeSeparators(fileName), file.errorString());
    bool painted = false;
    {
        // The writer lives in its own scope so that it is gone before commit closes the file it
        // writes to.
        QPdfWriter writer(&file);
        writer.setPageLayout(pageLayout());
        // Layout and resolution must be set before paint, which measures the text by them.
        writer.setResolution(600);
        writer.setTitle(titleOf(paper, PaperTexts::of(paper.countryCode)));
        writer.setCreator(QStringLiteral("quillstone"));
        painted = paint(paper, writer, {part}, pages);
    }
    if (!painted)
        return QStringLiteral("%1 cannot be written: the pages could not be drawn.")
            .arg(QDir::toNativeSeparators(fileName));
    if (!file.commit())
        return QStringLiteral("%1 cannot be written: %2")
            .arg(QDir::toNativeSeparators(fileName), file.errorString());
    return QString();
}

} // namespace TestLayout
