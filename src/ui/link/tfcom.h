#pragma once

#include "ui/link/controlcontext.h"

#include <QDialog>

#include <memory>

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace Ui {
class TF_com;
}

namespace lumetra {

class StatusPanels;

// "查找显示屏": probes every port of the window's port list for a B- or
// C-class card; the search starts as the dialog shows.
class TF_com : public QDialog
{
    Q_OBJECT
public:
    TF_com(const ControlContext &context, QComboBox *ports, StatusPanels *panels, QWidget *parent = nullptr);
    ~TF_com() override;

    QLabel *label() const;
    QProgressBar *progressBar() const;
    QPushButton *manualButton() const;

    // "自动查找": probes the listed ports in turn, the first card found kept.
    void Button1Click();
    // "手动配置": the port chosen by hand ("设置窗体").
    void Button2Click();

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    ControlContext m_context;
    QComboBox *m_ports;
    StatusPanels *m_panels;
    std::unique_ptr<Ui::TF_com> m_ui;
};

} // namespace lumetra
