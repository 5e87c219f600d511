#pragma once

#include <QColor>
#include <QPushButton>

namespace lumetra {

class UserPrompts;

// A button that shows a colour and asks for another when clicked. With
// "none" allowed, an invalid colour stands for no colour.
class ColourButton : public QPushButton
{
    Q_OBJECT
public:
    // prompts answers the colour dialog.
    ColourButton(const QColor &colour, UserPrompts &prompts, QWidget *parent);

    QColor colour() const { return m_colour; }
    void setColour(const QColor &colour);

private:
    QColor m_colour;
    UserPrompts &m_prompts;
};

} // namespace lumetra
