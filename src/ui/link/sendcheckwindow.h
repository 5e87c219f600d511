#pragma once

#include <QDialog>

class QLabel;
class QListWidget;

namespace lumetra {

struct SendFinding;

// "发送前检查": what will not reach the sign as the editor shows it, listed
// without blocking before a send, an export or the preview; the operator
// reads it and still decides.
class SendCheckWindow : public QDialog
{
    Q_OBJECT
public:
    explicit SendCheckWindow(QWidget *parent = nullptr);

    // Fills the list and shows the window; hides it when there is nothing.
    void showFindings(const QList<SendFinding> &findings);
    QListWidget *list() const { return m_list; }

private:
    QLabel *m_heading = nullptr;
    QListWidget *m_list = nullptr;
};

} // namespace lumetra
