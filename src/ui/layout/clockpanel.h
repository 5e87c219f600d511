#pragma once

#include "model/workspace.h"

#include <QWidget>

#include <functional>
#include <memory>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QImage;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace Ui {
class ClockPanel;
}

namespace lumetra {

class ClockRenderer;
class SwatchGroup;
class TemplatePreview;
class UserPrompts;
class ZoomView;

// What the clock panel shows its results in; all owned by the main window.
struct ClockPanelParts
{
    QWidget *window = nullptr;
    TemplatePreview *signPane = nullptr;
    ZoomView *zoom = nullptr; // Image1 and Image100
    std::shared_ptr<ClockRenderer> renderer;
    std::function<UserPrompts &()> prompts;
};

// Panel12, the clock zone editor. Every control ends in Edit4Change, which
// stores the whole panel into the zone and renders the preview; nothing
// happens while ClockLoading is 200.
class ClockPanel : public QWidget
{
    Q_OBJECT
public:
    ClockPanel(Workspace &workspace, QWidget *parent = nullptr);
    ~ClockPanel() override;

    void attach(ClockPanelParts parts);

    // The controls from the current zone; renders nothing.
    void szcl();
    // "固定文字" (Edit4) changed, and the end of every other control: the
    // whole panel into the zone, rendered.
    void Edit4Change();

    // The alignment buttons, each after an Edit4Change so the text's size is current:
    void SpeedButton5Click();  // "靠左"
    void SpeedButton6Click();  // "水平居中"
    void SpeedButton7Click();  // "靠右"
    void SpeedButton10Click(); // "靠上"
    void SpeedButton9Click();  // "垂直居中"
    void SpeedButton8Click();  // "靠下"
    // "显示风格", "年份风格" and "分行": re-render and centre again.
    void RadioGroup3Click();
    // The face list: "细字体" or "粗字体".
    void cmbFont2Change();
    // The size list ("单字12个LED灯大小" …).
    void cmbFontSize2Change();
    // "字体颜色": the swatches "红色", "绿色", "黄色" (Image11Click, Image9Click, Image10Click).
    void swatchClick(int colourCode);
    void backgroundClick(int colourCode); // the hidden "背景颜色" swatches

    // Of the clock text after the last edit.
    int ClockTextWidth() const { return m_textWidth; }
    int ClockBlockHeight() const { return m_blockHeight; }

protected:
    void changeEvent(QEvent *event) override;

private:
    bool loading() const { return m_workspace.ClockLoading >= GuardSet; }
    bool clockZoneSelected() const;
    int32_t checkedOptions() const;
    void showRender(const QImage &bitmap);

    Workspace &m_workspace;
    std::unique_ptr<Ui::ClockPanel> m_ui;
    ClockPanelParts m_parts;
    std::array<QCheckBox *, 7> m_elements{}; // 年 月 日 星期 时 分 秒
    QButtonGroup *m_yearFormat = nullptr;    // RadioGroup3
    QButtonGroup *m_lines = nullptr;         // RadioGroup4
    SwatchGroup *m_textSwatches = nullptr;
    SwatchGroup *m_backSwatches = nullptr;
    int m_textColour = ColorRed;
    int m_backColour = ColorBlack;
    int m_textWidth = 0;
    int m_blockHeight = 0;
};

} // namespace lumetra
