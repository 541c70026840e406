#pragma once

#include "check/workspacecheck.h"

#include <QAbstractTableModel>
#include <QDir>
#include <QIcon>

// The findings of a check as the rows of the check window: severity, file (below the menu
// folder), line and message. The rows are made as the view shows them, so even a check of a
// million findings is shown at once.
class FindingsModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    FindingsModel(const QIcon& errorIcon, const QIcon& warningIcon, QObject* parent = nullptr);

    void setFindings(const QList<Finding>& findings, const QString& menuFolder);
    const QList<Finding>& findings() const { return m_findings; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    const QIcon m_errorIcon;
    const QIcon m_warningIcon;
    QList<Finding> m_findings;
    QDir m_menuFolder;
};
