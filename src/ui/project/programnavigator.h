#pragma once

#include "model/workspace.h"
#include "project/zonerenderers.h"

#include <QObject>

#include <functional>

class QAction;
class QImage;
class QButtonGroup;
class QLabel;
class QTreeWidgetItem;
class QWidget;

namespace lumetra {

class ProgramTree;
class PropertyWindow;
class TemplateChooser;
class TemplatePreview;
class UserPrompts;

// What the navigator works on; all owned by the main window.
struct NavigatorParts
{
    QWidget *window = nullptr;
    ProgramTree *tree = nullptr;
    TemplatePreview *preview = nullptr;
    PropertyWindow *properties = nullptr;
    QButtonGroup *zoneKinds = nullptr;              // the items of RadioGroup1
    QLabel *zoomPicture = nullptr;                  // Image1
    std::function<void(const QImage &)> showResult; // the result view at factor 1
    TemplateChooser *templateChooser = nullptr;
    QList<QAction *> deleteActions;
    std::function<UserPrompts &()> prompts;
    std::function<void()> statusChanged;
    // The main window's Open of a rich-text zone; without it the zone is rendered.
    std::function<void()> openPictureZone;
};

// The program tree's behaviour: building it, the selection handling that
// fills the window from the model (OBJECT_TREEMouseDown, Loadtoscreen),
// adding and deleting programs, and the zone-kind controls.
class ProgramNavigator : public QObject
{
    Q_OBJECT
public:
    ProgramNavigator(Workspace &workspace, ZoneRenderers &renderers, NavigatorParts parts, QObject *parent = nullptr);

    int TemplateLeft = 30;
    int TemplateTop = 30;

    // Program and zone nodes for programs 1..ProgramCount, leaving the
    // selection at the last zone of the last program.
    void buildTree();
    void resetTree();

    // The selection handling: the selected node's program or zone into the
    // window, as a click on it does. fromTree: started by the tree itself (a
    // program node then shows the schedule panel).
    void OBJECT_TREEMouseDown(bool fromTree = false);
    // The window filled from the model: mode 0 the display, 1 a program, 2 a zone.
    void Loadtoscreen(int mode);
    // Select the node of the current program, or of that zone of it.
    bool find_jiemu();
    bool find_fenqu(int zone);

    // The template panel of the program sized from its zones.
    void sizeTemplatePanel(int programNumber);
    // Only that template's panel shown (0 hides them all), and the current
    // program's zones written back from its zone panels.
    void showpanel(int templateId);

    void addProgram();    // "添加节目", "添加"
    void deleteProgram(); // "删除节目", "删除"
    // The panel titles made from the selected node's caption, in the chosen language.
    void showTitles();

    // RadioGroup1 ("文本", "时钟", "图文") and the tree's pop-up commands
    // "设置文本分区", "设置成时钟分区", "设置成图文分区" (N5Click, N7Click, N9Click):
    // the current zone's kind.
    void RadioGroup1Click();
    void setZoneKindFromMenu(int kind);

    // After an edit of the current program's layout: every zone drawn at its
    // new size, and the node the operator had selected shown again, so a
    // selected zone stays selected with its panel, boxes and memo.
    void layoutChanged();

    // Renders one zone (hook for the renderers) and shows its bitmap.
    void renderZone(int program, int slot);
    // The zone's saved bitmap into its template panel (and the result view when current).
    void showZonePicture(int program, int slot);
    // The same, drawing the zone first when it has content but no bitmap yet.
    void showLatestPicture(int program, int slot);

signals:
    void pictureZoneEditRequested();

private:
    // Loadtoscreen's work under its guards.
    void fillFromModel(int mode);
    void showProgramNode(QTreeWidgetItem *node, bool fromTree);
    void showZoneNode(QTreeWidgetItem *node);
    void setDeleteEnabled(bool enabled);
    bool hasPicture(const ZoneRecord &zone) const;
    void showResult(const QImage &picture);

    Workspace &m_workspace;
    ZoneRenderers &m_renderers;
    NavigatorParts m_parts;
};

} // namespace lumetra
