/*
 * Builds a font dialog from an existing character format and, on accept, hands back a complete
 * QTextCharFormat made from the widgets. The constructor copies each property of format into its
 * editor: face, point size, foreground and background colours, letter spacing and six style
 * checkboxes. format() reads every widget back. Colour buttons share the caller's UserPrompts, so
 * their colour dialogs can be answered in tests.
 */
#include "ui/content/advancedfontdialog.h"

#include "ui/content/colourbutton.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>

namespace lumetra {

namespace {

// Creates a named, pre-set checkbox, whose object name lets tests find it.
QCheckBox *check(const QString &caption, const char *name, bool on, QWidget *parent)
{
    auto *box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    box->setChecked(on);
    return box;
}

} // namespace

AdvancedFontDialog::AdvancedFontDialog(const QTextCharFormat &format, qreal defaultSize, UserPrompts &prompts,
                                       QWidget *parent)
    : QDialog(parent)
{
    setObjectName("AdvancedFontDialog");
    setWindowTitle(tr("字体"));
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    m_face = new QFontComboBox(this);
    m_face->setObjectName("ComboFace");
    const QStringList families = format.fontFamilies().toStringList();
    // A format with no family leaves the combo box on its default font.
    if (!families.isEmpty())
        m_face->setEditText(families.first());
    m_size = new QSpinBox(this);
    m_size->setObjectName("SpinSize");
    m_size->setRange(1, 1638);
    // An unset size (0) falls back to defaultSize, and the value is rounded to whole points, so
    // 10.5 becomes 11 and 0 with a defaultSize of 9 becomes 9.
    m_size->setValue(int(std::lround(format.fontPointSize() > 0 ? format.fontPointSize() : defaultSize)));
    const QBrush foreground = format.foreground();
    // A format with no foreground brush gives an invalid colour, which the button shows as "无".
    m_colour = new ColourButton(foreground.style() != Qt::NoBrush ? foreground.color() : QColor(), prompts, this);
    m_colour->setObjectName("ButtonColour");
    const QBrush background = format.background();
    m_background = new ColourButton(background.style() != Qt::NoBrush ? background.color() : QColor(), prompts, this);
    m_background->setObjectName("ButtonBackground");
    m_spacing = new QDoubleSpinBox(this);
    m_spacing->setObjectName("SpinSpacing");
    m_spacing->setRange(-20, 100);
    m_spacing->setDecimals(1);
    m_spacing->setSuffix(tr(" 像素"));
    // Only absolute spacing is carried over, and percentage spacing starts at 0 pixels.
    m_spacing->setValue(format.fontLetterSpacingType() == QFont::AbsoluteSpacing ? format.fontLetterSpacing() : 0);
    form->addRow(tr("字体(&F):"), m_face);
    form->addRow(tr("大小(&S):"), m_size);
    form->addRow(tr("颜色(&C):"), m_colour);
    form->addRow(tr("背景(&B):"), m_background);
    form->addRow(tr("字间距(&P):"), m_spacing);
    layout->addLayout(form);

    auto *styles = new QGroupBox(tr("样式"), this);
    auto *grid = new QGridLayout(styles);
    // Any weight of Bold or heavier checks the box, but format() writes back exactly Bold or
    // Normal.
    m_bold = check(tr("粗体"), "CheckBold", format.fontWeight() >= QFont::Bold, styles);
    m_italic = check(tr("斜体"), "CheckItalic", format.fontItalic(), styles);
    m_underline = check(tr("下划线"), "CheckUnderline", format.fontUnderline(), styles);
    m_strikeOut = check(tr("删除线"), "CheckStrikeOut", format.fontStrikeOut(), styles);
    m_overline = check(tr("上划线"), "CheckOverline", format.fontOverline(), styles);
    m_allCaps = check(tr("全部大写"), "CheckAllCaps", format.fontCapitalization() == QFont::AllUppercase, styles);
    const QCheckBox *boxes[] = {m_bold, m_italic, m_underline, m_strikeOut, m_overline, m_allCaps};
    // The six boxes fill a two-column grid of three rows: index 3 goes to row 1, column 1.
    for (int i = 0; i < 6; ++i)
        grid->addWidget(const_cast<QCheckBox *>(boxes[i]), i / 2, i % 2);
    layout->addWidget(styles);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName("Buttons");
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// Every property is set explicitly, so merging this format overrides each of them on the
// selection, except an invalid foreground.
QTextCharFormat AdvancedFontDialog::format() const
{
    QTextCharFormat f;
    f.setFontFamilies({m_face->currentText()});
    f.setFontPointSize(m_size->value());
    // With no foreground chosen, no foreground is set, so a merge keeps the text's existing
    // colour.
    if (m_colour->colour().isValid())
        f.setForeground(m_colour->colour());
    // An invalid background becomes NoBrush, so a merge clears any highlight.
    f.setBackground(m_background->colour().isValid() ? QBrush(m_background->colour()) : QBrush(Qt::NoBrush));
    f.setFontWeight(m_bold->isChecked() ? QFont::Bold : QFont::Normal);
    f.setFontItalic(m_italic->isChecked());
    f.setFontUnderline(m_underline->isChecked());
    f.setFontStrikeOut(m_strikeOut->isChecked());
    f.setFontOverline(m_overline->isChecked());
    f.setFontCapitalization(m_allCaps->isChecked() ? QFont::AllUppercase : QFont::MixedCase);
    // The spacing type is always written as absolute, so a merge also switches a percentage-spaced
    // selection to pixels.
    f.setFontLetterSpacingType(QFont::AbsoluteSpacing);
    f.setFontLetterSpacing(m_spacing->value());
    return f;
}

} // namespace lumetra
