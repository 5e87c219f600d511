/*
 * Shows a colour as a swatch icon and, when clicked, asks UserPrompts for a new one.
 */
#include "ui/content/colourbutton.h"

#include "ui/app/userprompts.h"

#include <QPainter>
#include <QPixmap>

namespace lumetra {

ColourButton::ColourButton(const QColor &colour, UserPrompts &prompts, QWidget *parent)
    : QPushButton(parent), m_prompts(prompts)
{
    setColour(colour);
    connect(this, &QPushButton::clicked, this, [this] {
        // With no colour yet, the dialog opens on red, and Cancel leaves the colour unchanged.
        const QColor chosen = m_prompts.chooseColour(this, m_colour.isValid() ? m_colour : QColor(Qt::red));
        if (chosen.isValid())
            setColour(chosen);
    });
}

void ColourButton::setColour(const QColor &colour)
{
    m_colour = colour;
    QPixmap swatch(32, 12);
    // An invalid colour is shown as a transparent swatch crossed by a diagonal line, labelled "无".
    swatch.fill(colour.isValid() ? colour : QColor(Qt::transparent));
    if (!colour.isValid()) {
        QPainter painter(&swatch);
        painter.drawLine(0, 11, 31, 0);
    }
    setIcon(QIcon(swatch));
    setIconSize(swatch.size());
    setText(colour.isValid() ? QString() : tr("无"));
}

} // namespace lumetra
