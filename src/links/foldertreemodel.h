#pragma once

#include <QAbstractItemModel>

#include <memory>
#include <vector>

// The frame of a tree of folders (and files) whose folders are read as they are opened, for the
// phone folder picker's two trees: a hidden top node holds the one node the tree is rooted at,
// each node knows its parent and its row, and a folder's children are replaced as a whole once
// read. Node is a struct with the members parent (Node*), row (int) and children
// (std::vector<std::unique_ptr<Node>>); the model owns every node.
template <typename Node> class FolderTreeModel : public QAbstractItemModel
{
public:
    explicit FolderTreeModel(QObject* parent = nullptr)
        : QAbstractItemModel(parent), m_top(std::make_unique<Node>())
    {
    }

    QModelIndex rootIndex() const
    {
        return m_top->children.empty() ? QModelIndex() : createIndex(0, 0, root());
    }

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override
    {
        const Node* node = nodeOf(parent);
        if (column != 0 || row < 0 || row >= int(node->children.size()))
            return {};
        return createIndex(row, 0, node->children[size_t(row)].get());
    }
    QModelIndex parent(const QModelIndex& child) const override
    {
        return child.isValid() ? indexOf(nodeOf(child)->parent) : QModelIndex();
    }
    int rowCount(const QModelIndex& parent = {}) const override
    {
        return int(nodeOf(parent)->children.size());
    }
    int columnCount(const QModelIndex& = {}) const override { return 1; }

protected:
    // The node of an index; the top node for the invalid one.
    Node* nodeOf(const QModelIndex& index) const
    {
        return index.isValid() ? static_cast<Node*>(index.internalPointer()) : m_top.get();
    }
    QModelIndex indexOf(Node* node) const
    {
        return node == m_top.get() ? QModelIndex() : createIndex(node->row, 0, node);
    }
    Node* top() const { return m_top.get(); }
    // The node the tree is rooted at, or null before it is.
    Node* root() const { return m_top->children.empty() ? nullptr : m_top->children[0].get(); }

    // Roots the tree anew at this node: every view of the tree starts over.
    void setRootNode(std::unique_ptr<Node> node)
    {
        beginResetModel();
        m_top->children.clear();
        node->parent = m_top.get();
        node->row = 0;
        m_top->children.push_back(std::move(node));
        endResetModel();
    }

    void replaceChildren(Node* node, std::vector<std::unique_ptr<Node>> children)
    {
        const QModelIndex parent = indexOf(node);
        if (!node->children.empty()) {
            beginRemoveRows(parent, 0, int(node->children.size()) - 1);
            node->children.clear();
            endRemoveRows();
        }
        if (children.empty())
            return;
        beginInsertRows(parent, 0, int(children.size()) - 1);
        for (auto& child : children) {
            child->parent = node;
            child->row = int(node->children.size());
            node->children.push_back(std::move(child));
        }
        endInsertRows();
    }

private:
    std::unique_ptr<Node> m_top;
};
