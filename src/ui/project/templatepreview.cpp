/*
 * Builds one preview panel per template (showOnly keeps one visible), each holding zone frames
 * with picture labels, splitter bars and a yellow outline around the selected zone. Layout is
 * computed in LEDs and shown m_scale times larger (1 to 5); split() reads the split back from zone
 * frame sizes divided by the scale, so the frames themselves hold that state. One event filter
 * serves every child by its properties: bars drag in whole LEDs, limited by barDragLimit, and emit
 * barMoved on release; panels drag around the pane, are clamped to non-negative positions and emit
 * panelDropped; a press on a zone picture emits zonePictureClicked. Zone images are kept per panel
 * and recut whenever scale or sizes change.
 */
#include "ui/project/templatepreview.h"

#include "layout/zonelayout.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>

#include <algorithm>

namespace lumetra {

namespace {
// Border and Bar are in LEDs, since positions pass through scaled; OutlineWidth is in screen
// pixels.
constexpr int Border = 6;
constexpr int Bar = 5;
constexpr int OutlineWidth = 2;

QRect scaled(const QRect &r, int k)
{
    // Position and size are both multiplied: (6,6,64,32) at k = 2 becomes (12,12,128,64).
    return QRect(r.x() * k, r.y() * k, r.width() * k, r.height() * k);
}

// Rounds towards minus infinity, so that a drag left or up of the panel's
// border still counts whole LEDs.
int floorDiv(int value, int k)
{
    // For -3 with k = 2 this gives -(4/2) = -2, where plain integer division would give -1.
    return value >= 0 ? value / k : -((-value + k - 1) / k);
}

QFrame *makeFrame(QWidget *parent, const QString &name, const QColor &color)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(name);
    // Without auto-fill the Window colour set below would not be painted.
    frame->setAutoFillBackground(true);
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Window, color);
    frame->setPalette(palette);
    return frame;
}
} // namespace

TemplatePreview::TemplatePreview(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TemplatePreview"));
    const QString panelNames[4] = {QStringLiteral("m1"), QStringLiteral("M2"), QStringLiteral("M3"),
                                   QStringLiteral("M4")};
    const QString barNames[4][2] = {{QString(), QString()},
                                    {QStringLiteral("Splitter2"), QString()},
                                    {QStringLiteral("Splitter1"), QString()},
                                    {QStringLiteral("Splitter3"), QStringLiteral("Splitter4")}};
    for (int t = 1; t <= 4; ++t) {
        TemplatePanel &p = m_panels[static_cast<std::size_t>(t - 1)];
        p.frame = makeFrame(this, panelNames[t - 1], QColor(192, 192, 192));
        p.frame->setFrameShape(QFrame::Panel);
        p.frame->setFrameShadow(QFrame::Raised);
        p.frame->setProperty("template", t);
        p.frame->installEventFilter(this);
        const int zones = templateZoneCount(t);
        for (int z = 1; z <= zones; ++z) {
            const QString zoneName = t == 1 ? QStringLiteral("m1_1") : QStringLiteral("M%1_%2").arg(t).arg(z);
            QFrame *zonePanel = makeFrame(p.frame, zoneName, t == 1 ? QColor(0, 0, 255) : QColor(0, 0, 0));
            zonePanel->setProperty("template", t);
            zonePanel->installEventFilter(this);
            auto *picture = new QLabel(zonePanel);
            picture->setObjectName(t == 1 ? QStringLiteral("m1_bmp") : zoneName + QStringLiteral("_BMP"));
            // One screen pixel per LED: a taller page stack shows its first
            // page, as the sign does.
            picture->setScaledContents(false);
            picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            picture->setProperty("zone", z);
            picture->setProperty("template", t);
            picture->installEventFilter(this);
            p.zones[static_cast<std::size_t>(z - 1)] = zonePanel;
            p.pictures[static_cast<std::size_t>(z - 1)] = picture;
        }
        for (int b = 0; b < 2; ++b) {
            if (barNames[t - 1][b].isEmpty())
                continue;
            QFrame *bar = makeFrame(p.frame, barNames[t - 1][b], QColor(128, 0, 255));
            // Splitter1 and Splitter4 move left and right and set w1 and w2 in sizePanel; the
            // others move up and down and set h1.
            const bool vertical =
                barNames[t - 1][b] == QLatin1String("Splitter1") || barNames[t - 1][b] == QLatin1String("Splitter4");
            bar->setCursor(vertical ? Qt::SplitHCursor : Qt::SplitVCursor);
            bar->setProperty("template", t);
            // The presence of "vertical" marks a bar for eventFilter; panels, zones and pictures
            // never get it.
            bar->setProperty("vertical", vertical);
            bar->setProperty("bar", b);
            bar->installEventFilter(this);
            p.bars[static_cast<std::size_t>(b)] = bar;
        }
        // Around the selected zone, over the bars and the border but never
        // over an LED; clicks go through to what is below.
        p.outline = new QFrame(p.frame);
        p.outline->setObjectName(QStringLiteral("ZoneOutline"));
        p.outline->setFrameStyle(QFrame::Box | QFrame::Plain);
        p.outline->setLineWidth(OutlineWidth);
        QPalette outlinePalette = p.outline->palette();
        outlinePalette.setColor(QPalette::WindowText, QColor(255, 255, 0));
        p.outline->setPalette(outlinePalette);
        p.outline->setAttribute(Qt::WA_TransparentForMouseEvents);
        p.outline->hide();
        // Every panel starts hidden until showOnly picks one.
        p.frame->hide();
    }
    // All panels start at (30,30) in the pane.
    moveAll(30, 30);
    retranslate();
}

QFrame *TemplatePreview::panel(int templateId) const
{
    if (templateId < 1 || templateId > 4)
        return nullptr;
    return m_panels[static_cast<std::size_t>(templateId - 1)].frame;
}

QFrame *TemplatePreview::zonePanel(int templateId, int zone) const
{
    // Zone numbers start at 1 and stop at the template's zone count.
    if (templateId < 1 || templateId > 4 || zone < 1 || zone > templateZoneCount(templateId))
        return nullptr;
    return m_panels[static_cast<std::size_t>(templateId - 1)].zones[static_cast<std::size_t>(zone - 1)];
}

QLabel *TemplatePreview::zonePictureLabel(int templateId, int zone) const
{
    if (!zonePanel(templateId, zone))
        return nullptr;
    return m_panels[static_cast<std::size_t>(templateId - 1)].pictures[static_cast<std::size_t>(zone - 1)];
}

QFrame *TemplatePreview::zoneOutline(int templateId) const
{
    if (templateId < 1 || templateId > 4)
        return nullptr;
    return m_panels[static_cast<std::size_t>(templateId - 1)].outline;
}

void TemplatePreview::sizePanel(int templateId, int width, int height, const TemplateSplit &split)
{
    QFrame *frame = panel(templateId);
    if (!frame)
        return;
    TemplatePanel &p = m_panels[static_cast<std::size_t>(templateId - 1)];
    const int k = m_scale;
    // The sign size is kept so setScale and bar drags can lay the panel out again.
    p.sign = QSize(width, height);
    frame->resize(templatePanelSize(templateId, width, height) * k);
    const auto sizes = lumetra::zonePanelSizes(templateId, width, height, split);
    // Laid out in LEDs, shown k times as large.
    auto place = [&](int z, int x, int y) {
        QFrame *zone = p.zones[static_cast<std::size_t>(z - 1)];
        // Each picture label covers its whole zone frame.
        zone->setGeometry(scaled(QRect(QPoint(x, y), sizes[static_cast<std::size_t>(z - 1)]), k));
        p.pictures[static_cast<std::size_t>(z - 1)]->setGeometry(zone->rect());
    };
    auto bar = [&](int b, const QRect &r) { p.bars[static_cast<std::size_t>(b)]->setGeometry(scaled(r, k)); };
    switch (templateId) {
    case 1:
        place(1, Border, Border);
        break;
    case 2:
        place(1, Border, Border);
        // Template 2 stacks zone 1, a bar and zone 2: with h1 = 16 the bar spans LED rows 22 to 26
        // and zone 2 starts at row 27, pixel 54 at k = 2.
        bar(0, QRect(Border, Border + split.h1, width, Bar));
        place(2, Border, Border + split.h1 + Bar);
        break;
    case 3:
        place(1, Border, Border);
        bar(0, QRect(Border + split.w1, Border, Bar, height));
        place(2, Border + split.w1 + Bar, Border);
        break;
    case 4:
        place(1, Border, Border);
        bar(0, QRect(Border, Border + split.h1, width, Bar));
        place(2, Border, Border + split.h1 + Bar);
        // Template 4's second bar runs only through the lower row, height - h1 LEDs tall.
        bar(1, QRect(Border + split.w2, Border + split.h1 + Bar, Bar, height - split.h1));
        place(3, Border + split.w2 + Bar, Border + split.h1 + Bar);
        break;
    default:
        break;
    }
    // Enlarged pictures are cut to their zone, which has just changed.
    if (k > 1)
        for (int z = 1; z <= templateZoneCount(templateId); ++z)
            showPicture(p, z);
    // The outline and the pane's extent follow the new zone geometry.
    placeOutline(p);
    updateExtent(frame);
}

void TemplatePreview::setScale(int k)
{
    k = std::clamp(k, 1, 5);
    if (k == m_scale)
        return;
    // Splits are read before m_scale changes, because split() divides current pixel sizes by
    // m_scale; a 32-LED zone is 64 pixels at k = 2, and dividing by a new k of 3 would give 21.
    std::array<TemplateSplit, 4> splits;
    for (int t = 1; t <= 4; ++t)
        splits[static_cast<std::size_t>(t - 1)] = split(t);
    m_scale = k;
    for (int t = 1; t <= 4; ++t) {
        TemplatePanel &p = m_panels[static_cast<std::size_t>(t - 1)];
        // Panels never sized have no sign size and are skipped.
        if (p.sign.isEmpty())
            continue;
        sizePanel(t, p.sign.width(), p.sign.height(), splits[static_cast<std::size_t>(t - 1)]);
        // This also covers a change back to scale 1, where sizePanel does not refresh pictures.
        for (int z = 1; z <= templateZoneCount(t); ++z)
            showPicture(p, z);
        if (p.frame->isVisible())
            updateExtent(p.frame);
    }
}

void TemplatePreview::setSelectedZone(int zone)
{
    // One zone number serves every panel; where it exceeds a template's zone count, that panel's
    // outline hides.
    m_selectedZone = zone;
    for (TemplatePanel &p : m_panels)
        placeOutline(p);
}

void TemplatePreview::placeOutline(TemplatePanel &p)
{
    const int t = p.frame->property("template").toInt();
    if (m_selectedZone < 1 || m_selectedZone > templateZoneCount(t)) {
        p.outline->hide();
        return;
    }
    const QRect zone = p.zones[static_cast<std::size_t>(m_selectedZone - 1)]->geometry();
    // Grown by OutlineWidth on each side, the box lies just outside the zone, over the border or a
    // bar.
    p.outline->setGeometry(zone.adjusted(-OutlineWidth, -OutlineWidth, OutlineWidth, OutlineWidth));
    p.outline->show();
    // Raised so zones and bars never cover it.
    p.outline->raise();
}

void TemplatePreview::updateExtent(const QFrame *frame)
{
    // The pane scrolls over the whole panel.
    setMinimumSize(frame->x() + frame->width() + 30, frame->y() + frame->height() + 30);
}

void TemplatePreview::showOnly(int templateId)
{
    for (int t = 1; t <= 4; ++t)
        panel(t)->setVisible(t == templateId);
}

void TemplatePreview::moveAll(int left, int top)
{
    for (int t = 1; t <= 4; ++t)
        panel(t)->move(left, top);
}

std::array<QSize, MaxZonesUsed> TemplatePreview::zonePanelSizes(int templateId) const
{
    std::array<QSize, MaxZonesUsed> sizes{};
    for (int z = 1; z <= MaxZonesUsed; ++z)
        if (QFrame *zone = zonePanel(templateId, z))
            sizes[static_cast<std::size_t>(z - 1)] = zone->size() / m_scale;
    return sizes;
}

TemplateSplit TemplatePreview::split(int templateId) const
{
    TemplateSplit split;
    if (QFrame *zone1 = zonePanel(templateId, 1)) {
        // Integer division: a 100-pixel frame at k = 3 reads as 33 LEDs.
        split.h1 = zone1->height() / m_scale;
        split.w1 = zone1->width() / m_scale;
    }
    if (QFrame *zone2 = zonePanel(templateId, 2))
        split.w2 = zone2->width() / m_scale;
    return split;
}

void TemplatePreview::setZonePicture(int templateId, int zone, const QImage &image)
{
    if (!zonePanel(templateId, zone))
        return;
    TemplatePanel &p = m_panels[static_cast<std::size_t>(templateId - 1)];
    // The image is stored so later scale or size changes can redraw it.
    p.images[static_cast<std::size_t>(zone - 1)] = image;
    showPicture(p, zone);
}

void TemplatePreview::showPicture(TemplatePanel &p, int zone)
{
    QLabel *label = p.pictures[static_cast<std::size_t>(zone - 1)];
    const QImage &image = p.images[static_cast<std::size_t>(zone - 1)];
    // A null image leaves the label's current pixmap in place.
    if (image.isNull())
        return;
    if (m_scale == 1) {
        label->setPixmap(QPixmap::fromImage(image));
        return;
    }
    // Only what the zone shows (the first page of a stack), each LED a
    // sharp block.
    const QSize leds = label->size() / m_scale;
    const QImage shown =
        image.copy(0, 0, std::min(image.width(), leds.width()), std::min(image.height(), leds.height()));
    label->setPixmap(
        QPixmap::fromImage(shown.scaled(shown.size() * m_scale, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
}

void TemplatePreview::colourZonePanels()
{
    for (int t = 1; t <= 4; ++t) {
        for (int z = 1; z <= templateZoneCount(t); ++z) {
            QFrame *zone = zonePanel(t, z);
            QPalette palette = zone->palette();
            // Same colours as the constructor gives, restoring any zone recoloured since.
            palette.setColor(QPalette::Window, t == 1 ? QColor(0, 0, 255) : QColor(0, 0, 0));
            zone->setPalette(palette);
        }
    }
}

bool TemplatePreview::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // Events other than mouse press, move and release pass on untouched.
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return QWidget::eventFilter(watched, event);
    auto *widget = qobject_cast<QWidget *>(watched);
    auto *mouse = static_cast<QMouseEvent *>(event);
    // Only widgets carrying a "template" of 1 or more are handled; the outline never gets one and
    // lets clicks through anyway.
    if (!widget || widget->property("template").toInt() < 1)
        return QWidget::eventFilter(watched, event);
    if (widget->property("vertical").isValid())
        return barEvent(widget, mouse);
    return panelEvent(widget, mouse);
}

bool TemplatePreview::barEvent(QWidget *bar, QMouseEvent *mouse)
{
    const int t = bar->property("template").toInt();
    const bool vertical = bar->property("vertical").toBool();
    const QPoint at = mouse->position().toPoint();
    switch (mouse->type()) {
    case QEvent::MouseButtonPress:
        if (mouse->button() == Qt::LeftButton) {
            m_bar = bar;
            // The grab offset along the drag axis is subtracted on each move, so the bar keeps its
            // place under the cursor.
            m_barGrab = vertical ? at.x() : at.y();
        }
        // Every mouse event on a bar is consumed, so it never starts a panel drag.
        return true;
    case QEvent::MouseMove: {
        // Moves count only for the grabbed bar while the left button is down.
        if (m_bar != bar || !(mouse->buttons() & Qt::LeftButton))
            return true;
        const TemplatePanel &p = m_panels[static_cast<std::size_t>(t - 1)];
        const QPoint inPanel = bar->mapTo(p.frame, at);
        TemplateSplit s = split(t);
        // Pixels back to LEDs: the bar moves by whole LEDs.
        const int zoneEdge = floorDiv((vertical ? inPanel.x() : inPanel.y()) - m_barGrab - Border * m_scale, m_scale);
        // Horizontal bars set h1 (templates 2 and 4); the vertical bar of template 3 sets w1 and
        // that of template 4 sets w2.
        if (!vertical)
            s.h1 = barDragLimit(zoneEdge, p.sign.height(), false);
        else if (t == 3)
            s.w1 = barDragLimit(zoneEdge, p.sign.width(), true);
        else
            s.w2 = barDragLimit(zoneEdge, p.sign.width(), true);
        // The panel is laid out on every move, and the new split lives on in the zone frame sizes.
        sizePanel(t, p.sign.width(), p.sign.height(), s);
        return true;
    }
    default:
        // Only press, move and release reach this switch, so the default case is the release that
        // ends a grab.
        if (m_bar == bar && mouse->button() == Qt::LeftButton) {
            m_bar = nullptr;
            emit barMoved(t);
        }
        return true;
    }
}

bool TemplatePreview::panelEvent(QWidget *widget, QMouseEvent *mouse)
{
    const int t = widget->property("template").toInt();
    QFrame *frame = panel(t);
    const QPoint at = mouse->position().toPoint();
    switch (mouse->type()) {
    case QEvent::MouseButtonPress:
        // Presses of other buttons are not consumed.
        if (mouse->button() != Qt::LeftButton)
            return false;
        m_dragStart = at;
        m_panelDrag = true;
        // Only picture labels carry a zone, so a press on a zone picture both starts a panel drag
        // and reports its zone.
        if (const int zone = widget->property("zone").toInt(); zone > 0)
            emit zonePictureClicked(zone);
        return true;
    case QEvent::MouseMove:
        if (m_panelDrag && (mouse->buttons() & Qt::LeftButton) && frame->isVisible()) {
            // The pressed widget moves with the frame, so each move's offset from m_dragStart is
            // the motion since the last move.
            frame->move(frame->pos() + at - m_dragStart);
            updateExtent(frame);
        }
        return true;
    default:
        if (!m_panelDrag || mouse->button() != Qt::LeftButton)
            return false;
        m_panelDrag = false;
        // On drop the panel is pushed back to non-negative coordinates so it cannot stay left of
        // or above the pane.
        frame->move(std::max(0, frame->x()), std::max(0, frame->y()));
        updateExtent(frame);
        emit panelDropped(frame->x(), frame->y());
        return true;
    }
}

void TemplatePreview::retranslate()
{
    // Picture labels, which alone carry "zone", get a tooltip by template; bars, which alone carry
    // "bar", get one by orientation.
    for (QWidget *part : findChildren<QWidget *>()) {
        if (part->property("zone").isValid())
            part->setToolTip(part->property("template").toInt() == 1 ? tr("单击选择对应项目")
                                                                     : tr("单击选择对应项目，双击进入编辑环境"));
        else if (part->property("bar").isValid())
            part->setToolTip(part->property("vertical").toBool() ? tr("通过移动这里可以改变分区左右大小")
                                                                 : tr("通过移动这里可以改变分区上下大小"));
    }
}

void TemplatePreview::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

} // namespace lumetra
