/*
 * A single-column tree of one display root, its program nodes and their zone nodes. Each item
 * keeps a language-independent caption in CaptionRole and an icon index in Qt::UserRole;
 * setCaption, setImage and retranslate rebuild the shown text and icon from these, so lookups and
 * the node-kind tests compare stored captions, never shown text. resetToRoot must create the root
 * before program nodes are added under it. Mouse presses, key releases and double clicks are
 * passed on as signals after the base handling has updated the selection.
 */
#include "ui/project/programtree.h"

#include "project/treecaptions.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace lumetra {

ProgramTree::ProgramTree(QWidget *parent) : QTreeWidget(parent)
{
    setObjectName(QStringLiteral("OBJECT_TREE"));
    setHeaderHidden(true);
    setColumnCount(1);
    // Run before any item exists, so here it only sets the tool tip.
    retranslate();
    // Items cannot be edited and at most one is selected; the context menu is left to whoever
    // handles customContextMenuRequested.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setContextMenuPolicy(Qt::CustomContextMenu);
}

// A new icon is painted on each call; any index other than the four named kinds gets the program
// look.
QIcon ProgramTree::image(int index)
{
    // Small drawn icons: a letter on a coloured square per kind.
    struct Look
    {
        QColor color;
        QString letter;
    };
    Look look;
    switch (index) {
    case TextImage:
        look = {QColor(200, 40, 40), tr("文", "icon letter of a text zone")};
        break;
    case ClockImage:
        look = {QColor(30, 130, 60), tr("时", "icon letter of a clock zone")};
        break;
    case PictureImage:
        look = {QColor(40, 80, 200), tr("图", "icon letter of a picture zone")};
        break;
    case DisplayImage:
        look = {QColor(60, 60, 60), tr("屏", "icon letter of the display")};
        break;
    default:
        look = {QColor(200, 130, 0), tr("节", "icon letter of a program")};
        break;
    }
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(look.color);
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(QRectF(0, 0, 16, 16), 3, 3);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPixelSize(12);
    painter.setFont(font);
    painter.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, look.letter);
    return QIcon(pixmap);
}

void ProgramTree::setImage(QTreeWidgetItem *item, int index)
{
    item->setIcon(0, image(index));
    // The index is kept so retranslate can repaint the icon with the letter of the new language.
    item->setData(0, Qt::UserRole, index);
}

QTreeWidgetItem *ProgramTree::resetToRoot()
{
    // Every node goes; the tree is left with one current display node captioned for display 0.
    clear();
    auto *rootNode = new QTreeWidgetItem(this);
    setCaption(rootNode, displayCaption(0));
    setImage(rootNode, DisplayImage);
    setCurrentItem(rootNode);
    return rootNode;
}

QTreeWidgetItem *ProgramTree::root() const
{
    // Null on an empty tree.
    return topLevelItemCount() > 0 ? topLevelItem(0) : nullptr;
}

QTreeWidgetItem *ProgramTree::addProgramNode(int program)
{
    // Expects a root from resetToRoot; program nodes hang under it and it is expanded to show
    // them.
    auto *node = new QTreeWidgetItem(root());
    setCaption(node, programCaption(program));
    setImage(node, ProgramImage);
    root()->setExpanded(true);
    return node;
}

QTreeWidgetItem *ProgramTree::addZoneNode(QTreeWidgetItem *programNode, int templateId, int zone, int zoneType)
{
    auto *node = new QTreeWidgetItem(programNode);
    setCaption(node, zoneCaption(templateId, zone));
    setImage(node, zoneType);
    programNode->setExpanded(true);
    return node;
}

QList<QTreeWidgetItem *> ProgramTree::nodes() const
{
    QList<QTreeWidgetItem *> list;
    // Pre-order walk of every item; the const_cast is needed because the iterator takes a
    // non-const tree.
    for (QTreeWidgetItemIterator it(const_cast<ProgramTree *>(this)); *it; ++it)
        list << *it;
    return list;
}

bool ProgramTree::isProgramNode(const QTreeWidgetItem *item)
{
    // The root has no parent, so it is neither kind; a child of a display caption is a program
    // node, anything deeper a zone node.
    return item && item->parent() && isDisplayCaption(caption(item->parent()));
}

bool ProgramTree::isZoneNode(const QTreeWidgetItem *item)
{
    return item && item->parent() && !isDisplayCaption(caption(item->parent()));
}

bool ProgramTree::find_jiemu(const QString &programName)
{
    for (QTreeWidgetItem *node : nodes()) {
        // The first node with a parent and that caption is selected.
        if (node->parent() && caption(node) == programName) {
            setCurrentItem(node);
            return true;
        }
    }
    return false;
}

bool ProgramTree::find_fenqu(const QString &programName, int zone, int zoneType)
{
    const QString wanted = QStringLiteral("分区") + QString::number(zone);
    for (QTreeWidgetItem *node : nodes()) {
        // Zone captions carry one trailing mark, dropped by chopped(1) before the exact compare;
        // for zone 1, 分区10 plus its mark chops to 分区10 and does not match 分区1.
        if (node->parent() && caption(node->parent()) == programName && caption(node).chopped(1) == wanted) {
            setCurrentItem(node);
            setImage(node, zoneType);
            return true;
        }
    }
    return false;
}

namespace {
// Beside the shown text: the shown text changes with the language.
constexpr int CaptionRole = Qt::UserRole + 1;
} // namespace

QString ProgramTree::caption(const QTreeWidgetItem *item)
{
    return item->data(0, CaptionRole).toString();
}

void ProgramTree::setCaption(QTreeWidgetItem *item, const QString &caption)
{
    item->setData(0, CaptionRole, caption);
    item->setText(0, shownCaption(caption));
}

QString ProgramTree::shownCaption(const QString &caption)
{
    // Display index 0 is shown as 显示屏-1.
    if (isDisplayCaption(caption))
        return tr("显示屏-%1").arg(displayIndexFromCaption(caption) + 1);
    if (const int program = programNumberFromCaption(caption))
        return tr("节目%1").arg(program);
    if (const int zone = zoneNumberFromCaption(caption))
        return tr("分区%1").arg(zone) + caption.right(1); // "*" marks the main zone
    // A caption matching none of the three rules is shown unchanged.
    return caption;
}

void ProgramTree::retranslate()
{
    setToolTip(tr("单击选择对应项目"));
    for (QTreeWidgetItem *node : nodes()) {
        // Text and icon are rebuilt from the stored caption and kind only, so a language change
        // needs no model access.
        node->setText(0, shownCaption(caption(node)));
        setImage(node, node->data(0, Qt::UserRole).toInt());
    }
}

void ProgramTree::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QTreeWidget::changeEvent(event);
}

void ProgramTree::mousePressEvent(QMouseEvent *event)
{
    // The base handler runs first so currentItem already names the clicked node when the navigator
    // reads it.
    QTreeWidget::mousePressEvent(event);
    if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton)
        emit selectionHandlingRequested();
}

void ProgramTree::keyReleaseEvent(QKeyEvent *event)
{
    QTreeWidget::keyReleaseEvent(event);
    // Auto-repeated releases are skipped, so holding an arrow key runs the handling once, on the
    // final release.
    if (!event->isAutoRepeat())
        emit selectionHandlingRequested();
}

void ProgramTree::mouseDoubleClickEvent(QMouseEvent *event)
{
    QTreeWidget::mouseDoubleClickEvent(event);
    // Emitted for every double click; the navigator decides whether it applies to a picture zone.
    emit pictureZoneEditRequested();
}

} // namespace lumetra
