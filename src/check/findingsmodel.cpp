/*
 * Presents a check's findings as a flat table of four columns for a Qt view. setFindings swaps the
 * whole list inside a model reset, so attached views drop their rows and ask again. data builds a
 * cell's text, icon or tooltip only when the view asks for it.
 */
#include "findingsmodel.h"

#include "common/translate.h"

namespace {

// ColumnCount follows the last real column, so it equals the number of columns; a new column must
// go before it.
enum Column
{
    SeverityColumn,
    FileColumn,
    LineColumn,
    MessageColumn,
    ColumnCount
};

} // namespace

FindingsModel::FindingsModel(const QIcon& errorIcon, const QIcon& warningIcon, QObject* parent)
    : QAbstractTableModel(parent), m_errorIcon(errorIcon), m_warningIcon(warningIcon)
{
}

void FindingsModel::setFindings(const QList<Finding>& findings, const QString& menuFolder)
{
    beginResetModel();
    m_findings = findings;
    // The folder is kept so that data can show each file relative to it: with folder "C:/m", the
    // file "C:/m/mnu/a.mnu" shows as "mnu\a.mnu" on Windows.
    m_menuFolder = QDir(menuFolder);
    endResetModel();
}

int FindingsModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent has no children, which keeps the model a flat list.
    return parent.isValid() ? 0 : int(m_findings.size());
}

int FindingsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant FindingsModel::data(const QModelIndex& index, int role) const
{
    // An index left over from before a reset can point past the end, so it gets an empty value.
    if (!index.isValid() || index.row() >= m_findings.size())
        return {};
    const Finding& finding = m_findings.at(index.row());
    const bool error = finding.severity == Finding::Severity::Error;
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case SeverityColumn:
            return severityName(finding.severity);
        case FileColumn:
            return QDir::toNativeSeparators(m_menuFolder.relativeFilePath(finding.file));
        case LineColumn:
            return finding.line > 0 ? QString::number(finding.line) : QString();
        case MessageColumn:
            return finding.message;
        }
        break;
    case Qt::DecorationRole:
        // Only the severity cell has an icon: the error icon for errors, the warning icon for
        // every other severity.
        if (index.column() == SeverityColumn)
            return error ? m_errorIcon : m_warningIcon;
        break;
    case Qt::ToolTipRole:
        // The message is repeated as a tooltip, so a message cut off by a narrow column can still
        // be read whole.
        if (index.column() == MessageColumn)
            return finding.message;
        break;
    }
    return {};
}

QVariant FindingsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case SeverityColumn:
        return translate("Важность");
    case FileColumn:
        return translate("Файл");
    case LineColumn:
        return translate("№ строки");
    case MessageColumn:
        return translate("Что не так");
    }
    return {};
}
