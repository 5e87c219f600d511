/*
 * A small modal form that edits either a picture's width and height or a table cell's background
 * and vertical alignment, depending on which constructor is used. Each constructor keeps the
 * original format and adds only its own widgets. picture() and cell() copy that stored format and
 * change just the edited properties. Each returns the stored format unchanged when the dialog was
 * built for the other kind.
 */
#include "ui/content/itempropertiesdialog.h"

#include "content/document/formatcodec.h"
#include "ui/content/colourbutton.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QSpinBox>

#include <cmath>

namespace lumetra {

namespace {

// The box allows 1 to MaxPictureSide pixels. It starts at the format's size, rounded, or at the
// natural size when the format sets none. For example, width 0 with a 640-wide image gives 640,
// and a zero natural size still gives 1.
QSpinBox *sizeBox(const char *name, qreal value, int natural, QWidget *parent)
{
    auto *box = new QSpinBox(parent);
    box->setObjectName(name);
    box->setRange(1, MaxPictureSide);
    box->setSuffix(ItemPropertiesDialog::tr(" 像素"));
    box->setValue(value > 0 ? int(std::lround(value)) : std::max(1, natural));
    return box;
}

} // namespace

ItemPropertiesDialog::ItemPropertiesDialog(const QTextImageFormat &picture, const QSize &natural, QWidget *parent)
    : QDialog(parent), m_picture(picture)
{
    setObjectName("ItemPropertiesDialog");
    setWindowTitle(tr("图片属性"));
    auto *form = new QFormLayout(this);
    m_width = sizeBox("SpinWidth", picture.width(), natural.width(), this);
    m_height = sizeBox("SpinHeight", picture.height(), natural.height(), this);
    form->addRow(tr("宽度(&W):"), m_width);
    form->addRow(tr("高度(&H):"), m_height);
    addButtons();
}

ItemPropertiesDialog::ItemPropertiesDialog(const QTextTableCellFormat &cell, UserPrompts &prompts, QWidget *parent)
    : QDialog(parent), m_cell(cell)
{
    setObjectName("ItemPropertiesDialog");
    setWindowTitle(tr("单元格属性"));
    auto *form = new QFormLayout(this);
    const QBrush background = cell.background();
    // A NoBrush background means the cell has none, and it is shown as an invalid colour.
    m_background = new ColourButton(background.style() == Qt::NoBrush ? QColor() : background.color(), prompts, this);
    m_background->setObjectName("ButtonBackground");
    m_alignment = new QComboBox(this);
    m_alignment->setObjectName("ComboAlignment");
    // Each item carries its alignment value as data. AlignNormal stands for leaving the property
    // unset.
    m_alignment->addItem(tr("默认"), int(QTextCharFormat::AlignNormal));
    m_alignment->addItem(tr("顶端"), int(QTextCharFormat::AlignTop));
    m_alignment->addItem(tr("居中"), int(QTextCharFormat::AlignMiddle));
    m_alignment->addItem(tr("底端"), int(QTextCharFormat::AlignBottom));
    // findData returns -1 for an alignment that is not listed, and max then selects the first
    // item.
    m_alignment->setCurrentIndex(std::max(0, m_alignment->findData(int(cell.verticalAlignment()))));
    form->addRow(tr("背景颜色(&B):"), m_background);
    form->addRow(tr("内容对齐(&A):"), m_alignment);
    addButtons();
}

void ItemPropertiesDialog::addButtons()
{
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName("Buttons");
    // The cast holds because both constructors create a QFormLayout on this dialog before calling
    // addButtons.
    static_cast<QFormLayout *>(layout())->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

QTextImageFormat ItemPropertiesDialog::picture() const
{
    QTextImageFormat f = m_picture;
    // Only the picture constructor creates the spin boxes, so a cell dialog returns m_picture as
    // it was.
    if (m_width) {
        f.setWidth(m_width->value());
        f.setHeight(m_height->value());
    }
    return f;
}

QTextTableCellFormat ItemPropertiesDialog::cell() const
{
    QTextTableCellFormat f = m_cell;
    // Only the cell constructor creates the combo box and colour button.
    if (!m_alignment)
        return f;
    if (m_background->colour().isValid())
        f.setBackground(m_background->colour());
    else
        f.clearBackground();
    const auto alignment = QTextCharFormat::VerticalAlignment(m_alignment->currentData().toInt());
    // AlignNormal removes the property rather than storing it, so the cell falls back to the
    // default alignment.
    if (alignment == QTextCharFormat::AlignNormal)
        f.clearProperty(QTextFormat::TextVerticalAlignment);
    else
        f.setVerticalAlignment(alignment);
    return f;
}

} // namespace lumetra
