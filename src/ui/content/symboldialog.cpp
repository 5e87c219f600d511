/*
 * Lets the user pick one character from a fixed list of named UTF-16 ranges. The combo box lists
 * the ranges by their translated names, and choosing one refills the grid through showBlock,
 * sixteen characters a row. symbol() reads the grid's current item, so after accept() the caller
 * gets the picked character, or an empty string when the current cell has no item.
 */
#include "ui/content/symboldialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace lumetra {

namespace {

// A named, inclusive range of code units; QT_TRANSLATE_NOOP marks the name for translation in the
// dialog's context, and tr() translates it when the combo box is filled.
struct Block
{
    const char *name;
    char16_t first;
    char16_t last;
};

const Block Blocks[] = {
    {QT_TRANSLATE_NOOP("lumetra::SymbolDialog", "CJK 符号和标点"), 0x3000, 0x303F},
    {QT_TRANSLATE_NOOP("lumetra::SymbolDialog", "全角字符"), 0xFF01, 0xFF5E},
    {QT_TRANSLATE_NOOP("lumetra::SymbolDialog", "通用标点"), 0x2010, 0x205E},
    {QT_TRANSLATE_NOOP("lumetra::SymbolDialog", "拉丁字母补充"), 0x00A1, 0x00FF},
    {QT_TRANSLATE_NOOP("lumetra::SymbolDialog", "希腊字母"), 0x0391, 0x03C9},
    {QT_TRANSLATE_NOOP("lumetra::SymbolDialog", "箭头"), 0x2190, 0x21FF},
    {QT_TRANSLATE_NOOP("lumetra::SymbolDialog", "数学运算符"), 0x2200, 0x22FF},
    {QT_TRANSLATE_NOOP("lumetra::SymbolDialog", "制表符"), 0x2500, 0x257F},
    {QT_TRANSLATE_NOOP("lumetra::SymbolDialog", "几何图形"), 0x25A0, 0x25FF},
    {QT_TRANSLATE_NOOP("lumetra::SymbolDialog", "杂项符号"), 0x2600, 0x26FF},
    {QT_TRANSLATE_NOOP("lumetra::SymbolDialog", "带圈字母数字"), 0x2460, 0x24FF},
};

constexpr int Columns = 16;

} // namespace

SymbolDialog::SymbolDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName("SymbolDialog");
    setWindowTitle(tr("符号"));
    auto *layout = new QVBoxLayout(this);
    m_blocks = new QComboBox(this);
    m_blocks->setObjectName("ComboBlock");
    for (const Block &block : Blocks)
        m_blocks->addItem(tr(block.name));
    layout->addWidget(m_blocks);
    m_grid = new QTableWidget(this);
    m_grid->setObjectName("GridSymbols");
    m_grid->setColumnCount(Columns);
    m_grid->horizontalHeader()->hide();
    m_grid->verticalHeader()->hide();
    m_grid->horizontalHeader()->setDefaultSectionSize(26);
    m_grid->verticalHeader()->setDefaultSectionSize(26);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setMinimumSize(Columns * 26 + 24, 8 * 26);
    layout->addWidget(m_grid);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("插入(&I)"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // A double click on an empty cell, where an unprintable code point was skipped, leaves the
    // dialog open.
    connect(m_grid, &QTableWidget::cellDoubleClicked, this, [this](int, int) {
        if (!symbol().isEmpty())
            accept();
    });
    // The first addItem made index 0 current before this connection existed, so the first range is
    // shown by the explicit call below.
    connect(m_blocks, &QComboBox::currentIndexChanged, this, &SymbolDialog::showBlock);
    showBlock(0);
}

void SymbolDialog::showBlock(int index)
{
    if (index < 0 || index >= int(std::size(Blocks)))
        return;
    const Block &block = Blocks[index];
    // Both ends count: a range from 0x2190 to 0x21FF holds 112 code points, which needs (112 + 15)
    // / 16 = 7 rows.
    const int count = block.last - block.first + 1;
    // Old items go, and then the row count is set for this range.
    m_grid->clearContents();
    m_grid->setRowCount((count + Columns - 1) / Columns);
    for (int i = 0; i < count; ++i) {
        const QChar c(char16_t(block.first + i));
        if (!c.isPrint())
            continue;
        auto *item = new QTableWidgetItem(QString(c));
        item->setTextAlignment(Qt::AlignCenter);
        // Code point i sits at row i / 16 and column i % 16, so unprintable ones leave gaps
        // instead of shifting the rest.
        m_grid->setItem(i / Columns, i % Columns, item);
    }
    m_grid->setCurrentCell(0, 0);
}

QString SymbolDialog::symbol() const
{
    const QTableWidgetItem *item = m_grid->currentItem();
    return item ? item->text() : QString();
}

} // namespace lumetra
