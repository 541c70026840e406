#pragma once

#include <QAbstractItemModel>
#include <QFileIconProvider>

#include <memory>
#include <vector>

// The local folders (and, when asked, files) below one root folder, as a tree whose single top
// node is the root folder itself, shown under a caption of the caller's (a phone drive prefix
// such as "0:"). Hidden items are listed; folders come first, each group in name order. A folder
// is read when it is first expanded, and again only when the tree is rooted anew.
class LocalFolderModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    explicit LocalFolderModel(QObject* parent = nullptr);
    ~LocalFolderModel() override;

    // Roots the tree at folder, read afresh.
    void setRoot(const QString& folder, const QString& caption, bool withFiles);
    QModelIndex rootIndex() const;
    // The full local path of a node, with forward slashes.
    QString filePath(const QModelIndex& index) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool hasChildren(const QModelIndex& parent = {}) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

private:
    struct Node;
    Node* nodeOf(const QModelIndex& index) const;
    QStringList entriesOf(const QString& folder, bool firstOnly) const;

    std::unique_ptr<Node> m_top; // holds the root folder's node
    bool m_withFiles = false;
    QFileIconProvider m_icons;
};
