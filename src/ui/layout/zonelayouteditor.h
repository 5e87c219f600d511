#pragma once

#include "layout/zonelayout.h"
#include "model/workspace.h"

#include <QObject>

#include <array>

class QSpinBox;
class QWidget;

namespace lumetra {

class ProgramNavigator;
class TemplatePreview;

// The zone layout on the whole-sign pane: bar drags, the coordinate boxes
// e_x, e_y, E_H, E_W, dragging the sign panel and clicks on zone pictures.
// Every change ends in the zone records, every zone drawn again and the
// operator's node selected again.
class ZoneLayoutEditor : public QObject
{
    Q_OBJECT
public:
    // boxes: where e_x, e_y, E_H and E_W live (found by object name).
    ZoneLayoutEditor(Workspace &workspace, ProgramNavigator *navigator, TemplatePreview *preview, QWidget *boxes,
                     QObject *parent = nullptr);

    // The end of a bar drag: the purple bar of template 2 (Splitter2), of
    // template 3 (Splitter1), and either bar of template 4 (Splitter3, Splitter4).
    void Splitter2Moved();
    void Splitter1Moved();
    void Splitter3Moved();

    // The "分区坐标" boxes:
    void e_xChange(); // "起点X"
    void e_yChange(); // "起点Y"
    void E_HChange(); // "高度"
    void E_WChange(); // "宽度"

    // M1MouseUp … M4MouseUp: the panel stays there for every program.
    void panelDropped(int left, int top);
    // m1_bmpMouseDown, M2_1_BMPMouseDown …: a click on a zone's picture
    // selects that zone.
    void zonePictureMouseDown(int zone);

private:
    void barMoved(int templateId);
    void boxChanged(LayoutBox box);
    void showZoneInBoxes(const std::array<ZoneRect, MaxZonesUsed> &rects);
    void setBox(LayoutBox box, int value);
    QSpinBox *box(LayoutBox box) const { return m_boxes[static_cast<std::size_t>(box)]; }
    bool editable() const;
    void applySplit(int templateId, const TemplateSplit &split);

    Workspace &m_workspace;
    ProgramNavigator *m_navigator;
    TemplatePreview *m_preview;
    std::array<QSpinBox *, 4> m_boxes{};
};

} // namespace lumetra
