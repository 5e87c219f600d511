/*
 * Builds the rich-text editor's named QActions, keeps their checked and enabled states in step
 * with the editor, and places them into the toolbars and menus the window hands in.
 * Private::createActions and createTableActions register every action through add or addToggle
 * into one map keyed by objectName. Every later step (place, addSubmenu, colourButton,
 * updateStates, action) looks actions up in that map, so actions must exist before anything is
 * placed or refreshed. The constructor wires editor, document and clipboard signals to
 * updateStates. updateStates sets checks under the updating flag, so toggle handlers ignore
 * triggers fired while it runs.
 */
#include "ui/content/documentactions.h"

#include "ui/app/userprompts.h"
#include "ui/content/actionicons.h"
#include "ui/content/colourpicker.h"
#include "ui/content/documentactions_p.h"
#include "ui/content/editoroverlay.h"
#include "ui/content/tftablesize.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QRegularExpression>
#include <QStyle>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextList>
#include <QTextTable>
#include <QToolBar>
#include <QToolButton>

namespace lumetra {

namespace {

using ActionIcons::Glyph;
using TableEditing::Side;

// Icon from the QStyle the application has at call time, so actions built in createActions get the
// style's icons as they were when the actions were created.
QIcon standard(QStyle::StandardPixmap pixmap)
{
    return QApplication::style()->standardIcon(pixmap);
}

} // namespace

// Creates an action owned by q, registers it in actions under name, and derives its tool tip and
// status tip from the caption. A null handler connects nothing, which addToggle relies on to
// attach its own bool handler. A second call with the same name replaces the map entry, so only
// the newer action is reachable by name.
QAction *DocumentActions::Private::add(const char *name, const QString &caption, const QIcon &icon,
                                       const QKeySequence &shortcut, std::function<void()> handler)
{
    auto *action = new QAction(icon, caption, q);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    QString tip = caption;
    // Tip example: "字体(&F)... (Standard)" loses "..." to give "字体(&F) (Standard)", then the
    // pattern strips a parenthesised one-character mnemonic such as "(&F)", leaving "字体
    // (Standard)". A caption without such a group, like "大写", passes through unchanged.
    tip.remove(QStringLiteral("..."));
    tip.remove(QRegularExpression(QStringLiteral("\\(&.\\)")));
    action->setToolTip(tip);
    action->setStatusTip(tip);
    // The handler is copied into the lambda; q as context object ends the connection when
    // DocumentActions is destroyed.
    if (handler)
        QObject::connect(action, &QAction::triggered, q, [handler] { handler(); });
    actions[action->objectName()] = action;
    return action;
}

// Checkable variant: the handler receives the new checked state and is skipped while updating is
// true, that is while updateStates is syncing the checks from the editor.
QAction *DocumentActions::Private::addToggle(const char *name, const QString &caption, const QIcon &icon,
                                             const QKeySequence &shortcut, std::function<void(bool)> handler)
{
    // An empty handler here keeps add from connecting a second, unguarded slot.
    QAction *action = add(name, caption, icon, shortcut, {});
    action->setCheckable(true);
    QObject::connect(action, &QAction::triggered, q, [this, handler](bool on) {
        if (!updating)
            handler(on);
    });
    return action;
}

// Works with any target that has addAction(QAction *) and addSeparator(), here QToolBar and QMenu;
// nullptr entries in names become separators.
template <typename Target>
void DocumentActions::Private::place(Target *target, std::initializer_list<const char *> names) const
{
    for (const char *name : names) {
        if (name)
            target->addAction(get(name));
        else
            target->addSeparator();
    }
}

// Lookup by objectName, returning nullptr for an unknown name. Callers that dereference the
// result, updateStates among them, depend on createActions having registered that name.
QAction *DocumentActions::Private::get(const char *name) const
{
    const auto found = actions.find(QString::fromLatin1(name));
    return found == actions.end() ? nullptr : found->second;
}

// Registers every non-table action, then the table ones. The object names given here are the keys
// used by each placement and state refresh, so renaming one means renaming it at every get call
// too.
void DocumentActions::Private::createActions()
{
    // Clipboard, undo and selection commands call the editor directly through this pointer. They
    // do not call updateStates themselves; the editor and document signals connected in the
    // constructor refresh the states afterwards.
    QTextEdit *e = editor;
    // Main
    add("actFind", DocumentActions::tr("查找(&F)..."), ActionIcons::find(), QKeySequence::Find,
        [this] { showFind(false); });
    add("actFindNext", DocumentActions::tr("查找下一个(&N)"), QIcon(), QKeySequence::FindNext, [this] { findNext(); });
    add("actReplace", DocumentActions::tr("替换(&R)..."), ActionIcons::edit(ActionIcons::Edit::Replace),
        QKeySequence(Qt::CTRL | Qt::Key_H), [this] { showFind(true); });
    // QIcon::fromTheme falls back to the ActionIcons glyph when the desktop icon theme has no icon
    // of that name.
    add("actCut", DocumentActions::tr("剪切(&T)"),
        QIcon::fromTheme("edit-cut", ActionIcons::edit(ActionIcons::Edit::Cut)), QKeySequence::Cut, [e] { e->cut(); });
    add("actCopy", DocumentActions::tr("复制(&C)"),
        QIcon::fromTheme("edit-copy", ActionIcons::edit(ActionIcons::Edit::Copy)), QKeySequence::Copy,
        [e] { e->copy(); });
    add("actPaste", DocumentActions::tr("粘贴(&P)"),
        QIcon::fromTheme("edit-paste", ActionIcons::edit(ActionIcons::Edit::Paste)), QKeySequence::Paste,
        [e] { e->paste(); });
    // Undo and redo take their arrows from the application style rather than the icon theme.
    add("actUndo", DocumentActions::tr("撤消(&U)"), standard(QStyle::SP_ArrowBack), QKeySequence::Undo,
        [e] { e->undo(); });
    add("actRedo", DocumentActions::tr("重做(&R)"), standard(QStyle::SP_ArrowForward), QKeySequence::Redo,
        [e] { e->redo(); });
    add("actSelectAll", DocumentActions::tr("全选(&A)"), QIcon(), QKeySequence::SelectAll, [e] { e->selectAll(); });
    add("actPasteSpecial", DocumentActions::tr("选择性粘贴(&S)..."), QIcon(),
        QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_V), [this] { pasteSpecial(); });
    add("actInsertPicture", DocumentActions::tr("图片(&P)..."), ActionIcons::picture(), QKeySequence(),
        [this] { insertPicture(); });
    add("actInsertFile", DocumentActions::tr("文件(&F)..."), standard(QStyle::SP_FileIcon), QKeySequence(),
        [this] { insertFile(); });
    add("actInsertSymbol", DocumentActions::tr("符号(&S)..."), QIcon(), QKeySequence(), [this] { insertSymbol(); });
    // The checked state of this toggle is left to the user; updateStates never sets it.
    addToggle("actShowSpecialCharacters", DocumentActions::tr("显示特殊字符(&S)"), ActionIcons::specialCharacters(),
              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_8), [this](bool on) { showSpecialCharacters(on); });

    // Character case
    add("actCaseUpper", DocumentActions::tr("大写"), QIcon(), QKeySequence(),
        [this] { changeCase(TextEditing::Case::Upper); });
    add("actCaseLower", DocumentActions::tr("小写"), QIcon(), QKeySequence(),
        [this] { changeCase(TextEditing::Case::Lower); });
    add("actCaseSentence", DocumentActions::tr("句首大写"), QIcon(), QKeySequence(),
        [this] { changeCase(TextEditing::Case::Sentence); });
    add("actCaseTitle", DocumentActions::tr("每个单词首字母大写"), QIcon(), QKeySequence(),
        [this] { changeCase(TextEditing::Case::Title); });
    add("actCaseToggle", DocumentActions::tr("切换大小写"), QIcon(), QKeySequence(Qt::SHIFT | Qt::Key_F3),
        [this] { changeCase(TextEditing::Case::Toggle); });

    // Formatting
    addToggle("actBold", DocumentActions::tr("粗体(&B)"), ActionIcons::glyph(Glyph::Bold), QKeySequence::Bold,
              [this](bool on) {
                  // Each style toggle merges a format carrying only the one property it changes,
                  // so the selection's other properties, such as italic when bold is toggled, are
                  // kept. Turning bold off sets Normal weight rather than removing the property.
                  QTextCharFormat f;
                  f.setFontWeight(on ? QFont::Bold : QFont::Normal);
                  mergeCharFormat(f);
              });
    addToggle("actItalic", DocumentActions::tr("斜体(&I)"), ActionIcons::glyph(Glyph::Italic), QKeySequence::Italic,
              [this](bool on) {
                  QTextCharFormat f;
                  f.setFontItalic(on);
                  mergeCharFormat(f);
              });
    addToggle("actUnderline", DocumentActions::tr("下划线(&U)"), ActionIcons::glyph(Glyph::Underline),
              QKeySequence::Underline, [this](bool on) {
                  QTextCharFormat f;
                  f.setFontUnderline(on);
                  mergeCharFormat(f);
              });
    addToggle("actStrikeOut", DocumentActions::tr("删除线(&K)"), ActionIcons::glyph(Glyph::StrikeOut), QKeySequence(),
              [this](bool on) {
                  QTextCharFormat f;
                  f.setFontStrikeOut(on);
                  mergeCharFormat(f);
              });
    addToggle("actOverline", DocumentActions::tr("上划线(&O)"), ActionIcons::glyph(Glyph::Overline), QKeySequence(),
              [this](bool on) {
                  QTextCharFormat f;
                  f.setFontOverline(on);
                  mergeCharFormat(f);
              });
    addToggle("actAllCaps", DocumentActions::tr("全部大写(&A)"), ActionIcons::glyph(Glyph::AllCaps),
              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A), [this](bool on) {
                  QTextCharFormat f;
                  // Off sets MixedCase rather than removing the capitalization property.
                  f.setFontCapitalization(on ? QFont::AllUppercase : QFont::MixedCase);
                  mergeCharFormat(f);
              });
    // Shared by the four size actions. size maps a current point size to a new one, and
    // defaultPointSize() is handed to changePointSize alongside it. Only a selection-less cursor
    // is written back into the editor, so whatever the call did to that copy becomes the editor's
    // own cursor. updateStates then refreshes the checks.
    auto sizeStep = [this](const std::function<qreal(qreal)> &size) {
        QTextCursor cursor = editor->textCursor();
        TextEditing::changePointSize(cursor, size, defaultPointSize());
        if (!cursor.hasSelection())
            editor->setTextCursor(cursor);
        updateStates();
    };
    // Grow and shrink step through TextEditing::nextSize, true going up and false going down. The
    // one-point actions just add or subtract 1, so 11 becomes 12 or 10.
    add("actFontGrow", DocumentActions::tr("增大字体(&G)"), ActionIcons::glyph(Glyph::Grow),
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Period),
        [sizeStep] { sizeStep([](qreal p) { return TextEditing::nextSize(p, true); }); });
    add("actFontShrink", DocumentActions::tr("减小字体(&S)"), ActionIcons::glyph(Glyph::Shrink),
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Comma),
        [sizeStep] { sizeStep([](qreal p) { return TextEditing::nextSize(p, false); }); });
    add("actFontGrowOnePoint", DocumentActions::tr("增大一磅(&R)"), ActionIcons::glyph(Glyph::Grow),
        QKeySequence(Qt::CTRL | Qt::Key_BracketRight), [sizeStep] { sizeStep([](qreal p) { return p + 1; }); });
    add("actFontShrinkOnePoint", DocumentActions::tr("减小一磅(&H)"), ActionIcons::glyph(Glyph::Shrink),
        QKeySequence(Qt::CTRL | Qt::Key_BracketLeft), [sizeStep] { sizeStep([](qreal p) { return p - 1; }); });
    add("actFontColor", DocumentActions::tr("文字颜色(&C)..."), ActionIcons::colour("A", Qt::red), QKeySequence(),
        [this] {
            // The dialog starts from the current colour. An invalid result counts as no choice and
            // leaves the text unchanged.
            const QColor c = askColour(editor->currentCharFormat().foreground().color());
            if (c.isValid())
                setTextColour(c);
        });
    add("actFontBackColor", DocumentActions::tr("文字背景颜色(&K)..."), ActionIcons::colour("ab", Qt::yellow),
        QKeySequence(), [this] {
            const QColor c = askColour(editor->currentCharFormat().background().color());
            if (c.isValid())
                setTextBackground(c);
        });
    add("actFontStandard", DocumentActions::tr("字体(&F)... (Standard)"), QIcon(), QKeySequence(),
        [this] { fontStandard(); });
    add("actFontAdvanced", DocumentActions::tr("字体(&F)... (Advanced)"), QIcon(), QKeySequence(Qt::CTRL | Qt::Key_D),
        [this] { fontAdvanced(); });

    // Paragraph
    alignments = new QActionGroup(q);
    // QActionGroup is exclusive by default, so checking one alignment unchecks the other three.
    // QT_TRANSLATE_NOOP only marks each caption for extraction under the class's translation
    // context; tr translates it inside the loop.
    const std::tuple<const char *, const char *, Qt::Alignment, QKeySequence> aligns[] = {
        {"actAlignLeft", QT_TRANSLATE_NOOP("lumetra::DocumentActions", "左对齐(&L)"), Qt::AlignLeft,
         QKeySequence(Qt::CTRL | Qt::Key_L)},
        {"actAlignCenter", QT_TRANSLATE_NOOP("lumetra::DocumentActions", "居中(&E)"), Qt::AlignHCenter,
         QKeySequence(Qt::CTRL | Qt::Key_E)},
        {"actAlignRight", QT_TRANSLATE_NOOP("lumetra::DocumentActions", "右对齐(&R)"), Qt::AlignRight,
         QKeySequence(Qt::CTRL | Qt::Key_R)},
        {"actAlignJustify", QT_TRANSLATE_NOOP("lumetra::DocumentActions", "两端对齐(&J)"), Qt::AlignJustify,
         QKeySequence(Qt::CTRL | Qt::Key_J)},
    };
    for (const auto &[name, caption, alignment, key] : aligns) {
        // Structured bindings cannot be captured by a lambda before C++20, so the value is first
        // copied into a plain local. The same pattern recurs in the loops below.
        const Qt::Alignment a = alignment;
        // The bool is ignored: triggering any alignment applies it through mergeBlockFormat to the
        // caret's block, or to every block the selection covers.
        QAction *action =
            addToggle(name, DocumentActions::tr(caption), ActionIcons::alignment(a), key, [this, a](bool) {
                QTextBlockFormat f;
                f.setAlignment(a);
                QTextCursor cursor = editor->textCursor();
                cursor.mergeBlockFormat(f);
            });
        alignments->addAction(action);
    }
    // Each indent change goes through a copy of the cursor, with a delta of -1 or +1. updateStates
    // then re-evaluates actIndentDec, which stays disabled while the block's indent is 0.
    add("actIndentDec", DocumentActions::tr("减少缩进(&D)"), ActionIcons::indent(false),
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M), [this] {
            QTextCursor cursor = editor->textCursor();
            TextEditing::changeIndent(cursor, -1);
            updateStates();
        });
    add("actIndentInc", DocumentActions::tr("增加缩进(&I)"), ActionIcons::indent(true),
        QKeySequence(Qt::CTRL | Qt::Key_M), [this] {
            QTextCursor cursor = editor->textCursor();
            TextEditing::changeIndent(cursor, 1);
            updateStates();
        });
    add("actParaColor", DocumentActions::tr("段落背景颜色(&B)..."), ActionIcons::colour(QStringLiteral("¶"), Qt::blue),
        QKeySequence(), [this] {
            // Starts from the current block's background colour; an invalid colour from the dialog
            // leaves the paragraph unchanged.
            const QColor c = askColour(editor->textCursor().blockFormat().background().color());
            if (c.isValid())
                setParagraphColour(c);
        });

    // Format
    add("actBackground", DocumentActions::tr("背景(&B)..."), QIcon(), QKeySequence(), [this] { documentBackground(); });
    add("actBackColor", DocumentActions::tr("背景颜色(&C)..."), QIcon(), QKeySequence(),
        [this] { documentBackgroundColour(); });
    add("actFillColor", DocumentActions::tr("填充颜色(&F)..."), QIcon(), QKeySequence(), [this] { fillColour(); });
    add("actItemProperties", DocumentActions::tr("对象属性(&I)..."), QIcon(), QKeySequence(),
        [this] { itemProperties(); });

    // Table actions are registered last. updateStates dereferences them, so both sets must exist
    // before the first refresh.
    createTableActions();
}

// Registers the table commands. Structural edits run through tableCommand with a function that
// takes the editor's cursor. Selection, border and cell-alignment actions are then built in loops
// over tables of names, captions and values.
void DocumentActions::Private::createTableActions()
{
    using ActionIcons::Table;
    using TableEditing::Selection;
    // Turns a plain function pointer such as &TableEditing::deleteRows into a no-argument handler.
    // The insert commands need an extra bool, so they pass captureless lambdas to tableCommand
    // instead.
    auto command = [this](bool (*f)(QTextCursor &)) { return [this, f] { tableCommand(f); }; };
    add("actInsertColumnLeft", DocumentActions::tr("在左侧插入列(&L)"), ActionIcons::table(Table::ColumnLeft),
        QKeySequence(), [this] { tableCommand([](QTextCursor &c) { return TableEditing::insertColumns(c, false); }); });
    add("actInsertColumnRight", DocumentActions::tr("在右侧插入列(&R)"), ActionIcons::table(Table::ColumnRight),
        QKeySequence(), [this] { tableCommand([](QTextCursor &c) { return TableEditing::insertColumns(c, true); }); });
    add("actInsertRowAbove", DocumentActions::tr("在上方插入行(&A)"), ActionIcons::table(Table::RowAbove),
        QKeySequence(), [this] { tableCommand([](QTextCursor &c) { return TableEditing::insertRows(c, false); }); });
    add("actInsertRowBelow", DocumentActions::tr("在下方插入行(&B)"), ActionIcons::table(Table::RowBelow),
        QKeySequence(), [this] { tableCommand([](QTextCursor &c) { return TableEditing::insertRows(c, true); }); });
    add("actDeleteRows", DocumentActions::tr("删除行(&W)"), ActionIcons::table(Table::DeleteRows), QKeySequence(),
        command(&TableEditing::deleteRows));
    add("actDeleteColumns", DocumentActions::tr("删除列(&O)"), ActionIcons::table(Table::DeleteColumns), QKeySequence(),
        command(&TableEditing::deleteColumns));
    add("actDeleteTable", DocumentActions::tr("删除表格(&D)"), ActionIcons::table(Table::DeleteTable), QKeySequence(),
        command(&TableEditing::deleteTable));
    add("actMergeCells", DocumentActions::tr("合并单元格(&M)"), ActionIcons::table(Table::Merge), QKeySequence(),
        command(&TableEditing::mergeCells));
    add("actSplitCells", DocumentActions::tr("拆分单元格(&P)"), ActionIcons::table(Table::Split), QKeySequence(),
        command(&TableEditing::splitCells));
    const std::tuple<const char *, const char *, Selection> selections[] = {
        {"actSelectTable", QT_TRANSLATE_NOOP("lumetra::DocumentActions", "表格(&T)"), Selection::Table},
        {"actSelectColumns", QT_TRANSLATE_NOOP("lumetra::DocumentActions", "列(&C)"), Selection::Columns},
        {"actSelectRows", QT_TRANSLATE_NOOP("lumetra::DocumentActions", "行(&R)"), Selection::Rows},
        {"actSelectCell", QT_TRANSLATE_NOOP("lumetra::DocumentActions", "单元格(&E)"), Selection::Cell},
    };
    for (const auto &[name, caption, what] : selections) {
        const Selection w = what;
        // The changed cursor is only written back to the editor when TableEditing::select reports
        // success; otherwise the caret stays where it was.
        add(name, DocumentActions::tr(caption), QIcon(), QKeySequence(), [this, w] {
            QTextCursor cursor = editor->textCursor();
            if (TableEditing::select(cursor, w))
                editor->setTextCursor(cursor);
        });
    }
    const std::tuple<const char *, const char *, ActionIcons::Border, Side> sides[] = {
        {"actCellBorderLeft", QT_TRANSLATE_NOOP("lumetra::DocumentActions", "左边框(&L)"), ActionIcons::Border::Left,
         Side::Left},
        {"actCellBorderRight", QT_TRANSLATE_NOOP("lumetra::DocumentActions", "右边框(&R)"), ActionIcons::Border::Right,
         Side::Right},
        {"actCellBorderTop", QT_TRANSLATE_NOOP("lumetra::DocumentActions", "上边框(&T)"), ActionIcons::Border::Top,
         Side::Top},
        {"actCellBorderBottom", QT_TRANSLATE_NOOP("lumetra::DocumentActions", "下边框(&B)"),
         ActionIcons::Border::Bottom, Side::Bottom},
    };
    // Each side is a toggle whose check updateStates takes from that side's cell border being
    // greater than 0. All and None are plain actions that call cellBorders with true or false.
    for (const auto &[name, caption, icon, side] : sides) {
        const Side s = side;
        addToggle(name, DocumentActions::tr(caption), ActionIcons::border(icon), QKeySequence(),
                  [this, s](bool on) { cellBorder(s, on); });
    }
    add("actCellBorderAll", DocumentActions::tr("所有边框(&A)"), ActionIcons::border(ActionIcons::Border::All),
        QKeySequence(), [this] { cellBorders(true); });
    add("actCellBorderNone", DocumentActions::tr("无边框(&N)"), ActionIcons::border(ActionIcons::Border::None),
        QKeySequence(), [this] { cellBorders(false); });
    // Exclusive group for vertical cell alignment. updateStates checks exactly one member, with
    // actCellAlignDefault standing for any value other than top, middle or bottom.
    cellAlignments = new QActionGroup(q);
    const std::tuple<const char *, const char *, Qt::Alignment, QTextCharFormat::VerticalAlignment> valigns[] = {
        {"actCellAlignTop", QT_TRANSLATE_NOOP("lumetra::DocumentActions", "顶端(&T)"), Qt::AlignTop,
         QTextCharFormat::AlignTop},
        {"actCellAlignMiddle", QT_TRANSLATE_NOOP("lumetra::DocumentActions", "居中(&M)"), Qt::AlignVCenter,
         QTextCharFormat::AlignMiddle},
        {"actCellAlignBottom", QT_TRANSLATE_NOOP("lumetra::DocumentActions", "底端(&B)"), Qt::AlignBottom,
         QTextCharFormat::AlignBottom},
        {"actCellAlignDefault", QT_TRANSLATE_NOOP("lumetra::DocumentActions", "默认(&D)"), Qt::AlignTop,
         QTextCharFormat::AlignNormal},
    };
    for (const auto &[name, caption, icon, alignment] : valigns) {
        const QTextCharFormat::VerticalAlignment a = alignment;
        // The bool is ignored; tableCommand applies the fixed vertical alignment a, which is
        // AlignNormal for the default entry.
        QAction *action = addToggle(
            name, DocumentActions::tr(caption), ActionIcons::cellAlignment(icon), QKeySequence(),
            [this, a](bool) { tableCommand([a](QTextCursor &c) { return TableEditing::setCellAlignment(c, a); }); });
        cellAlignments->addAction(action);
    }
    get("actCellAlignDefault")->setIcon(QIcon());
    // The toggle's state goes straight to the overlay, and updateStates never sets it.
    addToggle("actShowGridLines", DocumentActions::tr("显示网格线(&G)"), ActionIcons::table(Table::Grid),
              QKeySequence(), [this](bool on) { overlay->setGridLines(on); });
    add("actTableProperties", DocumentActions::tr("表格属性(&P)..."), QIcon(), QKeySequence(),
        [this] { tableProperties(); });
}

// Reads the editor's cursor and current char format and brings the state-bearing actions into line
// with them. That covers the style checks, the single checked alignment, indent, table-only
// enabling, border and cell-alignment checks, and clipboard and undo availability. It runs on each
// signal wired in the constructor, after handlers that change formats or indent, and before the
// context menu is built.
void DocumentActions::Private::updateStates()
{
    // While this is true, addToggle's wrappers skip their handlers, so a trigger fired during the
    // sync cannot write a format back into the document.
    updating = true;
    const QTextCursor cursor = editor->textCursor();
    // Bold is checked for any weight from QFont::Bold up, so ExtraBold and Black check it while
    // DemiBold does not.
    const QTextCharFormat f = editor->currentCharFormat();
    get("actBold")->setChecked(f.fontWeight() >= QFont::Bold);
    get("actItalic")->setChecked(f.fontItalic());
    get("actUnderline")->setChecked(f.fontUnderline());
    get("actStrikeOut")->setChecked(f.fontStrikeOut());
    get("actOverline")->setChecked(f.fontOverline());
    get("actAllCaps")->setChecked(f.fontCapitalization() == QFont::AllUppercase);

    // Only horizontal bits count. Center is tested first, then Justify, then Right; anything else
    // checks Left, including a block with no alignment set (0). For example, AlignRight |
    // AlignAbsolute checks Right.
    const Qt::Alignment a = cursor.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
    const char *align = "actAlignLeft";
    if (a & Qt::AlignHCenter)
        align = "actAlignCenter";
    else if ((a & Qt::AlignJustify) == Qt::AlignJustify)
        align = "actAlignJustify";
    else if (a & Qt::AlignRight)
        align = "actAlignRight";
    get(align)->setChecked(true);
    get("actIndentDec")->setEnabled(cursor.blockFormat().indent() > 0);

    // One caret-in-table test decides the enabled state of the whole list. Merge and split ask
    // TableEditing separately. The border checks query cellBorder only inside a table, because &&
    // stops at a false inTable.
    const bool inTable = cursor.currentTable() != nullptr;
    for (const char *name : {"actInsertColumnLeft", "actInsertColumnRight", "actInsertRowAbove",   "actInsertRowBelow",
                             "actDeleteRows",       "actDeleteColumns",     "actDeleteTable",      "actSelectTable",
                             "actSelectColumns",    "actSelectRows",        "actSelectCell",       "actCellBorderLeft",
                             "actCellBorderRight",  "actCellBorderTop",     "actCellBorderBottom", "actCellBorderAll",
                             "actCellBorderNone",   "actCellAlignTop",      "actCellAlignMiddle",  "actCellAlignBottom",
                             "actCellAlignDefault", "actTableProperties"})
        get(name)->setEnabled(inTable);
    get("actMergeCells")->setEnabled(TableEditing::canMerge(cursor));
    get("actSplitCells")->setEnabled(TableEditing::canSplit(cursor));
    get("actCellBorderLeft")->setChecked(inTable && TableEditing::cellBorder(cursor, Side::Left) > 0);
    get("actCellBorderRight")->setChecked(inTable && TableEditing::cellBorder(cursor, Side::Right) > 0);
    get("actCellBorderTop")->setChecked(inTable && TableEditing::cellBorder(cursor, Side::Top) > 0);
    get("actCellBorderBottom")->setChecked(inTable && TableEditing::cellBorder(cursor, Side::Bottom) > 0);
    const char *cellAlign = "actCellAlignDefault";
    // Any value other than top, middle or bottom, AlignNormal included, checks the default entry.
    // cellAlignment is asked even when the caret is outside a table.
    switch (TableEditing::cellAlignment(cursor)) {
    case QTextCharFormat::AlignTop:
        cellAlign = "actCellAlignTop";
        break;
    case QTextCharFormat::AlignMiddle:
        cellAlign = "actCellAlignMiddle";
        break;
    case QTextCharFormat::AlignBottom:
        cellAlign = "actCellAlignBottom";
        break;
    default:
        break;
    }
    get(cellAlign)->setChecked(true);

    // Cut needs a selection and a writable editor, while copy needs only a selection. Both paste
    // actions follow canPaste, which the clipboard signal keeps current. The case commands need a
    // selection to act on.
    const bool selected = cursor.hasSelection();
    get("actCut")->setEnabled(selected && !editor->isReadOnly());
    get("actCopy")->setEnabled(selected);
    get("actPaste")->setEnabled(editor->canPaste());
    get("actPasteSpecial")->setEnabled(editor->canPaste());
    for (const char *name : {"actCaseUpper", "actCaseLower", "actCaseSentence", "actCaseTitle", "actCaseToggle"})
        get(name)->setEnabled(selected);
    get("actUndo")->setEnabled(editor->document()->isUndoAvailable());
    get("actRedo")->setEnabled(editor->document()->isRedoAvailable());
    updating = false;
}

// DocumentActions is a child of the editor and is deleted with it. createActions must run before
// any updateStates call, since updateStates dereferences actions by name.
DocumentActions::DocumentActions(QTextEdit *editor, QWidget *dialogParent, std::function<UserPrompts &()> prompts,
                                 TableSizeValues &tableSize)
    : QObject(editor), d(new Private)
{
    d->q = this;
    d->editor = editor;
    // Without a dialog parent, dialogs are parented to the editor.
    d->dialogParent = dialogParent ? dialogParent : editor;
    d->prompts = std::move(prompts);
    // Only the address of the caller's object is kept; that object must stay valid as long as
    // these actions. insertTableFromDialog both reads and writes it.
    d->tableSize = &tableSize;
    d->overlay = new EditorOverlay(editor);
    d->createActions();
    // One refresh serves every signal below: caret moves, format and selection changes, undo and
    // redo availability, any content edit, and clipboard changes that alter whether paste is
    // possible.
    auto update = [this] { d->updateStates(); };
    connect(editor, &QTextEdit::currentCharFormatChanged, this, update);
    connect(editor, &QTextEdit::cursorPositionChanged, this, update);
    connect(editor, &QTextEdit::selectionChanged, this, update);
    connect(editor->document(), &QTextDocument::undoAvailable, this, update);
    connect(editor->document(), &QTextDocument::redoAvailable, this, update);
    connect(editor->document(), &QTextDocument::contentsChanged, this, update);
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, update);
    // Initial sync, since none of the signals has fired yet.
    d->updateStates();
}

// Private is held by a raw pointer and deleted here. The actions and action groups are children of
// this object and are destroyed with it.
DocumentActions::~DocumentActions()
{
    delete d;
}

// Public counterpart of Private::get, keyed by QString; returns nullptr for an unknown name.
QAction *DocumentActions::action(const QString &objectName) const
{
    const auto found = d->actions.find(objectName);
    return found == d->actions.end() ? nullptr : found->second;
}

// Creates a submenu owned by menu and names it so it can be found by objectName. It is filled like
// place, with nullptr entries becoming separators.
QMenu *DocumentActions::Private::addSubmenu(QMenu *menu, const QString &caption, const char *name,
                                            std::initializer_list<const char *> items)
{
    QMenu *sub = menu->addMenu(caption);
    sub->setObjectName(QString::fromLatin1(name));
    for (const char *item : items) {
        if (item)
            sub->addAction(get(item));
        else
            sub->addSeparator();
    }
    return sub;
}

// Builds a tool button whose click runs the named action, with a ColourPicker attached. The
// picker's colourChosen goes straight to apply without the action's own colour dialog. q as
// context object ends that connection when DocumentActions is destroyed. The picker is named after
// the button plus "Picker", e.g. ToolButton36Picker.
QToolButton *DocumentActions::Private::colourButton(QToolBar *bar, const char *name, const char *action,
                                                    const std::function<void(const QColor &)> &apply)
{
    auto *button = new QToolButton(bar);
    button->setObjectName(QString::fromLatin1(name));
    button->setDefaultAction(get(action));
    auto *picker = new ColourPicker(prompts, button);
    picker->setObjectName(QString::fromLatin1(name) + QStringLiteral("Picker"));
    picker->attach(button);
    QObject::connect(picker, &ColourPicker::colourChosen, q, apply);
    bar->addWidget(button);
    return button;
}

void DocumentActions::fillMainToolBar(QToolBar *bar)
{
    d->place(bar, {"actFind", "actReplace", nullptr, "actCut", "actCopy", "actPaste", nullptr, "actUndo", "actRedo",
                   nullptr, "actInsertPicture", "actShowSpecialCharacters"});
}

void DocumentActions::fillFormattingToolBar(QToolBar *bar)
{
    d->place(bar, {"actBold", "actItalic", "actUnderline", "actStrikeOut", "actOverline", nullptr,
                   "actFontGrowOnePoint", "actFontShrinkOnePoint"});
    // The colour buttons call the same setters as the corresponding colour actions, so a colour
    // from the picker and one from the dialog are applied alike.
    d->colourButton(bar, "ToolButton36", "actFontColor", [this](const QColor &c) { d->setTextColour(c); });
    d->colourButton(bar, "ToolButton38", "actFontBackColor", [this](const QColor &c) { d->setTextBackground(c); });
    bar->addSeparator();
    d->place(bar, {"actAlignLeft", "actAlignCenter", "actAlignRight", "actAlignJustify", nullptr, "actIndentDec",
                   "actIndentInc"});
    d->colourButton(bar, "ToolButton39", "actParaColor", [this](const QColor &c) { d->setParagraphColour(c); });
}

void DocumentActions::fillTableToolBar(QToolBar *bar)
{
    d->place(bar, {"actInsertColumnLeft", "actInsertColumnRight", "actInsertRowAbove", "actInsertRowBelow", nullptr,
                   "actDeleteRows", "actDeleteColumns", "actDeleteTable", nullptr, "actMergeCells", "actSplitCells"});
}

void DocumentActions::fillCellBordersToolBar(QToolBar *bar)
{
    d->place(bar,
             {"actCellBorderLeft", "actCellBorderRight", "actCellBorderTop", "actCellBorderBottom", "actCellBorderAll",
              "actCellBorderNone", nullptr, "actCellAlignTop", "actCellAlignMiddle", "actCellAlignBottom"});
}

void DocumentActions::fillEditMenu(QMenu *menu)
{
    // The trailing nullptr puts a separator before the case submenu.
    d->place(menu, {"actUndo", "actRedo", nullptr, "actCut", "actCopy", "actPaste", "actPasteSpecial", nullptr,
                    "actFind", "actFindNext", "actReplace", nullptr});
    d->addSubmenu(menu, DocumentActions::tr("更改大小写(&A)"), "menuCharCase",
                  {"actCaseUpper", "actCaseLower", "actCaseSentence", "actCaseTitle", "actCaseToggle"});
    menu->addSeparator();
    menu->addAction(d->get("actSelectAll"));
}

void DocumentActions::fillFontMenu(QMenu *menu)
{
    menu->addAction(d->get("actFontStandard"));
    menu->addAction(d->get("actFontAdvanced"));
    menu->addSeparator();
    d->addSubmenu(menu, DocumentActions::tr("大小"), "menuFontSize",
                  {"actFontShrink", "actFontGrow", nullptr, "actFontShrinkOnePoint", "actFontGrowOnePoint"});
    d->addSubmenu(menu, DocumentActions::tr("样式"), "menuFontStyle",
                  {"actBold", "actItalic", "actUnderline", "actStrikeOut", nullptr, "actAllCaps", "actOverline"});
    menu->addSeparator();
    menu->addAction(d->get("actFontColor"));
    menu->addAction(d->get("actFontBackColor"));
}

void DocumentActions::fillParagraphMenu(QMenu *menu)
{
    d->place(menu, {"actAlignLeft", "actAlignCenter", "actAlignRight", "actAlignJustify", nullptr, "actIndentDec",
                    "actIndentInc", nullptr, "actParaColor"});
}

void DocumentActions::fillFormatMenu(QMenu *menu)
{
    d->place(menu, {"actBackground", "actBackColor", "actFillColor", nullptr, "actItemProperties"});
}

void DocumentActions::fillInsertMenu(QMenu *menu)
{
    menu->addAction(d->get("actInsertFile"));
    menu->addAction(d->get("actInsertPicture"));
    menu->addAction(d->get("actInsertSymbol"));
}

// insertTable belongs to the window and may be null; in that case the menu starts with the column
// and row inserts.
void DocumentActions::fillTableMenu(QMenu *menu, QAction *insertTable)
{
    if (insertTable)
        menu->addAction(insertTable);
    d->place(menu, {"actInsertColumnLeft", "actInsertColumnRight", "actInsertRowAbove", "actInsertRowBelow", nullptr,
                    "actDeleteRows", "actDeleteColumns", "actDeleteTable", nullptr});
    d->addSubmenu(menu, DocumentActions::tr("选择(&T)"), "menuTableSelect",
                  {"actSelectTable", "actSelectColumns", "actSelectRows", "actSelectCell"});
    d->addSubmenu(menu, DocumentActions::tr("排列单元格内容(&N)"), "menuCellAlign",
                  {"actCellAlignTop", "actCellAlignMiddle", "actCellAlignBottom", nullptr, "actCellAlignDefault"});
    d->addSubmenu(menu, DocumentActions::tr("单元格边框(&E)"), "menuCellBorders",
                  {"actCellBorderLeft", "actCellBorderRight", "actCellBorderTop", "actCellBorderBottom", nullptr,
                   "actCellBorderAll", "actCellBorderNone"});
    menu->addSeparator();
    menu->addAction(d->get("actSplitCells"));
    menu->addAction(d->get("actMergeCells"));
    menu->addSeparator();
    menu->addAction(d->get("actShowGridLines"));
    menu->addAction(d->get("actTableProperties"));
}

// Each call builds a new menu owned by parent. States are refreshed first so the shared actions
// show current enabled states. The table commands are added only when the caret is inside a table
// at the moment of the call.
QMenu *DocumentActions::contextMenu(QWidget *parent) const
{
    d->updateStates();
    auto *menu = new QMenu(parent);
    menu->setObjectName("EditorContextMenu");
    d->place(menu, {"actUndo", "actRedo", nullptr, "actCut", "actCopy", "actPaste", nullptr, "actSelectAll"});
    if (d->editor->textCursor().currentTable()) {
        menu->addSeparator();
        d->place(menu, {"actInsertRowAbove", "actInsertRowBelow", "actInsertColumnLeft", "actInsertColumnRight",
                        "actDeleteRows", "actDeleteColumns", nullptr, "actMergeCells", "actSplitCells", nullptr,
                        "actTableProperties"});
    }
    return menu;
}

// The dialog opens with the last accepted values; on cancel nothing changes and false is returned.
// On accept the values are stored back through tableSize, so the next dialog starts from them. The
// table is then inserted at a copy of the editor's cursor, which is set back on the editor, and
// the editor gets focus.
bool DocumentActions::insertTableFromDialog()
{
    TF_TABLE_SIZE dialog(*d->tableSize, d->prompts(), d->dialogParent);
    if (d->prompts().runModal(dialog) != QDialog::Accepted)
        return false;
    *d->tableSize = dialog.values();
    QTextCursor cursor = d->editor->textCursor();
    TableEditing::insertTable(cursor, *d->tableSize);
    d->editor->setTextCursor(cursor);
    d->editor->setFocus();
    return true;
}

// The merged format holds only the family list, so size and style of the selection are kept.
void DocumentActions::applyFontFamily(const QString &family)
{
    QTextCharFormat f;
    f.setFontFamilies({family});
    d->mergeCharFormat(f);
}

void DocumentActions::applyPointSize(int points)
{
    // Zero and negative sizes are ignored; a positive int is stored as the qreal point size.
    if (points <= 0)
        return;
    QTextCharFormat f;
    f.setFontPointSize(points);
    d->mergeCharFormat(f);
}

} // namespace lumetra
