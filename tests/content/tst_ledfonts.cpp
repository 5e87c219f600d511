/*
 * Checks the LED font settings: the table that maps each size caption to a point size and a cell
 * of LEDs, the list of faces offered, how the two Chinese face names resolve to installed
 * families, and how GlyphCells draws characters into LED cells. The pixel helpers read
 * Format_RGB32 scan lines directly and treat any pixel with a nonzero colour as a lit LED. The
 * drawing tests render a short line into an image one cell high, then measure it: 2 by 2 blocks of
 * lit LEDs for strokes that run together, the lowest lit row for baselines, and lit runs across a
 * row for the shape of a zero.
 */
#include "content/glyphcells.h"
#include "content/ledfontsizes.h"
#include "content/textfaces.h"
#include "model/gbk.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QPainter>
#include <QTest>

using namespace lumetra;

namespace {

const QString song = QStringLiteral("宋体");
const QString hei = QStringLiteral("黑体");

bool lit(const QImage &image, int x, int y)
{
    // The mask drops the alpha byte, so a black pixel that is fully opaque still counts as unlit;
    // this reading is valid only for 32-bit images like the ones built here.
    return (reinterpret_cast<const QRgb *>(image.constScanLine(y))[x] & 0xFFFFFF) != 0;
}

// Four lit LEDs in a square: where strokes run together into a blob.
int solidBlocks(const QImage &image)
{
    // Blocks overlap, so a 3 by 3 lit square counts four, and a row of lit LEDs two high and five
    // long counts four.
    int blocks = 0;
    for (int y = 0; y + 1 < image.height(); ++y)
        for (int x = 0; x + 1 < image.width(); ++x)
            blocks += lit(image, x, y) && lit(image, x + 1, y) && lit(image, x, y + 1) && lit(image, x + 1, y + 1);
    return blocks;
}

// Last row with ink in the columns [x0, x1); -1 for none.
int bottomRow(const QImage &image, int x0, int x1)
{
    for (int y = image.height() - 1; y >= 0; --y)
        for (int x = x0; x < x1; ++x)
            if (lit(image, x, y))
                return y;
    return -1;
}

QImage cellsLine(GlyphCells &cells, const QString &text, int width)
{
    // The image is exactly one cell high and filled with opaque black, so every lit pixel comes
    // from the drawn text.
    QImage image(width, cells.cell(), QImage::Format_RGB32);
    image.fill(0xFF000000u);
    // The text is drawn as GBK bytes, the encoding GlyphCells takes, in red from the top left
    // corner.
    cells.drawUpright(image, toGbk(text), 0, 0, qRgb(255, 0, 0));
    return image;
}

} // namespace

class TestLedFonts : public QObject
{
    Q_OBJECT

private slots:
    void lookup_data();
    void lookup();
    void offeredList();
    void textAt_data();
    void textAt();
    void faceList();
    void chineseFacesResolve_data();
    void chineseFacesResolve();
    void ledPixels();
    void denseHeiTiStaysOpen_data();
    void denseHeiTiStaysOpen();
    void descendersOnOneBaseline_data();
    void descendersOnOneBaseline();
    void plainZero_data();
    void plainZero();
};

void TestLedFonts::lookup_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<int>("cell");
    QTest::addColumn<bool>("recognised");
    // Each row holds a cell size in LEDs and the point size expected for it; the caption is built
    // from the cell size, so the test name and text agree.
    const int table[12][2] = {{12, 9},  {16, 12}, {24, 18}, {32, 24}, {40, 30}, {48, 36},
                              {56, 42}, {64, 48}, {72, 54}, {80, 60}, {96, 72}, {128, 84}};
    for (const auto &row : table)
        QTest::addRow("cell %d", row[0]) << QStringLiteral("单字%1个LED灯大小").arg(row[0]) << row[1] << row[0] << true;
    // A size missing from the table, an empty text or a caption with a trailing blank all fall
    // back to the 12 LED cell at point size 12 and are marked unrecognised.
    QTest::newRow("unknown size") << "单字20个LED灯大小" << 12 << 12 << false;
    QTest::newRow("empty") << "" << 12 << 12 << false;
    QTest::newRow("trailing blank") << "单字16个LED灯大小 " << 12 << 12 << false;
}

void TestLedFonts::lookup()
{
    QFETCH(QString, text);
    QFETCH(int, pointSize);
    QFETCH(int, cell);
    QFETCH(bool, recognised);
    const LedFontSize size = LedFontSizes::lookup(text);
    QCOMPARE(size.pointSize, pointSize);
    QCOMPARE(size.cell, cell);
    QCOMPARE(size.recognised, recognised);
}

void TestLedFonts::offeredList()
{
    const QStringList expected{"单字12个LED灯大小", "单字16个LED灯大小", "单字24个LED灯大小", "单字32个LED灯大小",
                               "单字40个LED灯大小", "单字48个LED灯大小", "单字64个LED灯大小", "单字72个LED灯大小",
                               "单字80个LED灯大小", "单字96个LED灯大小", "单字128个LED灯大小"};
    // The offered list leaves out 56, which lookup still recognises, so a project holding that
    // caption reads back but cannot be picked again.
    QCOMPARE(LedFontSizes::offered(), expected);
    QCOMPARE(LedFontSizes::initialText(), QStringLiteral("单字12个LED灯大小"));
    QCOMPARE(LedFontSizes::pixelSize(9), 12);
    // Point size 84 is drawn at 112 pixels, the same four to three ratio as 9 to 12.
    QCOMPARE(LedFontSizes::pixelSize(84), 112);
}

void TestLedFonts::textAt_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::newRow("first") << 0 << "单字12个LED灯大小";
    QTest::newRow("default index") << 1 << "单字16个LED灯大小";
    QTest::newRow("after the gap of 56") << 6 << "单字64个LED灯大小";
    QTest::newRow("last") << 10 << "单字128个LED灯大小";
    // An index past the list and -1, the index of a typed text that matches no item, both give the
    // empty text.
    QTest::newRow("past the list") << 11 << "";
    QTest::newRow("typed text, no item") << -1 << "";
}

void TestLedFonts::textAt()
{
    QFETCH(int, index);
    QFETCH(QString, text);
    QCOMPARE(LedFontSizes::textAt(index), text);
}

void TestLedFonts::faceList()
{
    const QStringList faces = TextFaces::faceNames();
    QVERIFY(faces.size() >= 2);
    QCOMPARE(faces.at(0), QStringLiteral("宋体"));
    QCOMPARE(faces.at(1), QStringLiteral("黑体"));
    // After the two Chinese names come the system's font families, in the order QFontDatabase
    // reports them.
    QCOMPARE(faces.mid(2), QFontDatabase::families());
    QCOMPARE(TextFaces::faceAt(1), QStringLiteral("黑体"));
    // Out-of-range indexes on either side fall back to the first face.
    QCOMPARE(TextFaces::faceAt(int(faces.size())), QStringLiteral("宋体"));
    QCOMPARE(TextFaces::faceAt(-1), QStringLiteral("宋体"));
}

void TestLedFonts::chineseFacesResolve_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("halfFamily");
    const QString uming = QStringLiteral("AR PL UMing CN");
    const QString sharp = QStringLiteral("WenQuanYi Zen Hei Sharp");
    QTest::newRow("宋体 12") << song << 9 << uming << uming;
    QTest::newRow("宋体 32") << song << 24 << uming << uming;
    QTest::newRow("黑体 12") << hei << 9 << sharp << uming;
    QTest::newRow("黑体 16") << hei << 12 << sharp << uming;
    // From a point size of 18 the half-width family for 黑体 changes from UMing to Zen Hei Mono,
    // while the full-width family stays Zen Hei Sharp.
    QTest::newRow("黑体 24") << hei << 18 << sharp << "WenQuanYi Zen Hei Mono";
}

// The one set-up maps each Chinese name to the family its cells' two-byte
// characters draw with, so documents, the input box and the zones of the
// editor and of every tool agree.
void TestLedFonts::chineseFacesResolve()
{
    QFETCH(QString, face);
    QFETCH(int, pointSize);
    QFETCH(QString, family);
    QFETCH(QString, halfFamily);
    QCOMPARE(QFontInfo(TextFaces::ledFont(face, pointSize)).family(), family);
    QCOMPARE(QFontInfo(TextFaces::ledHalfFont(face, pointSize)).family(), halfFamily);
    // After the substitutions are installed, a plain QFont made with the Chinese name must land on
    // the same family that ledFont chooses; Qt keeps substitute names in lower case.
    TextFaces::installSubstitutions();
    QCOMPARE(QFont::substitutes(face), QStringList{family.toLower()});
    QCOMPARE(QFontInfo(QFont(face)).family(), family);
}

void TestLedFonts::ledPixels()
{
    const QFont font = TextFaces::ledFont(QStringLiteral("宋体"), 84);
    QCOMPARE(font.pixelSize(), 112);
    // Antialiasing is turned off so each pixel is either lit or dark, as an LED is.
    QVERIFY(font.styleStrategy() & QFont::NoAntialias);
}

void TestLedFonts::denseHeiTiStaysOpen_data()
{
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<int>("cell");
    QTest::addColumn<int>("most");
    // Zen Hei Mono's outlines, unsmoothed, ran these strokes into about 100
    // blocks at either size; Zen Hei Sharp's strikes leave 5 and 3.
    QTest::newRow("12") << 9 << 12 << 12;
    QTest::newRow("16") << 12 << 16 << 12;
}

// Dense characters keep their strokes apart at 12 and 16 LEDs.
void TestLedFonts::denseHeiTiStaysOpen()
{
    QFETCH(int, pointSize);
    QFETCH(int, cell);
    QFETCH(int, most);
    GlyphCells cells(hei, pointSize, cell);
    const QImage line = cellsLine(cells, QStringLiteral("赢薯罐警鑫营间"), 7 * cell);
    // The lowest row must have ink, which guards against a blank line passing the block count with
    // zero.
    QVERIFY(bottomRow(line, 0, line.width()) > 0);
    QVERIFY2(solidBlocks(line) <= most, qPrintable(QString::number(solidBlocks(line))));
}

void TestLedFonts::descendersOnOneBaseline_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<int>("cell");
    for (const QString &face : {song, hei})
        for (const auto &[points, cell] : {std::pair{9, 12}, {12, 16}, {18, 24}, {24, 32}, {36, 48}})
            QTest::addRow("%s %d", qPrintable(face), cell) << face << points << cell;
}

// g, p and y hang below H's baseline row by as much as the face draws them,
// in their cells, beside a Chinese character: no glyph is lifted on its own.
void TestLedFonts::descendersOnOneBaseline()
{
    QFETCH(QString, face);
    QFETCH(int, pointSize);
    QFETCH(int, cell);
    GlyphCells cells(face, pointSize, cell);
    // Latin letters take half a cell each; for a 16 LED cell, half is 8 and the line is 16 plus 32
    // = 48 LEDs wide.
    const int half = cell / 2;
    const QString letters = QStringLiteral("Hgpy");
    const QImage line = cellsLine(cells, QStringLiteral("中") + letters, cell + 4 * half);
    // The bottom row of H, the first half cell after the Chinese character, stands for the shared
    // baseline.
    const int baselineRow = bottomRow(line, cell, cell + half);
    QVERIFY(baselineRow > 0);

    // The face's own drawing on one baseline, far from any edge.
    QImage free(4 * half * 2, cell * 3, QImage::Format_RGB32);
    free.fill(0xFF000000u);
    {
        QPainter p(&free);
        p.setFont(cells.halfFont());
        p.setPen(Qt::white);
        for (int i = 0; i < 4; ++i)
            p.drawText(QPointF(i * 2 * half + half / 2, 2 * cell), letters.at(i));
    }
    const int freeBaselineRow = bottomRow(free, 0, 2 * half);
    for (int i = 1; i < 4; ++i) {
        const int below = bottomRow(line, cell + i * half, cell + (i + 1) * half) - baselineRow;
        QVERIFY2(below > 0, qPrintable(letters.at(i)));
        // Each descender must drop below H by the same number of rows in the cells as in the
        // face's free drawing; for g, p and y that drop must also be above zero.
        QCOMPARE(below, bottomRow(free, i * 2 * half, (i + 1) * 2 * half) - freeBaselineRow);
    }
}

void TestLedFonts::plainZero_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<int>("cell");
    for (const QString &face : {song, hei}) {
        QTest::addRow("%s 12", qPrintable(face)) << face << 9 << 12;
        QTest::addRow("%s 16", qPrintable(face)) << face << 12 << 16;
    }
}

// Across the middle of the zero only its two sides are lit: no dot, no
// slash that an O lacks.
void TestLedFonts::plainZero()
{
    QFETCH(QString, face);
    QFETCH(int, pointSize);
    QFETCH(int, cell);
    GlyphCells cells(face, pointSize, cell);
    // The image is half a cell wide, the width one half-width character takes.
    const QImage zero = cellsLine(cells, QStringLiteral("0"), cell / 2);
    // The search stops on the first row with any lit pixel; setting top again on that same row
    // does not move it.
    int top = -1;
    for (int y = 0; y < zero.height() && top < 0; ++y)
        for (int x = 0; x < zero.width(); ++x)
            if (lit(zero, x, y))
                top = y;
    const int bottom = bottomRow(zero, 0, zero.width());
    // The zero must be at least five rows tall so that, after two rows are skipped at each rounded
    // end, at least one middle row is left to check.
    QVERIFY(top >= 0 && bottom - top >= 4);
    for (int y = top + 2; y <= bottom - 2; ++y) {
        int runs = 0;
        for (int x = 0; x < zero.width(); ++x)
            runs += lit(zero, x, y) && (x == 0 || !lit(zero, x - 1, y));
        QVERIFY2(runs == 2, qPrintable(QStringLiteral("row %1").arg(y)));
    }
}

// QTEST_MAIN makes a GUI application, which the font database and the text drawing with QPainter
// need, unlike the command-line tests.
QTEST_MAIN(TestLedFonts)
#include "tst_ledfonts.moc"
