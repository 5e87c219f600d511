// The handlers behind the editing actions.

#include "content/document/formatcodec.h"
#include "ui/app/userprompts.h"
#include "ui/content/advancedfontdialog.h"
#include "ui/content/documentactions_p.h"
#include "ui/content/editoroverlay.h"
#include "ui/content/findreplacedialog.h"
#include "ui/content/itempropertiesdialog.h"
#include "ui/content/pastespecialdialog.h"
#include "ui/content/symboldialog.h"
#include "ui/content/tablepropertiesdialog.h"
#include "ui/content/tablesizevalues.h"

#include "content/richtextzone.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>

namespace lumetra {

namespace {

// The filter for the picture file dialogs, shared by inserting a picture and choosing a document
// background. It is only marked for translation here and is translated where used, through
// DocumentActions::tr.
const char *const PictureFilter =
    QT_TRANSLATE_NOOP("lumetra::DocumentActions",
                      "图片文件 (*.bmp *.png *.jpg *.jpeg *.gif *.BMP *.PNG *.JPG *.JPEG *.GIF);;所有文件 (*)");

// Runs over the selection, or the caret's own format, with the property
// removed rather than set: merging cannot take a property away.
template <typename F> void rewriteRuns(QTextEdit *editor, F change)
{
    // With no selection only the format for the next typed text changes. The caret format is
    // edited and set back whole, since setCurrentCharFormat replaces the format instead of merging
    // it.
    QTextCursor cursor = editor->textCursor();
    if (!cursor.hasSelection()) {
        QTextCharFormat f = editor->currentCharFormat();
        change(f);
        editor->setCurrentCharFormat(f);
        return;
    }
    QTextDocument *document = editor->document();
    const int from = cursor.selectionStart();
    const int to = cursor.selectionEnd();
    // Each clipped fragment's new format is collected first and written afterwards, because
    // writing formats changes the fragments the loops are walking.
    std::vector<std::tuple<int, int, QTextCharFormat>> pieces;
    // The walk starts at the block holding the selection start and stops at the first block that
    // begins at or after the selection end.
    for (QTextBlock block = document->findBlock(from); block.isValid() && block.position() < to; block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // Each fragment is clipped to the selection. For example, a fragment at 10 with length
            // 8 and a selection of 12..15 gives the piece 12..15, and a fragment wholly outside
            // gives start >= end and is skipped.
            const int start = std::max(from, fragment.position());
            const int end = std::min(to, fragment.position() + fragment.length());
            if (start >= end)
                continue;
            QTextCharFormat f = fragment.charFormat();
            change(f);
            pieces.emplace_back(start, end, f);
        }
    }
    // One edit block makes the whole rewrite a single undo step. setCharFormat replaces each
    // piece's format, which lets a cleared property disappear.
    QTextCursor edit(document);
    edit.beginEditBlock();
    for (const auto &[start, end, format] : pieces) {
        edit.setPosition(start);
        edit.setPosition(end, QTextCursor::KeepAnchor);
        edit.setCharFormat(format);
    }
    edit.endEditBlock();
}

} // namespace

// Falls back to 9 points when the default font has no positive point size, for example when it is
// sized in pixels, so dialogs are always seeded with a positive size.
qreal DocumentActions::Private::defaultPointSize() const
{
    const qreal size = editor->document()->defaultFont().pointSizeF();
    return size > 0 ? size : 9;
}

void DocumentActions::Private::mergeCharFormat(const QTextCharFormat &format)
{
    // Properties the given format does not set are kept. updateStates then runs after every change
    // made through here.
    editor->mergeCurrentCharFormat(format);
    updateStates();
}

void DocumentActions::Private::clearCharProperty(int property)
{
    // Removes one property from every run of the selection, or from the caret format, then
    // refreshes the states.
    rewriteRuns(editor, [property](QTextCharFormat &f) { f.clearProperty(property); });
    updateStates();
}

void DocumentActions::Private::setTextColour(const QColor &colour)
{
    setCharBrush(QTextFormat::ForegroundBrush, colour);
}

void DocumentActions::Private::setTextBackground(const QColor &colour)
{
    setCharBrush(QTextFormat::BackgroundBrush, colour);
}

// An invalid colour is "自动": the property goes and the document's own
// colour shows.
void DocumentActions::Private::setCharBrush(int property, const QColor &colour)
{
    if (!colour.isValid()) {
        clearCharProperty(property);
        return;
    }
    // Only the one brush property is set in an otherwise empty format, so the merge leaves fonts
    // and other colours of the runs untouched.
    QTextCharFormat f;
    f.setProperty(property, QBrush(colour));
    mergeCharFormat(f);
}

void DocumentActions::Private::setParagraphColour(const QColor &colour)
{
    // Sets or clears the block background of every paragraph the selection touches, or of the
    // caret's paragraph when nothing is selected.
    QTextCursor cursor = editor->textCursor();
    QTextDocument *document = editor->document();
    // The block holding the selection end is found first so the loop can stop there. The isValid
    // test also stops it at the end of the document.
    const QTextBlock last = document->findBlock(cursor.selectionEnd());
    QTextCursor edit(document);
    edit.beginEditBlock();
    for (QTextBlock block = document->findBlock(cursor.selectionStart()); block.isValid(); block = block.next()) {
        QTextBlockFormat f = block.blockFormat();
        if (colour.isValid())
            f.setBackground(colour);
        else
            f.clearBackground();
        // setBlockFormat acts on the block at the cursor, so the cursor is moved to each block's
        // start in turn inside one undo step.
        edit.setPosition(block.position());
        edit.setBlockFormat(f);
        if (block == last)
            break;
    }
    edit.endEditBlock();
}

QColor DocumentActions::Private::askColour(const QColor &initial) const
{
    // The chooser opens on the given colour, or on red when that colour is invalid. Callers treat
    // an invalid returned colour as cancel.
    return prompts().chooseColour(dialogParent, initial.isValid() ? initial : QColor(Qt::red));
}

void DocumentActions::Private::warnUnreadable(const QString &path) const
{
    Q_UNUSED(path);
    // Every failure shows the same import-failed title and text taken from RichTextZone.
    prompts().warning(dialogParent, RichTextZone::importFailedTitle(), RichTextZone::importFailedText());
}

void DocumentActions::Private::showFind(bool replace)
{
    // The dialog is created on first use and kept in find, so its texts and options carry over
    // between calls.
    if (!find)
        find = new FindReplaceDialog(editor, dialogParent);
    find->showFind(replace);
}

void DocumentActions::Private::findNext()
{
    // With no dialog, or an empty search text, there is nothing to repeat, so the find dialog
    // opens instead. A search that finds nothing beeps.
    if (!find || find->findText().isEmpty()) {
        showFind(false);
        return;
    }
    if (!find->findNext())
        QApplication::beep();
}

void DocumentActions::Private::insertPicture()
{
    const QString path =
        prompts().chooseFile(dialogParent, DocumentActions::tr("插入图片"), DocumentActions::tr(PictureFilter));
    // An empty path means the file dialog was cancelled.
    if (path.isEmpty())
        return;
    const QImage image = readPictureFile(path);
    // A null image is reported as unreadable, and nothing is inserted.
    if (image.isNull()) {
        warnUnreadable(path);
        return;
    }
    // The insertion works on a copy of the caret cursor. The copy is set back on the editor so the
    // caret follows where the insertion left it.
    QTextCursor cursor = editor->textCursor();
    TextEditing::insertPicture(cursor, image);
    editor->setTextCursor(cursor);
}

void DocumentActions::Private::insertFile()
{
    const QString path = prompts().chooseFile(
        dialogParent, DocumentActions::tr("插入文件"),
        DocumentActions::tr(
            "所有支持的文件 (*.rtf *.zvf *.txt *.bmp *.png *.jpg *.jpeg *.gif *.RTF *.ZVF *.TXT);;"
            "RTF 文件 (*.rtf *.RTF);;ZaVivEvov Format Files (*.zvf);;文本文件 (*.txt *.TXT);;所有文件 (*)"));
    if (path.isEmpty())
        return;
    QTextCursor cursor = editor->textCursor();
    // The edit block makes the whole insertion a single undo step, however many edits insertFile
    // makes.
    cursor.beginEditBlock();
    const TextEditing::FileResult result = TextEditing::insertFile(cursor, path);
    cursor.endEditBlock();
    editor->setTextCursor(cursor);
    // Failed warns and Unsupported only beeps. Any other result is silent.
    if (result == TextEditing::FileResult::Failed)
        warnUnreadable(path);
    else if (result == TextEditing::FileResult::Unsupported)
        QApplication::beep();
}

void DocumentActions::Private::insertSymbol()
{
    SymbolDialog dialog(dialogParent);
    // A cancelled dialog or an empty symbol inserts nothing.
    if (prompts().runModal(dialog) != QDialog::Accepted || dialog.symbol().isEmpty())
        return;
    editor->textCursor().insertText(dialog.symbol());
}

void DocumentActions::Private::pasteSpecial()
{
    // The clipboard data is given to the dialog so it lists only the kinds canPaste accepts. The
    // data is fetched again for the paste itself.
    const QMimeData *data = QApplication::clipboard()->mimeData();
    PasteSpecialDialog dialog(data, dialogParent);
    // When no kind can be pasted, the dialog is never shown.
    if (!dialog.hasChoices() || prompts().runModal(dialog) != QDialog::Accepted)
        return;
    QTextCursor cursor = editor->textCursor();
    cursor.beginEditBlock();
    TextEditing::paste(cursor, QApplication::clipboard()->mimeData(), dialog.kind());
    cursor.endEditBlock();
    editor->setTextCursor(cursor);
}

void DocumentActions::Private::fontStandard()
{
    const QTextCharFormat current = editor->currentCharFormat();
    QFont initial = current.font();
    // A caret format without a point size gives a font with no positive size, so the chooser is
    // seeded with the default size instead.
    if (initial.pointSizeF() <= 0)
        initial.setPointSizeF(defaultPointSize());
    const std::optional<QFont> font = prompts().chooseFont(dialogParent, initial);
    if (!font)
        return;
    // Only family, size, weight, italic, underline and strike-out are copied, so colours and other
    // properties of the runs survive the merge. The size is left out when the chosen font has
    // none.
    QTextCharFormat f;
    f.setFontFamilies({font->family()});
    if (font->pointSizeF() > 0)
        f.setFontPointSize(font->pointSizeF());
    f.setFontWeight(font->weight());
    f.setFontItalic(font->italic());
    f.setFontUnderline(font->underline());
    f.setFontStrikeOut(font->strikeOut());
    mergeCharFormat(f);
}

void DocumentActions::Private::fontAdvanced()
{
    AdvancedFontDialog dialog(editor->currentCharFormat(), defaultPointSize(), prompts(), dialogParent);
    if (prompts().runModal(dialog) != QDialog::Accepted)
        return;
    const QTextCharFormat f = dialog.format();
    mergeCharFormat(f);
    // Merging cannot remove a property, so the colours the dialog left unset are cleared
    // afterwards. For example, a result with no foreground brush removes any text colour the runs
    // had.
    if (!f.hasProperty(QTextFormat::ForegroundBrush))
        clearCharProperty(QTextFormat::ForegroundBrush);
    if (f.background().style() == Qt::NoBrush)
        clearCharProperty(QTextFormat::BackgroundBrush);
}

void DocumentActions::Private::documentBackground()
{
    const QString path =
        prompts().chooseFile(dialogParent, DocumentActions::tr("背景图片"), DocumentActions::tr(PictureFilter));
    if (path.isEmpty())
        return;
    const QImage image = readPictureFile(path);
    if (image.isNull()) {
        warnUnreadable(path);
        return;
    }
    // The picture becomes the root frame's background brush, and the frame's other format
    // properties are kept.
    QTextFrameFormat f = editor->document()->rootFrame()->frameFormat();
    f.setBackground(QBrush(image));
    // This cursor only groups the frame format change into one undo step.
    QTextCursor cursor(editor->document());
    cursor.beginEditBlock();
    editor->document()->rootFrame()->setFrameFormat(f);
    cursor.endEditBlock();
}

void DocumentActions::Private::documentBackgroundColour()
{
    QTextFrameFormat f = editor->document()->rootFrame()->frameFormat();
    // The chooser is seeded with the current solid background colour, or with black when the
    // background is not a solid colour.
    const QColor colour = askColour(f.background().style() == Qt::SolidPattern ? f.background().color() : Qt::black);
    if (!colour.isValid())
        return;
    f.setBackground(colour);
    editor->document()->rootFrame()->setFrameFormat(f);
}

void DocumentActions::Private::fillColour()
{
    QTextCursor cursor = editor->textCursor();
    // Inside a table the cell at the caret is recoloured. Elsewhere the paragraphs of the
    // selection are.
    if (cursor.currentTable()) {
        const QColor colour = askColour(cursor.currentTable()->cellAt(cursor).format().background().color());
        if (colour.isValid())
            TableEditing::setCellBackground(cursor, colour);
        return;
    }
    const QColor colour = askColour(cursor.blockFormat().background().color());
    if (colour.isValid())
        setParagraphColour(colour);
}

void DocumentActions::Private::itemProperties()
{
    QTextCursor cursor = editor->textCursor();
    QTextDocument *document = editor->document();
    // The picture selected, or just before or after the caret.
    int picture = -1;
    // Two places are tried: the selection start, for a selected picture, and the character just
    // before the caret. At the document start position - 1 is -1, which the at >= 0 test skips.
    for (int at : {cursor.selectionStart(), cursor.position() - 1}) {
        if (at >= 0 && document->characterAt(at) == QChar::ObjectReplacementCharacter) {
            QTextCursor probe(document);
            // A cursor reports the format of the character before its position, so the probe sits
            // just after the candidate character.
            probe.setPosition(at + 1);
            if (probe.charFormat().isImageFormat()) {
                picture = at;
                break;
            }
        }
    }
    if (picture >= 0) {
        QTextCursor edit(document);
        edit.setPosition(picture + 1);
        const QTextImageFormat format = edit.charFormat().toImageFormat();
        // The image is looked up under the format's name so the dialog knows its natural size.
        const QImage image =
            qvariant_cast<QImage>(document->resource(QTextDocument::ImageResource, QUrl(format.name())));
        ItemPropertiesDialog dialog(format, image.size(), dialogParent);
        if (prompts().runModal(dialog) != QDialog::Accepted)
            return;
        // Selecting just the object character and setting the dialog's image format applies the
        // new size.
        edit.setPosition(picture);
        edit.setPosition(picture + 1, QTextCursor::KeepAnchor);
        edit.setCharFormat(dialog.picture());
        return;
    }
    if (QTextTable *table = cursor.currentTable()) {
        ItemPropertiesDialog dialog(table->cellAt(cursor).format().toTableCellFormat(), prompts(), dialogParent);
        if (prompts().runModal(dialog) != QDialog::Accepted)
            return;
        const QTextTableCellFormat chosen = dialog.cell();
        // A NoBrush background is passed on as an invalid QColor. The alignment call's result
        // decides whether tableCommand sets the cursor back and refreshes the states.
        tableCommand([&chosen](QTextCursor &c) {
            TableEditing::setCellBackground(
                c, chosen.background().style() == Qt::NoBrush ? QColor() : chosen.background().color());
            return TableEditing::setCellAlignment(c, chosen.verticalAlignment());
        });
        return;
    }
    // The beep sounds when neither a picture nor a table is at the caret.
    QApplication::beep();
}

void DocumentActions::Private::tableProperties()
{
    QTextTable *table = editor->textCursor().currentTable();
    if (!table)
        return;
    TablePropertiesDialog dialog(table, prompts(), dialogParent);
    // The dialog writes its own changes into the table, and only when it is accepted.
    if (prompts().runModal(dialog) == QDialog::Accepted)
        dialog.apply(table);
}

void DocumentActions::Private::showSpecialCharacters(bool on)
{
    // Not through the document's text option: the zone's bitmap is painted
    // from a copy of the document and would show the marks on the sign.
    overlay->setSpecialCharacters(on);
}

void DocumentActions::Private::changeCase(TextEditing::Case mode)
{
    QTextCursor cursor = editor->textCursor();
    // The editor's cursor is replaced only when changeCase reports true.
    if (TextEditing::changeCase(cursor, mode))
        editor->setTextCursor(cursor);
}

bool DocumentActions::Private::tableCommand(const std::function<bool(QTextCursor &)> &command)
{
    // The command runs on a copy of the caret cursor. Only when it returns true is the copy put
    // back on the editor and the states refreshed.
    QTextCursor cursor = editor->textCursor();
    if (!command(cursor))
        return false;
    editor->setTextCursor(cursor);
    updateStates();
    return true;
}

void DocumentActions::Private::cellBorder(TableEditing::Side side, bool on)
{
    const TableSizeValues &values = *tableSize;
    // A border that is turned on is at least 1 wide, so cellWidth 0 gives 1 and cellWidth 3 gives
    // 3. A border that is turned off is always 0 wide.
    const qreal width = on ? std::max(1, values.cellWidth) : 0;
    tableCommand([&](QTextCursor &c) { return TableEditing::setCellBorder(c, side, width, values.cellColour); });
}

void DocumentActions::Private::cellBorders(bool on)
{
    const TableSizeValues &values = *tableSize;
    // The same rule as for a single side, applied to every border of the cells the command
    // reaches.
    const qreal width = on ? std::max(1, values.cellWidth) : 0;
    tableCommand([&](QTextCursor &c) { return TableEditing::setAllCellBorders(c, width, values.cellColour); });
}

} // namespace lumetra
