#pragma once

#include <QDialog>
#include <QTextFormat>

class QComboBox;
class QSpinBox;

namespace lumetra {

class ColourButton;
class UserPrompts;

// "对象属性": a picture's size ("图片属性"), or a table cell's background and
// the alignment of its content ("单元格属性").
class ItemPropertiesDialog : public QDialog
{
    Q_OBJECT
public:
    ItemPropertiesDialog(const QTextImageFormat &picture, const QSize &natural, QWidget *parent);
    // prompts answers the background colour button.
    ItemPropertiesDialog(const QTextTableCellFormat &cell, UserPrompts &prompts, QWidget *parent);

    QTextImageFormat picture() const;
    QTextTableCellFormat cell() const;

private:
    void addButtons();

    QTextImageFormat m_picture;
    QTextTableCellFormat m_cell;
    QSpinBox *m_width = nullptr;
    QSpinBox *m_height = nullptr;
    ColourButton *m_background = nullptr;
    QComboBox *m_alignment = nullptr;
};

} // namespace lumetra
