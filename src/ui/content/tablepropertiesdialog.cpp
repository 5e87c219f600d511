/*
 * A dialog that shows a table's format for editing and writes it back. The constructor reads the
 * outer border, padding, spacing and background from the table format, and the cell border from
 * the own-border properties of cell (0, 0), falling back to red or black when a brush has no
 * style. apply() sets the table format, gives every cell the chosen border both as its drawn
 * border and as its own border, and then calls fitOuterBorder so edge cells show the outer border
 * again.
 */
#include "ui/content/tablepropertiesdialog.h"

#include "ui/content/tableediting.h"

#include "ui/content/colourbutton.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QSpinBox>
#include <QTextCursor>
#include <QTextTable>
#include <QVBoxLayout>

#include <cmath>

namespace lumetra {

namespace {

QSpinBox *spin(const char *name, int maximum, qreal value, QWidget *parent)
{
    auto *box = new QSpinBox(parent);
    box->setObjectName(name);
    box->setRange(0, maximum);
    box->setValue(int(std::lround(value)));
    return box;
}

// A brush with no style carries no colour worth showing, so the fallback fills the colour button.
QColor brushColour(const QBrush &brush, const QColor &fallback)
{
    return brush.style() == Qt::NoBrush ? fallback : brush.color();
}

} // namespace

TablePropertiesDialog::TablePropertiesDialog(QTextTable *table, UserPrompts &prompts, QWidget *parent) : QDialog(parent)
{
    setObjectName("TablePropertiesDialog");
    setWindowTitle(tr("表格属性"));
    const QTextTableFormat format = table->format();
    // Cell (0, 0) stands for every cell: its own border fills the inner-border controls.
    const QTextTableCellFormat cell = table->cellAt(0, 0).format().toTableCellFormat();
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    m_border = spin("SpinBorder", 63, format.border(), this);
    m_borderColour = new ColourButton(brushColour(format.borderBrush(), Qt::red), prompts, this);
    m_borderColour->setObjectName("ButtonBorderColour");
    m_cellBorder = spin("SpinCellBorder", 63, TableEditing::ownBorder(cell), this);
    m_cellBorderColour = new ColourButton(brushColour(TableEditing::ownBorderBrush(cell), Qt::red), prompts, this);
    m_cellBorderColour->setObjectName("ButtonCellBorderColour");
    m_padding = spin("SpinPadding", 100, format.cellPadding(), this);
    m_spacing = spin("SpinSpacing", 100, format.cellSpacing(), this);
    m_background = new ColourButton(brushColour(format.background(), Qt::black), prompts, this);
    m_background->setObjectName("ButtonBackground");
    m_noBackground = new QCheckBox(tr("透明"), this);
    m_noBackground->setObjectName("CheckNoBackground");
    m_noBackground->setChecked(format.background().style() == Qt::NoBrush);
    form->addRow(tr("外边框宽度:"), m_border);
    form->addRow(tr("外边框颜色:"), m_borderColour);
    form->addRow(tr("内边框宽度:"), m_cellBorder);
    form->addRow(tr("内边框颜色:"), m_cellBorderColour);
    form->addRow(tr("单元格边距:"), m_padding);
    form->addRow(tr("单元格间距:"), m_spacing);
    form->addRow(tr("背景颜色:"), m_background);
    form->addRow(QString(), m_noBackground);
    layout->addLayout(form);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName("Buttons");
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void TablePropertiesDialog::apply(QTextTable *table) const
{
    // The cursor only brackets the edit block, which makes the whole apply one undo step.
    QTextCursor cursor = table->firstCursorPosition();
    cursor.beginEditBlock();
    QTextTableFormat format = table->format();
    format.setBorder(m_border->value());
    format.setBorderBrush(m_borderColour->colour());
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setCellPadding(m_padding->value());
    format.setCellSpacing(m_spacing->value());
    // Shared borders only make sense without space between the cells.
    format.setBorderCollapse(m_spacing->value() == 0);
    if (m_noBackground->isChecked())
        format.setBackground(Qt::NoBrush);
    else
        format.setBackground(m_background->colour());
    table->setFormat(format);
    for (int r = 0; r < table->rows(); ++r) {
        for (int c = 0; c < table->columns(); ++c) {
            QTextTableCell cell = table->cellAt(r, c);
            // Positions inside a merged cell are skipped, so each cell is formatted once.
            if (cell.row() != r || cell.column() != c)
                continue;
            QTextTableCellFormat f = cell.format().toTableCellFormat();
            f.setBorder(m_cellBorder->value());
            f.setBorderBrush(m_cellBorderColour->colour());
            f.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
            TableEditing::setOwnBorder(f, m_cellBorder->value(), m_cellBorderColour->colour());
            cell.setFormat(f);
        }
    }
    // This must come after the cell loop, which has just overwritten the edge sides with the cell
    // border.
    TableEditing::fitOuterBorder(table);
    cursor.endEditBlock();
}

} // namespace lumetra
