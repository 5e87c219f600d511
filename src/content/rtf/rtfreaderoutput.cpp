// The reader's output: runs of text and pictures gathered into paragraphs,
// with the character and paragraph formats of their states.
#include "content/rtf/rtfreader.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QUrl>

namespace lumetra {

// Closes the text gathered so far into a pending run. A surrogate still waiting and the undecoded
// bytes are settled first, so m_text holds every character. Control characters other than tab are
// then dropped, along with DEL, U+FFFC and U+2029, so the text keeps neither the character
// endParagraph gives each picture nor a paragraph break of its own.
void RtfReader::flushText()
{
    loneSurrogate();
    decodeBytes();
    if (m_text.isEmpty())
        return;
    QString clean;
    clean.reserve(m_text.size());
    for (const QChar c : std::as_const(m_text)) {
        const char16_t u = c.unicode();
        if (u == u'\t' || u >= 0x20) {
            if (u != 0x7F && u != QChar::ObjectReplacementCharacter && u != QChar::ParagraphSeparator)
                clean += c;
        }
    }
    m_text.clear();
    if (clean.isEmpty())
        return;
    // Text joins the last run only when that run is text, not a picture, and has an equal state.
    // Otherwise a new run starts, so each picture keeps its own run and each change of format
    // begins a new one.
    if (!m_runs.empty() && m_runs.back().image.isEmpty() && m_runs.back().state == m_textState)
        m_runs.back().text += clean;
    else
        m_runs.push_back({m_textState, clean, QString(), QSize()});
    // One endless paragraph is stopped as it grows, not when it ends.
    m_pendingCharacters += clean.size();
    // The budget counts the ended paragraphs together with what is still pending. For example,
    // 1000 characters already ended and 300 pending are checked as 1300 characters, and the runs
    // not yet ended are added to the run total in the same way.
    checkBudget(
        {m_counts.characters + m_pendingCharacters, m_counts.paragraphs, m_counts.runs + qint64(m_runs.size()), 0});
}

// Only the first limit passed is kept. Once m_limit is set, later checks do nothing, so fail() is
// called once for the size.
void RtfReader::checkBudget(const DocumentBudget::Counts &counts)
{
    if (m_limit.isEmpty()) {
        m_limit = DocumentBudget::check(counts);
        if (!m_limit.isEmpty())
            fail(m_limit);
    }
}

// finish is called before the hidden check, so a hidden picture still goes through finish with the
// picture budget before it is dropped.
void RtfReader::addPicture()
{
    QImage image;
    QSize size;
    if (!m_picture->finish(image, size, m_pictureBudget))
        fail(QStringLiteral("a picture does not decode"));
    const RtfCharState &s = state().character;
    if (s.hidden)
        return;
    // The pending text is flushed first, so text read before the picture stays before it in the
    // runs.
    flushText();
    // A name no resource of the document has yet.
    QString name;
    // The number counts up from m_imageCount, and any name the document already holds as an image
    // resource is passed over. For example, if rtf-picture:1 exists, the next picture is tried as
    // rtf-picture:2.
    do {
        name = QStringLiteral("rtf-picture:%1").arg(++m_imageCount);
    } while (m_document->resource(QTextDocument::ImageResource, QUrl(name)).isValid());
    // Images are only set aside here; apply registers them once the whole body has passed the
    // budget.
    m_images.push_back({name, image});
    m_runs.push_back({s, QString(), name, size});
}

// Turns the pending runs into one DocNode in the container for table level `level`. When always is
// false, a paragraph with no runs is skipped; when it is true, it becomes an empty block. After
// the root group has closed, the stack is empty, so the paragraph takes the root's final state.
void RtfReader::endParagraph(int level, bool always)
{
    flushText();
    if (!always && m_runs.empty())
        return;
    DocNode node;
    const RtfGroupState &s = m_stack.empty() ? m_final : state();
    node.blockFormat = blockFormat(s.paragraph);
    node.blockCharFormat = charFormat(s.character);
    if (s.paragraph.list > 0)
        node.list = m_listTable.listFor(s.paragraph.list, s.paragraph.listLevel, m_lists);
    if (node.list >= 0) {
        // Qt draws the marker and indents the item itself.
        node.blockFormat.clearProperty(QTextFormat::BlockLeftMargin);
        node.blockFormat.clearProperty(QTextFormat::TextIndent);
    }
    for (const PendingRun &run : m_runs) {
        // Runs marked listText are dropped only when the paragraph actually became a list item;
        // otherwise they stay as plain text.
        if (run.state.listText && node.list >= 0)
            continue; // the marker written for readers without lists
        if (run.image.isEmpty()) {
            node.runs.push_back({run.text, charFormat(run.state)});
        } else {
            // A picture becomes one U+FFFC character. Its image format carries the run's character
            // format, the resource name and the picture's size.
            QTextImageFormat picture;
            picture.merge(charFormat(run.state));
            picture.setName(run.image);
            picture.setWidth(run.imageSize.width());
            picture.setHeight(run.imageSize.height());
            node.runs.push_back({QString(QChar::ObjectReplacementCharacter), picture});
        }
    }
    m_runs.clear();
    // Each paragraph counts one character beyond its text, for its break. The pending count is
    // reset to 0 as it moves into the totals.
    m_counts.characters += std::exchange(m_pendingCharacters, 0) + 1;
    m_counts.runs += qint64(node.runs.size());
    ++m_counts.paragraphs;
    checkBudget(m_counts);
    m_tables->container(level).push_back(std::move(node));
}

// A negative font means none was set, so the default font's family is used, and an empty family
// leaves the family unset. Sizes are in half points: 24 gives 12 pt.
QTextCharFormat RtfReader::charFormat(const RtfCharState &s) const
{
    QTextCharFormat format;
    if (const QString family = m_fonts.family(s.font < 0 ? m_defaultFont : s.font); !family.isEmpty())
        format.setFontFamilies({family});
    format.setFontPointSize(s.halfPoints / 2.0);
    if (s.bold)
        format.setFontWeight(QFont::Bold);
    if (s.italic)
        format.setFontItalic(true);
    if (s.strike)
        format.setFontStrikeOut(true);
    if (s.caps)
        format.setFontCapitalization(QFont::AllUppercase);
    switch (s.underline) {
    case RtfCharState::Single:
        format.setUnderlineStyle(QTextCharFormat::SingleUnderline);
        break;
    case RtfCharState::Dotted:
        format.setUnderlineStyle(QTextCharFormat::DotLine);
        break;
    case RtfCharState::Dashed:
        format.setUnderlineStyle(QTextCharFormat::DashUnderline);
        break;
    case RtfCharState::Wave:
        format.setUnderlineStyle(QTextCharFormat::WaveUnderline);
        break;
    case RtfCharState::NoUnderline:
        break;
    }
    if (s.vertical == RtfCharState::Super)
        format.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    else if (s.vertical == RtfCharState::Sub)
        format.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    // Index 0 is "automatic": the document's own colour.
    if (s.color > 0 && s.color < int(m_colors.size()) && m_colors[size_t(s.color)].isValid())
        format.setForeground(m_colors[size_t(s.color)]);
    // Background colours follow the same rule as foreground colours: index 0, an index out of
    // range, or an invalid colour leaves the format unset.
    if (s.background > 0 && s.background < int(m_colors.size()) && m_colors[size_t(s.background)].isValid())
        format.setBackground(m_colors[size_t(s.background)]);
    return format;
}

QTextBlockFormat RtfReader::blockFormat(const RtfParaState &p) const
{
    QTextBlockFormat format;
    switch (p.align) {
    case RtfParaState::Left:
        format.setAlignment(Qt::AlignLeft);
        break;
    case RtfParaState::Centre:
        format.setAlignment(Qt::AlignHCenter);
        break;
    case RtfParaState::Right:
        format.setAlignment(Qt::AlignRight);
        break;
    case RtfParaState::Justify:
        format.setAlignment(Qt::AlignJustify);
        break;
    }
    // Twips to pixels at 96 dots per inch.
    if (p.left)
        format.setLeftMargin(p.left / 15.0);
    if (p.right)
        format.setRightMargin(p.right / 15.0);
    if (p.firstLine)
        format.setTextIndent(p.firstLine / 15.0);
    if (p.before)
        format.setTopMargin(p.before / 15.0);
    if (p.after)
        format.setBottomMargin(p.after / 15.0);
    // With lineMultiple, the value is a multiple of 240, which is single spacing: 360 gives 150 %
    // proportional height, and values within 0.01 % of 100 are left unset. Without it, a positive
    // value is a minimum height and a negative one an exact height: -300 twips gives a fixed 20
    // px.
    if (p.lineSpacing != 0) {
        if (p.lineMultiple) {
            const double percent = std::abs(p.lineSpacing) * 100.0 / 240.0;
            if (std::abs(percent - 100.0) > 0.01)
                format.setLineHeight(percent, QTextBlockFormat::ProportionalHeight);
        } else if (p.lineSpacing > 0) {
            format.setLineHeight(p.lineSpacing / 15.0, QTextBlockFormat::MinimumHeight);
        } else {
            format.setLineHeight(-p.lineSpacing / 15.0, QTextBlockFormat::FixedHeight);
        }
    }
    if (!p.tabs.empty()) {
        QList<QTextOption::Tab> tabs;
        for (const RtfParaState::Tab &tab : p.tabs) {
            // A tab's kind indexes this table directly, so it must lie between 0 and 3. The
            // decimal tab is the fourth kind and aligns on '.'.
            static const QTextOption::TabType types[] = {QTextOption::LeftTab, QTextOption::CenterTab,
                                                         QTextOption::RightTab, QTextOption::DelimiterTab};
            tabs.append(QTextOption::Tab(tab.position / 15.0, types[tab.kind],
                                         tab.kind == RtfParaState::DecimalTab ? QChar(u'.') : QChar()));
        }
        format.setTabPositions(tabs);
    }
    // Shading follows the colour-table rule: index 0, an index out of range, or an invalid colour
    // sets no background.
    if (p.shading > 0 && p.shading < int(m_colors.size()) && m_colors[size_t(p.shading)].isValid())
        format.setBackground(m_colors[size_t(p.shading)]);
    return format;
}

// The page background is set even when no paragraph was read. The body is then checked as a whole,
// and a limit passed stops it before any image resource or block reaches the document.
void RtfReader::apply()
{
    if (m_background.isValid()) {
        QTextFrameFormat root = m_document->rootFrame()->frameFormat();
        root.setBackground(m_background);
        m_document->rootFrame()->setFrameFormat(root);
    }
    if (m_body.empty())
        return;
    DocTree tree;
    tree.body = std::move(m_body);
    tree.lists = m_lists;
    m_body.clear();
    // Too much to lay out in time is refused before anything is built.
    if (m_limit.isEmpty())
        m_limit = DocumentBudget::check(tree);
    if (!m_limit.isEmpty())
        return fail(m_limit);
    for (const auto &[name, image] : m_images)
        m_document->addResource(QTextDocument::ImageResource, QUrl(name), image);
    QTextCursor cursor(m_document);
    cursor.movePosition(QTextCursor::End);
    // The import adds to what the document holds.
    if (!m_document->isEmpty())
        cursor.insertBlock();
    buildTree(cursor, tree);
}

} // namespace lumetra
