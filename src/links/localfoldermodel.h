#pragma once

#include "foldertreemodel.h"

#include <QFileIconProvider>
#include <QString>

// A folder or file of the local tree.
struct LocalFolderNode
{
    QString path;
    QString caption;
    bool isFolder = true;
    bool read = false;
    LocalFolderNode* parent = nullptr;
    int row = 0;
    std::vector<std::unique_ptr<LocalFolderNode>> children;
};

// The local folders (and, when asked, files) below one root folder, as a tree whose single top
// node is the root folder itself, shown under a caption of the caller's (a phone drive prefix
// such as "0:"). Hidden items are listed; folders come first, each group in name order. A folder
// is read when it is first expanded, and again only when the tree is rooted anew.
class LocalFolderModel : public FolderTreeModel<LocalFolderNode>
{
    Q_OBJECT

public:
    explicit LocalFolderModel(QObject* parent = nullptr);
    ~LocalFolderModel() override;

    // Roots the tree at folder, read afresh.
    void setRoot(const QString& folder, const QString& caption, bool withFiles);
    // The full local path of a node, with forward slashes.
    QString filePath(const QModelIndex& index) const;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool hasChildren(const QModelIndex& parent = {}) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

private:
    using Node = LocalFolderNode;
    QStringList entriesOf(const QString& folder, bool firstOnly) const;

    bool m_withFiles = false;
    QFileIconProvider m_icons;
};
