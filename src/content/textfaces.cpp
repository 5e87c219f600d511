/*
 * Maps the two Chinese face names to installed families and builds the unsmoothed, unhinted fonts
 * that LED cells and documents draw with. faceNames, ledFont and ledHalfFont install the
 * process-wide substitutions first, so any QFont naming either Chinese face resolves to its
 * family. The one-byte family of 黑体 depends on the pixel size: UMing inside its strike range, Zen
 * Hei Mono outside it.
 */
#include "content/textfaces.h"

#include "content/ledfontsizes.h"

#include <QFontDatabase>
#include <QTextDocument>

namespace lumetra {

namespace {

const char *const songTiFamily = "AR PL UMing CN";
const char *const heiTiFamily = "WenQuanYi Zen Hei Sharp";
const char *const heiTiHalfFamily = "WenQuanYi Zen Hei Mono";

// Pixel sizes at which UMing carries bitmap strikes for its ASCII.
constexpr int FirstStrike = 11;
constexpr int LastStrike = 16;

// UMing follows the chosen family, so characters the family lacks fall back to it. The pixel size
// is held at 1 or more, so a zero or negative size still gives a font.
QFont crisp(const QString &family, int pixelSize)
{
    QFont font;
    font.setFamilies({family, QString::fromLatin1(songTiFamily)});
    font.setPixelSize(std::max(1, pixelSize));
    font.setWeight(QFont::Normal);
    font.setStyle(QFont::StyleNormal);
    font.setKerning(false);
    font.setStyleStrategy(QFont::NoAntialias);
    // Full hinting, Zen Hei's own default here, drops whole strokes at 12 to
    // 16 pixels; bitmap strikes draw the same either way.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

} // namespace

QString TextFaces::songTi()
{
    return QStringLiteral("宋体");
}

QString TextFaces::heiTi()
{
    return QStringLiteral("黑体");
}

QStringList TextFaces::faceNames()
{
    installSubstitutions();
    QStringList names{songTi(), heiTi()};
    names << QFontDatabase::families();
    return names;
}

QString TextFaces::faceAt(int fontIndex)
{
    const QStringList names = faceNames();
    // A negative index also falls back to 宋体.
    return fontIndex >= 0 && fontIndex < names.size() ? names.at(fontIndex) : songTi();
}

QString TextFaces::family(const QString &face)
{
    if (face == songTi())
        return QString::fromLatin1(songTiFamily);
    if (face == heiTi())
        return QString::fromLatin1(heiTiFamily);
    return face;
}

QString TextFaces::halfFamily(const QString &face, int pixelSize)
{
    if (face != heiTi())
        return family(face);
    // Zen Hei Sharp's letters are proportional, up to twice a half cell wide.
    const bool strike = pixelSize >= FirstStrike && pixelSize <= LastStrike;
    // For example, 黑体 at 14 px takes UMing for its one-byte characters, while at 20 px it takes
    // Zen Hei Mono.
    return QString::fromLatin1(strike ? songTiFamily : heiTiHalfFamily);
}

QFont TextFaces::ledFont(const QString &face, int pointSize)
{
    installSubstitutions();
    return crisp(family(face), LedFontSizes::pixelSize(pointSize));
}

QFont TextFaces::ledHalfFont(const QString &face, int pointSize)
{
    installSubstitutions();
    const int pixelSize = LedFontSizes::pixelSize(pointSize);
    return crisp(halfFamily(face, pixelSize), pixelSize);
}

void TextFaces::crispDocument(QTextDocument &document)
{
    QFont font = document.defaultFont();
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferNoHinting);
    document.setDefaultFont(font);
}

void TextFaces::installSubstitutions()
{
    // The static initialiser runs the lambda once per process, so later calls add no further
    // substitutions.
    static const bool installed = [] {
        QFont::insertSubstitution(songTi(), QString::fromLatin1(songTiFamily));
        QFont::insertSubstitution(heiTi(), QString::fromLatin1(heiTiFamily));
        return true;
    }();
    (void)installed;
}

} // namespace lumetra
