#pragma once

#include <QAbstractItemModel>
#include <QFileIconProvider>

#include <memory>

class PhoneBrowser;
struct PhoneEntry;

// A phone's own folders (and, when asked, files) as a tree whose single top node is the phone,
// shown under a caption of the caller's ("Телефон: Nokia"); below it the phone's drives, captioned
// as in the drive list ("Data (0:)"), and below them their folders. A folder is listed through
// the PhoneBrowser when it is first expanded, never before: while the listing is under way the
// folder shows a busy row, and when the phone does not answer, a row with the reason in words
// (rooted anew, the tree asks again). Folders come first, each group in name order.
class PhoneFolderModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    explicit PhoneFolderModel(PhoneBrowser& browser, QObject* parent = nullptr);
    ~PhoneFolderModel() override;

    // Roots the tree at a phone, read afresh.
    void setPhone(const QString& address, const QString& caption, bool withFiles);
    QModelIndex rootIndex() const;
    // The phone path of a drive, folder or file node (0:\ZBin\smenu); empty for the phone itself
    // and for the busy and problem rows.
    QString phonePath(const QModelIndex& index) const;
    bool isFile(const QModelIndex& index) const;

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
    QModelIndex indexOf(Node* node) const;
    Node* listingNode(Node* node, const QStringList& folder) const;
    void folderListed(const QString& address, const QStringList& folder,
                      const QList<PhoneEntry>& entries, const QString& problem);
    void replaceChildren(Node* node, std::vector<std::unique_ptr<Node>> children);

    PhoneBrowser& m_browser;
    std::unique_ptr<Node> m_top; // holds the phone's node
    QString m_address;
    bool m_withFiles = false;
    QFileIconProvider m_icons;
};
