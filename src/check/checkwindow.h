#pragma once

#include "check/workspacecheck.h"

#include <QWidget>

class FindingsModel;
class QLabel;
class QPushButton;
class QTreeView;

// The findings of a workspace check, in a window of its own beside the editor: one row a
// finding with its severity, file, line and message. A double click (or Enter) on a row asks to
// show that line in its editor.
class CheckWindow : public QWidget
{
    Q_OBJECT

public:
    explicit CheckWindow(QWidget* parent = nullptr);

    // Shows the window in front, first over the middle of the editor.
    void present();

    // While a check runs, the list is empty and the summary says so.
    void showChecking();
    void showFindings(const QList<Finding>& findings, const QString& menuFolder);

Q_SIGNALS:
    void findingActivated(const Finding& finding);
    void recheckRequested();

protected:
    // The summary is said again in the new language, and the findings of an open window are
    // checked anew, so that their messages are in it too.
    void changeEvent(QEvent* event) override;

private:
    void showSummary();

    FindingsModel* m_model;
    QTreeView* m_list;
    QLabel* m_summary;
    QPushButton* m_recheck;
    QPushButton* m_close;
    bool m_checking = false;
};
