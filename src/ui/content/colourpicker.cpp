/*
 * Builds a drop-down colour menu that holds a single embedded widget: an "自动" button, a grid of
 * fixed swatches, and "其他颜色..." for the colour dialog. Each choice closes the menu and emits
 * colourChosen, with an invalid colour meaning "自动". Prompts come from a function called at click
 * time, so the current UserPrompts is the one used.
 */
#include "ui/content/colourpicker.h"

#include "ui/app/userprompts.h"

#include <QGridLayout>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>

namespace lumetra {

namespace {

// There are 40 entries, laid out eight to a row in five rows.
const QRgb Palette[] = {
    0x000000, 0x993300, 0x333300, 0x003300, 0x003366, 0x000080, 0x333399, 0x333333, //
    0x800000, 0xFF6600, 0x808000, 0x008000, 0x008080, 0x0000FF, 0x666699, 0x808080, //
    0xFF0000, 0xFF9900, 0x99CC00, 0x339966, 0x33CCCC, 0x3366FF, 0x800080, 0x969696, //
    0xFF00FF, 0xFFCC00, 0xFFFF00, 0x00FF00, 0x00FFFF, 0x00CCFF, 0x993366, 0xC0C0C0, //
    0xFF99CC, 0xFFCC99, 0xFFFF99, 0xCCFFCC, 0xCCFFFF, 0x99CCFF, 0xCC99FF, 0xFFFFFF,
};

} // namespace

ColourPicker::ColourPicker(std::function<UserPrompts &()> prompts, QWidget *parent)
    : QMenu(parent), m_prompts(std::move(prompts))
{
    auto *panel = new QWidget(this);
    panel->setObjectName("ColourGrid");
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(4, 4, 4, 4);
    auto *automatic = new QPushButton(tr("自动"), panel);
    automatic->setObjectName("ColourAuto");
    layout->addWidget(automatic);
    // "自动" is sent as an invalid QColor.
    connect(automatic, &QPushButton::clicked, this, [this] { choose(QColor()); });

    auto *grid = new QGridLayout;
    grid->setSpacing(2);
    int index = 0;
    for (QRgb rgb : Palette) {
        auto *swatch = new QToolButton(panel);
        const QColor colour = QColor::fromRgb(rgb);
        // Object names are "Colour" plus the upper-case hex digits, so 0xFF6600 becomes
        // "ColourFF6600".
        swatch->setObjectName(QStringLiteral("Colour%1").arg(colour.name().mid(1).toUpper()));
        swatch->setFixedSize(18, 18);
        swatch->setToolTip(colour.name());
        swatch->setStyleSheet(
            QStringLiteral("QToolButton { background: %1; border: 1px solid gray; }").arg(colour.name()));
        connect(swatch, &QToolButton::clicked, this, [this, colour] { choose(colour); });
        grid->addWidget(swatch, index / 8, index % 8);
        ++index;
    }
    layout->addLayout(grid);
    auto *more = new QPushButton(tr("其他颜色..."), panel);
    more->setObjectName("ColourMore");
    layout->addWidget(more);
    connect(more, &QPushButton::clicked, this, [this] {
        // The menu closes before the modal colour dialog opens. Cancel emits nothing, so the
        // previous colour stays.
        hide();
        const QColor colour = m_prompts().chooseColour(parentWidget(), Qt::red);
        if (colour.isValid())
            emit colourChosen(colour);
    });

    auto *action = new QWidgetAction(this);
    // The whole panel is the menu's only action, so the menu shows just this widget.
    action->setDefaultWidget(panel);
    addAction(action);
}

void ColourPicker::attach(QToolButton *button)
{
    // InstantPopup opens the menu on any press, with no separate arrow.
    button->setMenu(this);
    button->setPopupMode(QToolButton::InstantPopup);
    // QToolButton lets go of its pressed look when the menu's event loop
    // starts on some styles; hold it explicitly.
    connect(this, &QMenu::aboutToShow, button, [button] { button->setDown(true); });
    connect(this, &QMenu::aboutToHide, button, [button] { button->setDown(false); });
}

// Closes the menu and emits the colour, or an invalid one for "自动".
void ColourPicker::choose(const QColor &colour)
{
    hide();
    emit colourChosen(colour);
}

} // namespace lumetra
