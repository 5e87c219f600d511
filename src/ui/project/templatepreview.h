#pragma once

#include "model/records.h"
#include "project/templaterules.h"

#include <QWidget>

#include <array>

class QFrame;
class QLabel;

namespace lumetra {

// The whole-sign pane's content: the four template panels m1, M2, M3, M4,
// each with its zone panels (m1_1, M2_1 …) and their pictures (m1_bmp,
// M2_1_BMP …), each LED a k x k block of screen pixels (k = 1 … 5). The
// frames and bars are scaled with the LEDs, and a bar drag moves by whole
// LEDs, so every size here except the panel's place is counted in LEDs.
// The bars and the visible panel can be dragged; what a drag means for the
// zones is the layout editor's.
class TemplatePreview : public QWidget
{
    Q_OBJECT
public:
    explicit TemplatePreview(QWidget *parent = nullptr);

    // Lays out the panel of the template for a W x H sign with the free sizes.
    void sizePanel(int templateId, int width, int height, const TemplateSplit &split);
    // Screen pixels per LED: every panel laid out again at k.
    void setScale(int k);
    int scale() const { return m_scale; }
    // The zone outlined on the visible panel; 0 outlines none.
    void setSelectedZone(int zone);
    // showpanel without the model: hide all, show the template's panel (0 hides only).
    void showOnly(int templateId);
    void moveAll(int left, int top);

    QFrame *panel(int templateId) const;
    QFrame *zonePanel(int templateId, int zone) const;
    QLabel *zonePictureLabel(int templateId, int zone) const;
    QFrame *zoneOutline(int templateId) const;
    // In LEDs.
    std::array<QSize, MaxZonesUsed> zonePanelSizes(int templateId) const;
    // The free sizes as the template's zone panels show them.
    TemplateSplit split(int templateId) const;

    void setZonePicture(int templateId, int zone, const QImage &image);
    // The colour a zone panel shows where no picture is: blue for template 1, black otherwise.
    void colourZonePanels();

signals:
    void zonePictureClicked(int zone);
    // A bar drag ended (Splitter4 ends as Splitter3 does).
    void barMoved(int templateId);
    // A panel drag ended there; never left of or above the pane.
    void panelDropped(int left, int top);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    bool barEvent(QWidget *bar, QMouseEvent *mouse);
    bool panelEvent(QWidget *widget, QMouseEvent *mouse);
    void updateExtent(const QFrame *frame);

    struct TemplatePanel
    {
        QFrame *frame = nullptr;
        std::array<QFrame *, MaxZonesUsed> zones{};
        std::array<QLabel *, MaxZonesUsed> pictures{};
        std::array<QImage, MaxZonesUsed> images{}; // as rendered, one pixel per LED
        std::array<QFrame *, 2> bars{};
        QFrame *outline = nullptr;
        QSize sign;
    };
    void showPicture(TemplatePanel &p, int zone);
    void placeOutline(TemplatePanel &p);
    std::array<TemplatePanel, 4> m_panels;
    int m_scale = 1;
    int m_selectedZone = 0;

    // DragStart: where the pointer went down, relative to the control under it.
    QPoint m_dragStart;
    bool m_panelDrag = false;
    QWidget *m_bar = nullptr; // the bar being dragged
    int m_barGrab = 0;        // where on the bar it was taken
};

} // namespace lumetra
