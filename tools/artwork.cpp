// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the quiz application's pictures (flags, logo, CSV layout) into a folder: artwork OUTPUT_DIR; or
// both programs' icons: artwork --icons OUTPUT_DIR
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTextStream>

#include <cmath>
#include <functional>

namespace {

// Paints pictures with QPainter and writes them as PNG files, either the quiz's set or the icons
// of both programs. Each drawing function returns a finished image and touches no file; save does
// the writing and reports a failure, on which the program stops with 1. The logo and the icons
// share drawSun, which works in whatever units the painter is scaled to.
bool save(const QImage &image, const QDir &dir, const QString &name)
{
    const QString path = dir.filePath(name);
    if (image.save(path, "PNG"))
        return true;
    QTextStream(stderr) << "artwork: cannot write " << path << '\n';
    return false;
}

QImage canvas(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it is cleared before anything is drawn; what stays
    // unpainted is transparent.
    image.fill(Qt::transparent);
    return image;
}

QImage horizontalTricolour(int width, int height, const QColor &top, const QColor &middle,
                           const QColor &bottom)
{
    QImage image = canvas(width, height);
    QPainter painter(&image);
    const QColor stripes[] = {top, middle, bottom};
    for (int i = 0; i < 3; ++i) {
        // Both edges are computed from the full height, so rounding leaves no gap and no overlap:
        // a height of 140 gives edges 0, 46, 93 and 140, stripes of 46, 47 and 47 pixels.
        const int y0 = height * i / 3;
        const int y1 = height * (i + 1) / 3;
        painter.fillRect(0, y0, width, y1 - y0, stripes[i]);
    }
    return image;
}

// The Union Flag drawn on its 60 x 30 construction grid.
QImage unionFlag(int width)
{
    // The flag is twice as wide as high: a width of 200 gives 200 x 100 pixels and a scale of 3.33
    // per grid unit.
    QImage image = canvas(width, width / 2);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(width / 60.0, width / 60.0);
    painter.setClipRect(QRectF(0, 0, 60, 30));
    painter.fillRect(QRectF(0, 0, 60, 30), QColor(0x01, 0x21, 0x69));

    // From corner to corner; the white and the red saltire both run along these lines.
    const QLineF diagonals[] = {QLineF(0, 0, 60, 30), QLineF(60, 0, 0, 30)};
    painter.setPen(QPen(Qt::white, 6, Qt::SolidLine, Qt::FlatCap));
    painter.drawLines(diagonals, 2);

    // The red saltire is counterchanged: each arm keeps to one side of the white one.
    QPainterPath counterchange;
    // Each triangle has half a diagonal as its long side, so clipping to it keeps one half of the
    // red pen's width, 2 units of 4. Going round the centre the side alternates: the lower right
    // arm keeps its upper side, the lower left one its lower side.
    counterchange.addPolygon(QPolygonF({{30, 15}, {60, 15}, {60, 30}}));
    counterchange.addPolygon(QPolygonF({{30, 15}, {30, 30}, {0, 30}}));
    counterchange.addPolygon(QPolygonF({{30, 15}, {0, 15}, {0, 0}}));
    counterchange.addPolygon(QPolygonF({{30, 15}, {30, 0}, {60, 0}}));
    const QColor red(0xC8, 0x10, 0x2E);
    // The clip must be undone afterwards, or the cross would be cut to the same triangles.
    painter.save();
    painter.setClipPath(counterchange, Qt::IntersectClip);
    painter.setPen(QPen(red, 4, Qt::SolidLine, Qt::FlatCap));
    painter.drawLines(diagonals, 2);
    painter.restore();

    // Drawn last, to cover the saltires where they meet. Red 6 wide on white 10 leaves a white
    // border of 2 on either side.
    const QLineF cross[] = {QLineF(30, 0, 30, 30), QLineF(0, 15, 60, 15)};
    painter.setPen(QPen(Qt::white, 10, Qt::SolidLine, Qt::FlatCap));
    painter.drawLines(cross, 2);
    painter.setPen(QPen(red, 6, Qt::SolidLine, Qt::FlatCap));
    painter.drawLines(cross, 2);
    return image;
}

// The logo's light: a glowing disc with rays around it.
struct Sun
{
    QPointF centre;
    double radius;
    int rays;
    double raysFrom; // distance from the centre
    double raysTo;
    // Round caps add half of this to both ends of a ray: in the logo 17 to 23 becomes 15.75 to
    // 24.25, still clear of the disc's radius of 13.
    double rayWidth;
};

// Spreads the rays evenly from the centre, the first pointing right; eight rays stand 45 degrees
// apart. The painter's pen and brush are left changed, so callers set their own before drawing on.
void drawSun(QPainter &painter, const Sun &sun)
{
    // The gradient reaches past the disc, so the rim is only two thirds of the way to the darker
    // colour.
    QRadialGradient glow(sun.centre, sun.radius * 1.5);
    glow.setColorAt(0, QColor(0xff, 0xe0, 0x82));
    glow.setColorAt(1, QColor(0xff, 0xb3, 0x00));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(sun.centre, sun.radius, sun.radius);
    painter.setPen(QPen(QColor(0xff, 0xd5, 0x4f), sun.rayWidth, Qt::SolidLine, Qt::RoundCap));
    for (int ray = 0; ray < sun.rays; ++ray) {
        const double angle = ray * 2 * M_PI / sun.rays;
        const QPointF direction(std::cos(angle), std::sin(angle));
        painter.drawLine(sun.centre + sun.raysFrom * direction, sun.centre + sun.raysTo * direction);
    }
}

QImage logo()
{
    const int width = 321;
    const int height = 66;
    QImage image = canvas(width, height);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    QLinearGradient background(0, 0, width, height);
    background.setColorAt(0, QColor(0x12, 0x2b, 0x5c));
    background.setColorAt(1, QColor(0x1f, 0x7a, 0x8c));
    painter.setPen(Qt::NoPen);
    painter.setBrush(background);
    // The half-pixel inset keeps the antialiased edge inside the image.
    painter.drawRoundedRect(QRectF(0.5, 0.5, width - 1, height - 1), 12, 12);

    // A small rising light beside the name.
    drawSun(painter, {QPointF(38, 33), 13, 12, 17, 23, 2.5});

    QFont title(QStringLiteral("DejaVu Sans"));
    title.setPixelSize(34);
    title.setBold(true);
    painter.setFont(title);
    painter.setPen(Qt::white);
    painter.drawText(QRectF(70, 0, width - 80, height), Qt::AlignVCenter | Qt::AlignLeft,
                     QStringLiteral("Lumora"));
    // Measured with the trailing space, so that the second word starts one space after the first.
    // Its box begins that much later and is that much narrower, so both boxes end at 311, ten
    // pixels from the right edge.
    const int lumoraWidth = QFontMetrics(title).horizontalAdvance(QStringLiteral("Lumora "));
    painter.setPen(QColor(0xff, 0xd5, 0x4f));
    painter.drawText(QRectF(70 + lumoraWidth, 0, width - 80 - lumoraWidth, height),
                     Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Quiz"));
    return image;
}

// The programs' icons: the logo's rising light on its blue, square. The editor's carries a quill across it.
QImage programIcon(int size, bool editor)
{
    QImage image = canvas(size, size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Everything below is in units of a 64 x 64 square, whatever the size asked for: at 16 pixels
    // a ray 3.5 wide comes out 0.875 pixels wide.
    painter.scale(size / 64.0, size / 64.0);

    QLinearGradient background(0, 0, 64, 64);
    background.setColorAt(0, QColor(0x12, 0x2b, 0x5c));
    background.setColorAt(1, QColor(0x1f, 0x7a, 0x8c));
    painter.setPen(Qt::NoPen);
    painter.setBrush(background);
    painter.drawRoundedRect(QRectF(2, 2, 60, 60), 12, 12);

    // The editor's sun sits lower and further left, which leaves the upper right corner to the
    // quill.
    drawSun(painter, {editor ? QPointF(26, 38) : QPointF(32, 32), 12, 8, 16, 22, 3.5});
    if (editor) {
        QPainterPath quill;
        // The vane runs from its top at (56, 8) down one side to (30, 40), across, and back up the
        // other side. The line drawn after it adds the shaft, reaching down to (27, 50).
        quill.moveTo(56, 8);
        quill.cubicTo(44, 10, 34, 22, 30, 40);
        quill.lineTo(34, 42);
        quill.cubicTo(42, 30, 52, 20, 56, 8);
        painter.setPen(QPen(QColor(0x12, 0x2b, 0x5c), 1.5));
        painter.setBrush(Qt::white);
        painter.drawPath(quill);
        painter.setPen(QPen(Qt::white, 2.5, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(31, 41), QPointF(27, 50));
    }
    return image;
}

// Icons in the sizes desktops look for, as hicolor/SIZExSIZE/apps/PROGRAM.png.
bool saveIcons(const QDir &dir)
{
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString folder = QStringLiteral("hicolor/%1x%1/apps").arg(size);
        // QImage::save creates no folders. A failure here is not checked because the save that
        // follows then fails and reports it.
        dir.mkpath(folder);
        for (const auto &[program, editor] : {std::pair{QStringLiteral("lumoraquiz"), false},
                                              std::pair{QStringLiteral("quillstone"), true}}) {
            if (!save(programIcon(size, editor), dir,
                      folder + QLatin1Char('/') + program + QStringLiteral(".png")))
                return false;
        }
    }
    return true;
}

// A spreadsheet view of the six lines of one question in the quiz CSV layout.
QImage csvTemplate()
{
    // The sizes fit together: 29 + 6 * 95 = 599 and 23 + 6 * 20 = 143. Changing a cell size means
    // changing the image size too.
    const int width = 599;
    const int height = 143;
    const int headerHeight = 23;
    const int rowHeight = 20;
    const int rowNumberWidth = 29;
    const int columnWidth = 95;
    const QStringList languages = {QStringLiteral("DE"), QStringLiteral("EN"), QStringLiteral("EE")};

    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(10);
    font.setStretch(QFont::SemiCondensed);
    painter.setFont(font);

    const QColor headerFill(0xe8, 0xea, 0xed);
    const QColor gridLine(0xbd, 0xc1, 0xc6);
    painter.fillRect(0, 0, width, headerHeight, headerFill);
    painter.fillRect(0, 0, rowNumberWidth, height, headerFill);

    auto cellRect = [&](int row, int column) {
        return QRect(rowNumberWidth + column * columnWidth, headerHeight + row * rowHeight, columnWidth,
                     rowHeight);
    };
    // Columns 0 to 2 hold the texts and 3 to 5 the explanations, in the same order of languages.
    // Row 2, column 4 gives "Explanation 1 EN"; the first two rows have no explanations, so their
    // right half stays empty.
    auto cellText = [&](int row, int column) -> QString {
        const QString language = languages.value(column % 3);
        if (row == 0)
            return column < 3 ? QStringLiteral("Category %1").arg(language) : QString();
        if (row == 1)
            return column < 3 ? QStringLiteral("Question %1").arg(language) : QString();
        return QStringLiteral("%1 %2 %3")
            .arg(column < 3 ? QStringLiteral("Answer") : QStringLiteral("Explanation"))
            .arg(row - 1)
            .arg(language);
    };

    painter.setPen(QColor(0x3c, 0x40, 0x43));
    for (int column = 0; column < 6; ++column) {
        const QRect header(rowNumberWidth + column * columnWidth, 0, columnWidth, headerHeight);
        painter.drawText(header, Qt::AlignCenter, QString(QChar('A' + column)));
    }
    for (int row = 0; row < 6; ++row) {
        const QRect number(0, headerHeight + row * rowHeight, rowNumberWidth, rowHeight);
        painter.drawText(number, Qt::AlignCenter, QString::number(row + 1));
        for (int column = 0; column < 6; ++column)
            painter.drawText(cellRect(row, column).adjusted(4, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft,
                             cellText(row, column));
    }

    // The grid comes after the fills and texts, so that nothing covers its lines.
    painter.setPen(gridLine);
    for (int column = 0; column <= 6; ++column) {
        // The last line would fall just outside the image, at x = 599, so it is moved in to 598;
        // the bottom one likewise from 143 to 142.
        const int x = rowNumberWidth + column * columnWidth - (column == 6 ? 1 : 0);
        painter.drawLine(x, 0, x, height - 1);
    }
    for (int row = 0; row <= 6; ++row) {
        const int y = headerHeight + row * rowHeight - (row == 6 ? 1 : 0);
        painter.drawLine(0, y, width - 1, y);
    }
    painter.drawLine(0, 0, 0, height - 1);
    return image;
}

} // namespace

int main(int argc, char **argv)
{
    // Fonts and text drawing need a QGuiApplication, even with no window.
    QGuiApplication app(argc, argv);
    const bool icons = argc == 3 && QLatin1String(argv[1]) == QLatin1String("--icons");
    if (argc != 2 && !icons) {
        QTextStream(stderr) << "usage: artwork OUTPUT_DIR | artwork --icons OUTPUT_DIR\n";
        return 2;
    }
    // The folder is the last argument in both forms of the command.
    QDir dir(QString::fromLocal8Bit(argv[argc - 1]));
    dir.mkpath(QStringLiteral("."));
    if (icons)
        return saveIcons(dir) ? 0 : 1;

    // Only functions are stored here; each picture is drawn when its turn comes, just before it is
    // saved.
    const std::pair<QString, std::function<QImage()>> pictures[] = {
        {QStringLiteral("de_flag.png"),
         [] { return horizontalTricolour(200, 120, Qt::black, QColor(0xdd, 0, 0), QColor(0xff, 0xce, 0)); }},
        {QStringLiteral("en_flag.png"), [] { return unionFlag(200); }},
        {QStringLiteral("ee_flag.png"),
         [] { return horizontalTricolour(220, 140, QColor(0x00, 0x72, 0xce), Qt::black, Qt::white); }},
        {QStringLiteral("lumora_logo.png"), logo},
        {QStringLiteral("csv_template.png"), csvTemplate},
    };
    for (const auto &[name, draw] : pictures) {
        if (!save(draw(), dir, name))
            return 1;
    }
    return 0;
}
