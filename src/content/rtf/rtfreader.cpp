/*
 * Reads RTF into a QTextDocument. read checks the header and hands a tokenizer to parse, which
 * walks the tokens and keeps a stack of group states. Each group's destination decides where its
 * text and control words go: document text, the font, colour and style tables, the list tables, a
 * picture, a background shape property, or nowhere. Document text is gathered in runs: bytes of
 * one character format and code page wait in m_bytes and are decoded together, Unicode characters
 * join m_text, and a change of format flushes the run. After parsing, the last paragraph is ended,
 * tables are finished and everything is applied.
 */
#include "content/rtf/rtfreader.h"

#include <QFile>
#include <QSet>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QUrl>

#include <utility>

namespace lumetra {

namespace {

using Destination = RtfGroupState::Destination;

// Limits against hostile files.
constexpr qint64 MaxFileSize = 256LL * 1024 * 1024;
// Colour and style entries past this count are read but dropped.
constexpr size_t MaxTableEntries = 65536; // fonts, colours, styles

// Destinations whose content is not document text.
const QSet<QByteArray> &skippedDestinations()
{
    // A group opened by one of these words is skipped whole: its destination becomes Skip and
    // every group nested in it inherits that.
    static const QSet<QByteArray> words{
        "info",       "header",     "headerl",      "headerr",   "headerf", "footer",  "footerl",  "footerr",
        "footerf",    "footnote",   "pn",           "pnseclvl",  "xe",      "tc",      "txe",      "rxe",
        "fldinst",    "template",   "ftnsep",       "ftnsepc",   "ftncn",   "aftnsep", "aftnsepc", "aftncn",
        "annotation", "nonshppict", "nonesttables", "datafield", "comment", "private", "revtbl"};
    return words;
}

// Destinations that may follow \* and are read.
const QSet<QByteArray> &starredKnown()
{
    // After \*, a word outside this set turns the group to Skip, so unknown optional destinations
    // are dropped; these are read instead.
    static const QSet<QByteArray> words{"shppict",   "nesttableprops",    "cs",        "ts", "ds",
                                        "listtable", "listoverridetable", "background"};
    return words;
}

// \uN is a signed 16-bit number; writers also give it unsigned.
char16_t unicodeUnit(int value)
{
    if (value < -32768 || value > 65535)
        return QChar::ReplacementCharacter;
    return char16_t(value < 0 ? value + 65536 : value);
}

} // namespace

void RtfReader::fail(const QString &why)
{
    // Only the first fault is kept, so a later one does not hide its cause.
    if (m_error.isEmpty())
        m_error = why;
}

bool RtfReader::readFile(QTextDocument &document, const QString &path)
{
    QFile file(path);
    // A file over 256 MiB is refused before it is read whole into memory.
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxFileSize) {
        m_error = QStringLiteral("cannot read the file");
        return false;
    }
    const QByteArray bytes = file.readAll();
    return read(document, bytes);
}

bool RtfReader::read(QTextDocument &document, QByteArrayView rtf)
{
    *this = RtfReader();
    m_document = &document;
    m_tables = std::make_unique<RtfTableBuilder>(m_colors, m_body);

    // A byte-order mark or blank lines before the header are tolerated.
    qsizetype start = 0;
    // UTF-8 byte-order mark.
    if (rtf.startsWith("\xEF\xBB\xBF"))
        start = 3;
    while (start < rtf.size() && (rtf[start] == ' ' || rtf[start] == '\r' || rtf[start] == '\n' || rtf[start] == '\t'))
        ++start;
    if (!rtf.sliced(start).startsWith("{\\rtf")) {
        m_error = QStringLiteral("not an RTF file");
        return false;
    }
    RtfTokenizer tokenizer(rtf.sliced(start));
    m_tokenizer = &tokenizer;
    // parse gives false only when the tokens run out before the outermost group closes.
    const bool closed = parse();
    if (!closed)
        fail(QStringLiteral("the file ends inside a group"));

    // What was read stays, whatever went wrong.
    endParagraph((m_stack.empty() ? m_final : state()).paragraph.level(), false);
    m_tables->finish();
    if (m_tables->truncated())
        fail(QStringLiteral("a table is too large"));
    apply();
    m_tokenizer = nullptr;
    // True only when no fault was recorded.
    return m_error.isEmpty();
}

bool RtfReader::parse()
{
    for (;;) {
        if (!m_limit.isEmpty())
            return true; // more than can be laid out: stop reading
        const RtfToken token = m_tokenizer->next();
        if (token.type == RtfToken::Type::End)
            return false;
        if (token.type == RtfToken::Type::GroupStart) {
            // MaxDepth caps the stack, so deeply nested braces cannot make it grow without bound.
            if (int(m_stack.size()) >= MaxDepth) {
                fail(QStringLiteral("groups nested too deep"));
                return true; // stop reading; the fault is recorded
            }
            groupStart();
            continue;
        }
        if (token.type == RtfToken::Type::GroupEnd) {
            groupEnd();
            if (m_stack.empty())
                return true; // the final brace: anything after it is ignored
            continue;
        }
        if (m_stack.empty())
            continue; // cannot happen after the header check; be safe
        // \bin is taken even in skipped groups and during a fallback, because its bytes must be
        // consumed from the tokenizer whatever the destination; otherwise binary data would be
        // read as RTF tokens.
        if (token.type == RtfToken::Type::ControlWord && token.word == "bin") {
            binary(token.hasParameter ? token.parameter : 0);
            if (!m_error.isEmpty())
                return true;
            continue;
        }
        // In a skipped group only braces and \bin matter; they keep the depth right, so the skip
        // ends with its group.
        if (state().destination == Destination::Skip)
            continue;
        if (m_skip > 0) {
            // The fallback after \uN: each byte, \'hh or control counts one.
            if (token.type == RtfToken::Type::Text) {
                const qsizetype drop = std::min<qsizetype>(m_skip, token.text.size());
                m_skip -= int(drop);
                if (drop < token.text.size())
                    text(token.text.sliced(drop));
            } else {
                --m_skip;
            }
            continue;
        }
        switch (token.type) {
        case RtfToken::Type::ControlWord:
            controlWord(token);
            break;
        case RtfToken::Type::ControlSymbol: {
            const char c = token.symbol;
            if (c == '*') {
                m_star = true;
                continue; // the flag is for the next word
            }
            // Escaped braces and backslashes are literal and go through text(), so in a table
            // destination they count as any other byte.
            if (c == '\\' || c == '{' || c == '}')
                text(QByteArrayView(&token.symbol, 1));
            else if (state().destination != Destination::Normal)
                break;
            else if (c == '~')
                appendChars(QString(QChar(0x00A0)));
            else if (c == '_')
                appendChars(QString(QChar(0x2011)));
            else if (c == '\t')
                appendChars(QStringLiteral("\t"));
            // "\-" (optional hyphen), "\:" and the rest show nothing.
            break;
        }
        case RtfToken::Type::Text:
            text(token.text);
            break;
        case RtfToken::Type::HexByte:
            byte(token.byte);
            break;
        default:
            break;
        }
        // Every token except \* clears the flag, so \* affects only the control word directly
        // after it.
        m_star = false;
    }
}

void RtfReader::groupStart()
{
    m_skip = 0; // braces end a \uc fallback
    m_star = false;
    if (m_stack.empty()) {
        // The outermost brace starts from a default state.
        RtfGroupState root;
        m_stack.push_back(root);
        return;
    }
    // A child group inherits its parent's destination and formatting. Inside the style sheet each
    // entry starts afresh instead, as a paragraph style in the default font, until \cs, \ds or \ts
    // says otherwise.
    RtfGroupState child = state();
    if (child.destination == Destination::StyleSheet) {
        child = RtfGroupState();
        child.destination = Destination::StyleEntry;
        child.character.font = m_defaultFont;
        child.styleKind = 's';
    }
    m_stack.push_back(child);
}

void RtfReader::groupEnd()
{
    m_skip = 0;
    m_star = false;
    if (m_stack.empty())
        return;
    // Copied before pop_back, since the state it names is removed.
    const RtfGroupState closing = state();
    m_stack.pop_back();
    if (m_stack.empty())
        m_final = closing; // a last paragraph without \par keeps its format
    // What a closing group contributes depends on both its own destination and its parent's: a
    // nested picture group, for example, leaves the picture to the group around it.
    const Destination parent = m_stack.empty() ? Destination::Normal : state().destination;
    switch (closing.destination) {
    case Destination::FontTable:
        // Closing any font-table group, an entry or the table itself, calls finishName with the
        // code pages to decode by.
        m_fonts.finishName({m_codePages, m_ansiCodePage});
        break;
    case Destination::StyleEntry:
        // Only direct children of the style sheet become styles; a style number seen again
        // replaces the earlier entry. \ds and \ts entries (styleKind 0) are dropped.
        if (parent == Destination::StyleSheet && m_paragraphStyles.size() < MaxTableEntries) {
            if (closing.styleKind == 's')
                m_paragraphStyles[closing.styleNumber] = closing;
            else if (closing.styleKind == 'c')
                m_characterStyles[closing.styleNumber] = closing.character;
        }
        break;
    case Destination::BackgroundValue:
        if (parent == Destination::Background && m_shapeName.trimmed() == "fillColor") {
            // A shape colour is a number 0x00BBGGRR.
            bool ok = false;
            // 16711680 (0xFF0000), for example, gives blue 255 and red 0.
            const qint64 value = m_shapeValue.trimmed().toLongLong(&ok);
            if (ok && value >= 0 && value <= 0xFFFFFF)
                m_background = QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
        }
        break;
    case Destination::Picture:
        if (parent != Destination::Picture && m_picture) {
            // The picture belongs to the text of the group around it.
            if (parent == Destination::Normal && !m_stack.empty())
                addPicture();
            // The picture is released whether or not it was added, so a \pict outside document
            // text leaves nothing behind.
            m_picture.reset();
        }
        break;
    default:
        break;
    }
}

void RtfReader::binary(qint64 count)
{
    QByteArrayView data;
    // takeBinary consumes the bytes even when they go unused, so the tokenizer resumes after them.
    if (!m_tokenizer->takeBinary(count, data)) {
        fail(QStringLiteral("\\bin longer than the file"));
        return;
    }
    if (m_skip > 0) {
        --m_skip;
        return;
    }
    if (state().destination == Destination::Picture && m_picture)
        m_picture->addBinary(data);
}

void RtfReader::controlWord(const RtfToken &token)
{
    const QByteArray &word = token.word;
    const int parameter = token.hasParameter ? token.parameter : 0;
    RtfGroupState &s = state();

    const bool inBackground = s.destination == Destination::Background;
    // An unknown word after \* turns the whole group to Skip; \shpinst is read only inside the
    // background.
    if (m_star && !starredKnown().contains(word) && !(inBackground && word == "shpinst")) {
        s.destination = Destination::Skip;
        return;
    }
    // Destination words and document-wide settings (code page, default font) are recognised in any
    // destination.
    if (destinationWord(word, parameter))
        return;

    switch (s.destination) {
    case Destination::FontTable:
        if (word == "u")
            m_fonts.unicode(unicodeUnit(parameter), {m_codePages, m_ansiCodePage});
        else if (word == "uc")
            s.unicodeSkip = std::clamp(parameter, 0, 64);
        else
            m_fonts.word(word, parameter, {m_codePages, m_ansiCodePage});
        if (word == "u")
            m_skip = s.unicodeSkip;
        return;
    case Destination::ColorTable:
        // Components wait in m_red, m_green and m_blue until the ';' that ends the entry; -1 marks
        // one not given.
        if (word == "red")
            m_red = std::clamp(parameter, 0, 255);
        else if (word == "green")
            m_green = std::clamp(parameter, 0, 255);
        else if (word == "blue")
            m_blue = std::clamp(parameter, 0, 255);
        return;
    case Destination::Picture:
        if (m_picture)
            m_picture->controlWord(word, token.hasParameter, parameter);
        return;
    case Destination::Object:
        // \result switches an object group to its shown result, read as ordinary text; the rest of
        // the object is ignored.
        if (word == "result")
            s.destination = Destination::Normal;
        return;
    case Destination::StyleEntry:
        // In a style entry \s, \cs, \ds or \ts gives the kind and number; every other word builds
        // up the style's format.
        if (word == "s" || word == "cs" || word == "ds" || word == "ts") {
            s.styleKind = word == "s" ? 's' : word == "cs" ? 'c' : 0;
            s.styleNumber = std::max(0, parameter);
        } else {
            s.apply(word, token.hasParameter, parameter, m_defaultFont);
        }
        return;
    case Destination::ListTable:
        // The level's text and numbers only repeat what \levelnfc says.
        if (word == "leveltext" || word == "levelnumbers" || word == "listname")
            s.destination = Destination::Skip;
        else
            m_listTable.listTableWord(word, parameter);
        return;
    case Destination::ListOverrideTable:
        m_listTable.overrideWord(word, parameter);
        return;
    case Destination::Background:
        if (word == "sn") {
            s.destination = Destination::BackgroundName;
            m_shapeName.clear();
        } else if (word == "sv") {
            s.destination = Destination::BackgroundValue;
            m_shapeValue.clear();
        }
        return;
    case Destination::BackgroundName:
    case Destination::BackgroundValue:
    case Destination::StyleSheet:
    case Destination::Skip:
        return;
    case Destination::Normal:
        break;
    }

    if (word == "uc") {
        s.unicodeSkip = std::clamp(parameter, 0, 64);
    } else if (word == "u") {
        unicode(parameter);
        m_skip = s.unicodeSkip;
    } else if (word == "s") {
        // \s replaces the paragraph and character format with the style's, but the paragraph keeps
        // its own inTable and nesting, so applying a style never moves text into or out of a
        // table. The style number is recorded even when no such style was defined.
        auto style = m_paragraphStyles.find(parameter);
        if (style != m_paragraphStyles.end()) {
            RtfParaState p = style->second.paragraph;
            p.inTable = s.paragraph.inTable;
            p.nesting = s.paragraph.nesting;
            s.paragraph = p;
            s.character = style->second.character;
        }
        s.paragraph.style = std::max(0, parameter);
    } else if (word == "cs") {
        auto style = m_characterStyles.find(parameter);
        if (style != m_characterStyles.end())
            s.character = style->second;
    } else if (s.apply(word, token.hasParameter, parameter, m_defaultFont)) {
        // character or paragraph formatting
    } else if (m_tables->definitionWord(word, token.hasParameter, parameter)) {
        // table definitions; \trowd itself is handled below
    } else {
        specialWord(word, token.hasParameter, parameter);
    }
}

bool RtfReader::destinationWord(const QByteArray &word, int parameter)
{
    RtfGroupState &s = state();
    if (word == "fonttbl") {
        s.destination = Destination::FontTable;
    } else if (word == "colortbl") {
        s.destination = Destination::ColorTable;
        // A second colour table replaces the first.
        m_colors.clear();
        m_red = m_green = m_blue = -1;
    } else if (word == "stylesheet") {
        s.destination = Destination::StyleSheet;
    } else if (word == "pict") {
        s.destination = Destination::Picture;
        m_picture = std::make_unique<RtfPicture>();
    } else if (word == "object") {
        s.destination = Destination::Object;
    } else if (word == "background") {
        s.destination = Destination::Background;
    } else if (word == "listtable") {
        s.destination = Destination::ListTable;
    } else if (word == "listoverridetable") {
        s.destination = Destination::ListOverrideTable;
    } else if (word == "listtext" && s.destination == Destination::Normal) {
        s.character.listText = true;
    } else if (skippedDestinations().contains(word)) {
        s.destination = Destination::Skip;
    } else if (word == "ansicpg") {
        if (parameter > 0 && parameter < 65536)
            m_ansiCodePage = parameter;
    } else if (word == "ansi") {
        m_ansiCodePage = 1252;
    } else if (word == "mac") {
        m_ansiCodePage = 10000;
    } else if (word == "pc") {
        m_ansiCodePage = 437;
    } else if (word == "pca") {
        m_ansiCodePage = 850;
    } else if (word == "deff") {
        // The default font is also given to the current group when it has no font yet (font < 0).
        m_defaultFont = parameter;
        if (s.character.font < 0)
            s.character.font = parameter;
    } else {
        return false;
    }
    return true;
}

void RtfReader::specialWord(const QByteArray &word, bool hasParameter, int parameter)
{
    Q_UNUSED(hasParameter);
    Q_UNUSED(parameter);
    const RtfParaState &p = state().paragraph;
    if (word == "par" || word == "sect" || word == "page") {
        int level = p.level();
        // A \par inside an open row whose paragraphs lack \intbl still ends a cell paragraph at
        // level 1.
        if (level == 0 && m_tables->rowOpen(1))
            level = 1; // a row whose paragraphs lack \intbl
        endParagraph(level, true);
    } else if (word == "cell") {
        endParagraph(1, true);
        m_tables->endCell(1);
    } else if (word == "nestcell") {
        // A \nestcell or \nestrow is at least two levels deep, whatever the paragraph says.
        const int level = std::max(2, p.level());
        endParagraph(level, true);
        m_tables->endCell(level);
    } else if (word == "row") {
        endParagraph(1, false);
        m_tables->endRow(1);
    } else if (word == "nestrow") {
        const int level = std::max(2, p.level());
        endParagraph(level, false);
        m_tables->endRow(level);
    } else if (word == "trowd") {
        // \trowd starts a row definition at the current table level, at least 1.
        m_tables->startRowDefinition(std::max(1, p.level()));
    } else if (word == "line") {
        appendChars(QString(QChar::LineSeparator));
    } else if (word == "tab") {
        appendChars(QStringLiteral("\t"));
    } else if (word == "emdash") {
        appendChars(QString(QChar(0x2014)));
    } else if (word == "endash") {
        appendChars(QString(QChar(0x2013)));
    } else if (word == "bullet") {
        appendChars(QString(QChar(0x2022)));
    } else if (word == "lquote") {
        appendChars(QString(QChar(0x2018)));
    } else if (word == "rquote") {
        appendChars(QString(QChar(0x2019)));
    } else if (word == "ldblquote") {
        appendChars(QString(QChar(0x201C)));
    } else if (word == "rdblquote") {
        appendChars(QString(QChar(0x201D)));
    } else if (word == "emspace") {
        appendChars(QString(QChar(0x2003)));
    } else if (word == "enspace") {
        appendChars(QString(QChar(0x2002)));
    } else if (word == "qmspace") {
        appendChars(QString(QChar(0x2005)));
    }
    // Everything else (\lang, \sectd, \widctlpar, ...) changes nothing we show.
}

void RtfReader::text(QByteArrayView bytes)
{
    switch (state().destination) {
    case Destination::Normal:
        appendBytes(bytes);
        break;
    case Destination::FontTable:
        m_fonts.text(bytes, {m_codePages, m_ansiCodePage});
        break;
    case Destination::ColorTable:
        // Each ';' ends a colour entry: "\red255\green0\blue0;" adds red, and a bare ";" adds an
        // invalid QColor.
        for (const char c : bytes) {
            if (c != ';')
                continue;
            if (m_colors.size() < MaxTableEntries) {
                // An entry without values is "automatic".
                if (m_red < 0 && m_green < 0 && m_blue < 0)
                    m_colors.push_back(QColor());
                else
                    m_colors.push_back(QColor(std::max(m_red, 0), std::max(m_green, 0), std::max(m_blue, 0)));
            }
            m_red = m_green = m_blue = -1;
        }
        break;
    case Destination::Picture:
        if (m_picture)
            m_picture->addHex(bytes);
        break;
    case Destination::BackgroundName:
        // Shape name and value are capped at 64 bytes; only a short name and number are looked
        // for.
        if (m_shapeName.size() < 64)
            m_shapeName += bytes;
        break;
    case Destination::BackgroundValue:
        if (m_shapeValue.size() < 64)
            m_shapeValue += bytes;
        break;
    default:
        break;
    }
}

void RtfReader::byte(unsigned char value)
{
    if (state().destination == Destination::Picture)
        return; // picture data is hexadecimal text, not \'hh
    const char c = char(value);
    text(QByteArrayView(&c, 1));
}

void RtfReader::unicode(int value)
{
    const char16_t unit = unicodeUnit(value);
    // A high surrogate waits in m_highSurrogate for its low half; a new one arriving while another
    // waits turns the earlier into a replacement character.
    if (QChar::isHighSurrogate(unit)) {
        loneSurrogate();
        m_highSurrogate = unit;
    } else if (QChar::isLowSurrogate(unit)) {
        if (m_highSurrogate) {
            const QChar pair[2] = {QChar(m_highSurrogate), QChar(unit)};
            m_highSurrogate = 0;
            appendChars(QString(pair, 2));
        } else {
            // A low half without a high one becomes U+FFFD.
            appendChars(QString(QChar(QChar::ReplacementCharacter)));
        }
    } else {
        appendChars(QString(QChar(unit)));
    }
}

void RtfReader::loneSurrogate()
{
    if (m_highSurrogate) {
        // Pending bytes are decoded first, so the replacement character lands after them, in
        // order.
        decodeBytes();
        m_text += QChar(QChar::ReplacementCharacter);
        m_highSurrogate = 0;
    }
}

int RtfReader::codePage(int font) const
{
    // A run with no font (font < 0) uses the code page of the \deff font.
    return m_fonts.codePage(font < 0 ? m_defaultFont : font, m_ansiCodePage);
}

void RtfReader::appendBytes(QByteArrayView bytes)
{
    const RtfCharState &s = state().character;
    // Hidden text is dropped, as is an empty slice.
    if (s.hidden || bytes.isEmpty())
        return;
    loneSurrogate();
    const int page = codePage(s.font);
    // A change of character format flushes the whole run; a change of code page alone only decodes
    // the pending bytes into m_text, since the format stays the same.
    if (!(s == m_textState) || page != m_bytesCodePage) {
        if (!(s == m_textState))
            flushText();
        else
            decodeBytes();
        m_textState = s;
        m_bytesCodePage = page;
    }
    // Bytes are held rather than decoded at once, so a two-byte character split across tokens or
    // \'hh escapes decodes as one.
    m_bytes.append(bytes);
}

void RtfReader::appendChars(const QString &chars)
{
    const RtfCharState &s = state().character;
    if (s.hidden)
        return;
    if (!(s == m_textState)) {
        flushText();
        m_textState = s;
    }
    // Pending bytes are decoded before the new characters, so the text stays in order.
    loneSurrogate();
    decodeBytes();
    m_text += chars;
}

void RtfReader::decodeBytes()
{
    if (!m_bytes.isEmpty()) {
        // The run's bytes together: a two-byte character is never split.
        m_text += m_codePages.decode(m_bytesCodePage, m_bytes);
        m_bytes.clear();
    }
}

} // namespace lumetra
