/*
 * Reads, edits and writes INI text as raw GBK bytes. load checks the file and its encoding and
 * turns UTF-8 behind a BOM into GBK; parse then splits the bytes into a preamble and sections of
 * lines, each line keeping its original text. A name index over sections and a per-section index
 * over keys point at first occurrences. value looks up through both indexes, and setValue rewrites
 * a line in place or inserts one, adding the section if needed, while keeping both indexes in
 * step. serialize joins everything back with CR LF, and save passes those bytes to
 * writeFileAtomically.
 */
#include "model/inidocument.h"

#include "model/error.h"
#include "model/gbk.h"
#include "model/savefile.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace lumetra {

namespace {

// Copies the trimmed view out, so the result outlives the bytes it was cut from.
QByteArray trimmed(QByteArrayView bytes)
{
    return bytes.trimmed().toByteArray();
}

// A value must stay on its line: line breaks inside it would start new
// entries when the file is read again.
QByteArray oneLine(const QByteArray &value)
{
    // Most values have no line break, so the input is returned as it is, with no copy.
    if (!value.contains('\r') && !value.contains('\n'))
        return value;
    QByteArray copy = value;
    copy.replace('\r', ' ');
    copy.replace('\n', ' ');
    return copy;
}

// UTF-16 with a byte-order mark, or without one: text of mostly ASCII
// characters has a NUL in every other byte, which GBK text never has.
bool looksLikeUtf16(const QByteArray &bytes)
{
    // A byte-order mark of either order settles the question at once.
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        return true;
    // At most the first 1024 bytes are examined, rounded down to an even count so the bytes pair
    // into 16-bit units: 1025 bytes give n = 1024, and 9 bytes give 8.
    const qsizetype n = std::min<qsizetype>(bytes.size(), 1024) & ~qsizetype(1);
    // Fewer than four units are too few to judge, so they count as not UTF-16.
    if (n < 8)
        return false;
    qsizetype nuls[2] = {0, 0};
    // NULs are counted separately at even and odd offsets, because little- and big-endian text put
    // them on opposite sides of each unit.
    for (qsizetype i = 0; i < n; ++i)
        if (bytes[i] == '\0')
            ++nuls[i & 1];
    // UTF-16 when one side has NULs in at least 40% of its n/2 units: for n = 1024 that side needs
    // 205 NULs, since 205 * 10 = 2050 >= 2048.
    return std::max(nuls[0], nuls[1]) * 10 >= n / 2 * 4;
}

} // namespace

IniDocument IniDocument::load(const QString &path)
{
    QFile file(path);
    // A missing file is no error, so a first save to a new path starts from an empty document.
    if (!file.exists())
        return IniDocument();
    // A folder or a device such as /dev/zero is no INI file: say so rather
    // than reading it.
    const QString notFile = notAPlainFile(path);
    if (!notFile.isEmpty())
        throw Error(QStringLiteral("无法读取文件 \"%1\"：%2").arg(path, notFile), path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("无法读取文件 \"%1\"：%2").arg(path, file.errorString()), path);
    QByteArray bytes = file.readAll();
    if (looksLikeUtf16(bytes))
        throw Error(
            QStringLiteral("文件 \"%1\" 是 UTF-16 编码的文本，无法读取：请把它存为 GBK（ANSI）编码。").arg(path), path);
    // The three BOM bytes are dropped, the rest is decoded as UTF-8 and re-encoded as GBK, so the
    // document only ever holds GBK; the recorded encoding lets the caller warn.
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        IniDocument doc = parse(toGbk(QString::fromUtf8(QByteArrayView(bytes).sliced(3))));
        doc.m_encoding = Encoding::Utf8WithBom;
        return doc;
    }
    // Any other bytes are taken as GBK unchanged.
    return parse(bytes);
}

IniDocument IniDocument::parse(const QByteArray &bytes)
{
    IniDocument doc;
    // Lines before the first header belong to no section and go to the preamble.
    Section *current = nullptr;
    qsizetype start = 0;
    const char *const data = bytes.constData();
    while (start < bytes.size()) {
        // At the end of the data stop equals the end, so a last line with no terminator is still
        // kept.
        const char *stop =
            std::find_if(data + start, data + bytes.size(), [](char c) { return c == '\n' || c == '\r'; });
        const qsizetype end = stop - data;
        const QByteArrayView raw(data + start, end - start);
        // The terminator is skipped: two bytes for CR LF, otherwise one. For "a\r\nb" the first
        // line ends at 1, data[1] is CR and data[2] is LF, so start becomes 3. A trailing
        // terminator adds no empty line, so serialize round-trips.
        start = end + (end + 1 < bytes.size() && data[end] == '\r' && data[end + 1] == '\n' ? 2 : 1);

        // Header and entry tests ignore surrounding blanks, but the raw line is what gets stored
        // and written back.
        const QByteArrayView stripped = raw.trimmed();
        if (stripped.startsWith('[')) {
            const qsizetype close = stripped.indexOf(']');
            // The name lies between '[' and the first ']', trimmed; with no ']' it runs to the end
            // of the line. "[ Main ] ;x" gives close = 7, the slice " Main ", and the name "Main".
            const QByteArray name = trimmed(stripped.sliced(1, (close < 0 ? stripped.size() : close) - 1));
            doc.m_sections.push_back(Section{name, raw.toByteArray(), {}, {}});
            // A repeated section name still gets its own Section holding its lines, but lookups
            // keep finding the first one.
            if (!doc.m_sectionIndex.contains(name))
                doc.m_sectionIndex.insert(name, int(doc.m_sections.size() - 1));
            // current is taken after the push, because push_back may move the sections already
            // stored.
            current = &doc.m_sections.back();
            continue;
        }

        Line line{raw.toByteArray(), {}, {}};
        const qsizetype eq = stripped.indexOf('=');
        // Only a non-empty key before the first '=' on a line not starting with ';' makes an
        // entry, and later '=' stay in the value: "a=b=c" gives key a and value "b=c". Other lines
        // keep an empty key and are only copied through.
        if (eq > 0 && !stripped.startsWith(';')) {
            line.key = trimmed(stripped.first(eq));
            line.value = trimmed(stripped.sliced(eq + 1));
        }
        if (current) {
            current->lines.push_back(std::move(line));
            indexLine(*current, int(current->lines.size() - 1));
        } else {
            // Preamble lines are never indexed, so value() cannot see entries placed before the
            // first section.
            doc.m_preamble.push_back(std::move(line));
        }
    }
    return doc;
}

void IniDocument::indexLine(Section &section, int lineNo)
{
    const QByteArray &key = section.lines[static_cast<std::size_t>(lineNo)].key;
    // Non-entry lines are skipped, and a repeated key keeps pointing at its first line, so reads
    // and writes both act on that first occurrence.
    if (!key.isEmpty() && !section.index.contains(key))
        section.index.insert(key, lineNo);
}

const IniDocument::Section *IniDocument::findSection(const QByteArray &name) const
{
    const auto it = m_sectionIndex.constFind(name);
    // The pointer is into m_sections and stays valid only until a setValue appends a new section.
    return it == m_sectionIndex.constEnd() ? nullptr : &m_sections[static_cast<std::size_t>(*it)];
}

std::optional<QByteArray> IniDocument::value(const QByteArray &section, const QByteArray &key) const
{
    const Section *s = findSection(section);
    if (!s)
        return std::nullopt;
    const auto it = s->index.constFind(key);
    if (it == s->index.constEnd())
        return std::nullopt;
    // nullopt tells an absent key apart from one present with an empty value.
    return s->lines[static_cast<std::size_t>(*it)].value;
}

QByteArray IniDocument::value(const QByteArray &section, const QByteArray &key, const QByteArray &fallback) const
{
    // The fallback applies only when the key is absent; a key present with an empty value yields
    // empty.
    return value(section, key).value_or(fallback);
}

void IniDocument::setValue(const QByteArray &section, const QByteArray &key, const QByteArray &value)
{
    // Line breaks become spaces first, so the cached value and the written text agree.
    const QByteArray clean = oneLine(value);
    // A replaced line is rebuilt as plain key=value, losing its original spacing and anything
    // after the value.
    const QByteArray text = key + '=' + clean;

    auto sit = m_sectionIndex.constFind(section);
    if (sit == m_sectionIndex.constEnd()) {
        // A new section goes at the end of the file with a plain header.
        m_sections.push_back(Section{section, '[' + section + ']', {}, {}});
        m_sectionIndex.insert(section, int(m_sections.size() - 1));
        sit = m_sectionIndex.constFind(section);
    }
    Section &s = m_sections[static_cast<std::size_t>(*sit)];

    const auto it = s.index.constFind(key);
    // Only the first line of the key is replaced; any later duplicates stay as they are.
    if (it != s.index.constEnd()) {
        Line &line = s.lines[static_cast<std::size_t>(*it)];
        line.text = text;
        line.value = clean;
        return;
    }

    // Append after the last non-blank line, so blank lines that separate
    // sections stay where they are.
    std::size_t at = s.lines.size();
    // For lines "a=1", "", "" the scan stops at 1, so the new entry lands between "a=1" and the
    // blank lines.
    while (at > 0 && s.lines[at - 1].text.trimmed().isEmpty())
        --at;
    s.lines.insert(s.lines.begin() + static_cast<std::ptrdiff_t>(at), Line{text, key, clean});
    // Inserting before other lines shifts their positions, so the whole index is rebuilt;
    // inserting at the very end leaves earlier positions valid and only the new line is indexed.
    if (at + 1 < s.lines.size()) {
        s.index.clear();
        for (int i = 0; i < int(s.lines.size()); ++i)
            indexLine(s, i);
    } else {
        indexLine(s, int(at));
    }
}

bool IniDocument::hasSection(const QByteArray &section) const
{
    return findSection(section) != nullptr;
}

QList<QByteArray> IniDocument::sections() const
{
    QList<QByteArray> names;
    // Names come in file order, and a repeated section name appears once for each occurrence.
    for (const Section &s : m_sections)
        names.append(s.name);
    return names;
}

QList<QByteArray> IniDocument::keys(const QByteArray &section) const
{
    QList<QByteArray> names;
    if (const Section *s = findSection(section)) {
        // Keys come in line order; duplicates appear each time, and a missing section gives an
        // empty list.
        for (const Line &line : s->lines)
            if (!line.key.isEmpty())
                names.append(line.key);
    }
    return names;
}

QByteArray IniDocument::serialize() const
{
    QByteArray out;
    // The size is counted first, two bytes of CR LF per line, so the appends below allocate once.
    qsizetype size = 0;
    for (const Line &line : m_preamble)
        size += line.text.size() + 2;
    for (const Section &s : m_sections) {
        size += s.header.size() + 2;
        for (const Line &line : s.lines)
            size += line.text.size() + 2;
    }
    out.reserve(size);
    // Preamble first, then each header and its lines; every line, the last one too, ends in CR LF.
    for (const Line &line : m_preamble)
        out += line.text + "\r\n";
    for (const Section &s : m_sections) {
        out += s.header;
        out += "\r\n";
        for (const Line &line : s.lines) {
            out += line.text;
            out += "\r\n";
        }
    }
    return out;
}

void IniDocument::save(const QString &path) const
{
    writeFileAtomically(path, serialize());
}

} // namespace lumetra
