/*
 * Builds a shown QTextEdit wired to DocumentActions, with helpers that trigger actions by name,
 * place the caret or a cell selection in the document's first table, and script the table dialog
 * through prompts. The free functions work on any QTextDocument: a serialize and deserialize round
 * trip through NativeDocument, the first table, a cell's text, and filling every cell with its row
 * and column. The table helpers look only at the root frame's direct children, so a table nested
 * in another frame is not found.
 */
#pragma once

// The rich-text editor's actions on a bare editor, as the main window sets
// them up, for the editing and table tests.

#include "uifixture.h"

#include "content/document/nativedocument.h"
#include "ui/content/documentactions.h"
#include "ui/content/tablesizevalues.h"

#include <QAction>
#include <QDialog>
#include <QPalette>
#include <QPushButton>
#include <QSpinBox>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>
#include <QTextTable>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>

namespace lumetra::test {

// The editor as the window sets it up: black, red text, no margins; its
// dialogs are answered through prompts.
struct Editor
{
    // Answers the dialogs that the actions open; answerTableDialog sets its modal handler after
    // construction.
    TestPrompts prompts;
    TableSizeValues tableSize; // kept by the main window between openings
    QWidget window;
    QTextEdit *edit;
    DocumentActions *actions;

    // Black base, red text, no document margin and a 12 point default font give each test the same
    // starting format.
    Editor()
    {
        auto *layout = new QVBoxLayout(&window);
        edit = new QTextEdit(&window);
        layout->addWidget(edit);
        QPalette palette = edit->palette();
        palette.setColor(QPalette::Base, Qt::black);
        palette.setColor(QPalette::Text, Qt::red);
        edit->setPalette(palette);
        edit->document()->setDocumentMargin(0);
        QFont font = edit->document()->defaultFont();
        font.setPointSize(12);
        edit->document()->setDefaultFont(font);
        // The lambda captures this and hands back prompts by reference each time, so a handler
        // installed later is the one a dialog meets.
        actions = new DocumentActions(
            edit, &window, [this]() -> UserPrompts & { return prompts; }, tableSize);
        window.resize(400, 300);
        window.show();
    }

    // An unknown action name ends the whole run through qFatal instead of returning null to the
    // test.
    QAction *act(const char *name) const
    {
        QAction *a = actions->action(QString::fromLatin1(name));
        if (!a)
            qFatal("no action %s", name);
        return a;
    }
    void trigger(const char *name) const { act(name)->trigger(); }
    // Returns the first QTextTable among the root frame's children, or null when there is none.
    QTextTable *table() const
    {
        for (QTextFrame *frame : edit->document()->rootFrame()->childFrames()) {
            if (auto *t = qobject_cast<QTextTable *>(frame))
                return t;
        }
        return nullptr;
    }
    // Requires a table to exist, because table() is dereferenced without a check.
    void caretInCell(int row, int column) const
    {
        edit->setTextCursor(table()->cellAt(row, column).firstCursorPosition());
    }
    // The anchor is the first position of the first cell and the cursor goes to the last position
    // of the second, which selects the block of cells between them.
    void selectCells(int row0, int column0, int row1, int column1) const
    {
        QTextCursor c = edit->textCursor();
        c.setPosition(table()->cellAt(row0, column0).firstPosition());
        c.setPosition(table()->cellAt(row1, column1).lastPosition(), QTextCursor::KeepAnchor);
        edit->setTextCursor(c);
    }
    // Answers "插入表格" as the operator does: spin boxes, then a button.
    void answerTableDialog(int columns, int rows, int outer, int inner, bool ok = true)
    {
        // Captured by value, so the sizes outlive this call. SpinEdit2 takes columns, SpinEdit1
        // rows, SpinEdit3 outer and SpinEdit4 inner, then bok or bcancel closes the dialog and its
        // result is returned.
        prompts.modal = [=](QDialog &dialog) {
            dialog.findChild<QSpinBox *>("SpinEdit2")->setValue(columns);
            dialog.findChild<QSpinBox *>("SpinEdit1")->setValue(rows);
            dialog.findChild<QSpinBox *>("SpinEdit3")->setValue(outer);
            dialog.findChild<QSpinBox *>("SpinEdit4")->setValue(inner);
            dialog.findChild<QPushButton *>(ok ? "bok" : "bcancel")->click();
            return dialog.result();
        };
    }
};

// A save and load through NativeDocument into a fresh document, so tests can check what survives
// the file format.
inline std::unique_ptr<QTextDocument> reloaded(const QTextDocument &document)
{
    auto copy = std::make_unique<QTextDocument>();
    NativeDocument::deserialize(*copy, NativeDocument::serialize(document));
    return copy;
}

inline QTextTable *firstTable(QTextDocument &document)
{
    for (QTextFrame *frame : document.rootFrame()->childFrames()) {
        if (auto *t = qobject_cast<QTextTable *>(frame))
            return t;
    }
    return nullptr;
}

// Selects from the cell's first to its last position; selectedText marks paragraph breaks inside
// the cell with U+2029.
inline QString cellText(QTextTable *table, int row, int column)
{
    const QTextTableCell cell = table->cellAt(row, column);
    QTextCursor c = cell.firstCursorPosition();
    c.setPosition(cell.lastPosition(), QTextCursor::KeepAnchor);
    return c.selectedText();
}

// Writes the row number followed by the column number at the start of each cell, e.g. "12" in row
// 1, column 2, ahead of any text the cell already has.
inline void fillCells(QTextTable *table)
{
    for (int r = 0; r < table->rows(); ++r) {
        for (int c = 0; c < table->columns(); ++c)
            table->cellAt(r, c).firstCursorPosition().insertText(QStringLiteral("%1%2").arg(r).arg(c));
    }
}

} // namespace lumetra::test
