#include "localfoldermodel.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

struct LocalFolderModel::Node
{
    QString path;
    QString caption;
    bool isFolder = true;
    bool read = false;
    Node* parent = nullptr;
    int row = 0;
    std::vector<std::unique_ptr<Node>> children;
};

LocalFolderModel::LocalFolderModel(QObject* parent)
    : QAbstractItemModel(parent), m_top(std::make_unique<Node>())
{
    m_top->read = true;
}

LocalFolderModel::~LocalFolderModel() = default;

void LocalFolderModel::setRoot(const QString& folder, const QString& caption, bool withFiles)
{
    beginResetModel();
    m_withFiles = withFiles;
    m_top->children.clear();
    auto root = std::make_unique<Node>();
    root->path = QDir::cleanPath(QDir::fromNativeSeparators(folder));
    root->caption = caption;
    root->parent = m_top.get();
    m_top->children.push_back(std::move(root));
    endResetModel();
    // The root shows its contents at once.
    fetchMore(rootIndex());
}

QModelIndex LocalFolderModel::rootIndex() const
{
    return m_top->children.empty() ? QModelIndex() : createIndex(0, 0, m_top->children[0].get());
}

LocalFolderModel::Node* LocalFolderModel::nodeOf(const QModelIndex& index) const
{
    return index.isValid() ? static_cast<Node*>(index.internalPointer()) : m_top.get();
}

QString LocalFolderModel::filePath(const QModelIndex& index) const
{
    return index.isValid() ? nodeOf(index)->path : QString();
}

QModelIndex LocalFolderModel::index(int row, int column, const QModelIndex& parent) const
{
    const Node* node = nodeOf(parent);
    if (column != 0 || row < 0 || row >= int(node->children.size()))
        return {};
    return createIndex(row, 0, node->children[size_t(row)].get());
}

QModelIndex LocalFolderModel::parent(const QModelIndex& child) const
{
    if (!child.isValid())
        return {};
    Node* parent = nodeOf(child)->parent;
    return parent == m_top.get() ? QModelIndex() : createIndex(parent->row, 0, parent);
}

int LocalFolderModel::rowCount(const QModelIndex& parent) const
{
    return int(nodeOf(parent)->children.size());
}

int LocalFolderModel::columnCount(const QModelIndex&) const
{
    return 1;
}

QVariant LocalFolderModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const Node* node = nodeOf(index);
    switch (role) {
    case Qt::DisplayRole:
        return node->caption;
    case Qt::DecorationRole:
        return node->isFolder ? m_icons.icon(QFileIconProvider::Folder)
                              : m_icons.icon(QFileIconProvider::File);
    case Qt::ToolTipRole:
        return QDir::toNativeSeparators(node->path);
    default:
        return {};
    }
}

bool LocalFolderModel::hasChildren(const QModelIndex& parent) const
{
    const Node* node = nodeOf(parent);
    if (node->read)
        return !node->children.empty();
    return node->isFolder && !entriesOf(node->path, true).isEmpty();
}

bool LocalFolderModel::canFetchMore(const QModelIndex& parent) const
{
    const Node* node = nodeOf(parent);
    return node->isFolder && !node->read;
}

void LocalFolderModel::fetchMore(const QModelIndex& parent)
{
    Node* node = nodeOf(parent);
    if (!node->isFolder || node->read)
        return;
    node->read = true;
    const QStringList names = entriesOf(node->path, false);
    if (names.isEmpty())
        return;
    const QString folder = node->path.endsWith(u'/') ? node->path : node->path + u'/';
    beginInsertRows(parent, 0, int(names.size()) - 1);
    for (const QString& name : names) {
        auto child = std::make_unique<Node>();
        child->path = folder + name;
        child->caption = name;
        child->isFolder = QFileInfo(child->path).isDir();
        child->parent = node;
        child->row = int(node->children.size());
        node->children.push_back(std::move(child));
    }
    endInsertRows();
}

// The names a folder lists: its folders, and its files when the tree shows files, hidden and
// system entries included; folders first, each group in name order.
QStringList LocalFolderModel::entriesOf(const QString& folder, bool firstOnly) const
{
    QDir::Filters filters = QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;
    if (m_withFiles)
        filters |= QDir::Files;
    if (firstOnly) {
        QDirIterator entries(folder, filters);
        return entries.hasNext() ? QStringList{entries.next()} : QStringList();
    }
    return QDir(folder).entryList(filters, QDir::DirsFirst | QDir::Name | QDir::IgnoreCase);
}
