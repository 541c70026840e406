/*
 * Builds a tree of local folders from disk under one root, reading each level only when needed.
 * setRoot replaces the root node and reads its first level at once. A deeper folder is read by
 * fetchMore when the view first expands it, and the node's read flag stops any second read.
 * hasChildren probes an unread folder for just one entry, so the view can draw an expand mark
 * without listing the whole folder. Node paths use forward slashes; tooltips turn them back into
 * native separators.
 */
#include "localfoldermodel.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

LocalFolderModel::LocalFolderModel(QObject* parent) : FolderTreeModel(parent)
{
    // The hidden top is marked read so it is never fetched; its only child is the root that
    // setRoot installs.
    top()->read = true;
}

LocalFolderModel::~LocalFolderModel() = default;

void LocalFolderModel::setRoot(const QString& folder, const QString& caption, bool withFiles)
{
    m_withFiles = withFiles;
    auto root = std::make_unique<Node>();
    // For example, "C:\x\fs\0\" becomes "C:/x/fs/0", so the child paths built in fetchMore join
    // with a single slash.
    root->path = QDir::cleanPath(QDir::fromNativeSeparators(folder));
    root->caption = caption;
    setRootNode(std::move(root));
    // The root shows its contents at once.
    fetchMore(rootIndex());
}

QString LocalFolderModel::filePath(const QModelIndex& index) const
{
    return index.isValid() ? nodeOf(index)->path : QString();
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
    // Once read, the answer comes from the children, so a folder found empty shows no expand mark.
    if (node->read)
        return !node->children.empty();
    // Only the first entry is probed. Files count only when the tree shows files.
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
    // The flag is set before the listing, so an empty or unreadable folder is not tried again
    // until setRoot builds a new tree.
    node->read = true;
    const QStringList names = entriesOf(node->path, false);
    if (names.isEmpty())
        return;
    const QString folder = node->path.endsWith(u'/') ? node->path : node->path + u'/';
    std::vector<std::unique_ptr<Node>> children;
    for (const QString& name : names) {
        auto child = std::make_unique<Node>();
        child->path = folder + name;
        child->caption = name;
        // The file system is asked again for each name. A name that vanished since the listing
        // counts as a file.
        child->isFolder = QFileInfo(child->path).isDir();
        children.push_back(std::move(child));
    }
    replaceChildren(node, std::move(children));
}

// The names a folder lists: its folders, and its files when the tree shows files, hidden and
// system entries included; folders first, each group in name order.
QStringList LocalFolderModel::entriesOf(const QString& folder, bool firstOnly) const
{
    // Hidden and system entries are included; "." and ".." are dropped.
    QDir::Filters filters = QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;
    if (m_withFiles)
        filters |= QDir::Files;
    if (firstOnly) {
        QDirIterator entries(folder, filters);
        // An unsorted first entry is enough to answer yes or no.
        return entries.hasNext() ? QStringList{entries.next()} : QStringList();
    }
    return QDir(folder).entryList(filters, QDir::DirsFirst | QDir::Name | QDir::IgnoreCase);
}
