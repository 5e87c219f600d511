#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

class QTextDocument;

namespace lumetra {

// The faces a text zone can choose: "宋体", "黑体", then the installed
// families, and the installed families the two Chinese names draw with.
// 宋体 is AR PL UMing CN throughout. 黑体 takes its two-byte characters from
// WenQuanYi Zen Hei Sharp, whose bitmap strikes at 12 to 16 pixels keep the
// strokes apart (elsewhere it has the same outlines as the other Zen Hei
// faces); its one-byte characters need a face half a cell wide: UMing's
// strikes at 12 to 16 pixels (plain, one LED strokes, a plain zero), Zen Hei
// Mono's outlines at other sizes.
class TextFaces
{
public:
    static QString songTi();
    static QString heiTi();

    // What cmbFont lists; FontIndex is an index into it.
    static QStringList faceNames();

    // The face at a stored FontIndex; 宋体 when the index points past the
    // list (a project made on another machine).
    static QString faceAt(int fontIndex);

    // The installed family a face name draws with in documents, in the
    // input box and in a cell's two-byte characters.
    static QString family(const QString &face);

    // The family of a face's one-byte characters at a pixel size.
    static QString halfFamily(const QString &face, int pixelSize);

    // A cell's two-byte characters at an LED point size: p × 96 ÷ 72 pixels
    // whatever the monitor, never anti-aliased (the painter hint alone does
    // not stop it), never hinted.
    static QFont ledFont(const QString &face, int pointSize);

    // A cell's one-byte characters, likewise.
    static QFont ledHalfFont(const QString &face, int pointSize);

    // The LED drawing of a document: its default font, and so every text
    // that names no other choice, unsmoothed and unhinted.
    static void crispDocument(QTextDocument &document);

    // The one face set-up of every program and test that draws text: maps
    // 宋体 and 黑体 for every QFont of the process; idempotent.
    static void installSubstitutions();
};

} // namespace lumetra
