#pragma once

#include "foldertreemodel.h"

#include <QFileIconProvider>
#include <QString>
#include <QStringList>

class PhoneBrowser;
struct PhoneDrive;
struct PhoneEntry;

// A node of the phone's tree: the phone, a drive, a folder or file, or the busy or problem row of
// a folder being listed.
struct PhoneFolderNode
{
    enum class Kind
    {
        Phone,
        Drive,
        Folder,
        File,
        Busy,
        Problem
    };
    enum class State
    {
        Unread,
        Listing,
        Read,
        Failed
    };
    Kind kind = Kind::Folder;
    State state = State::Unread;
    QStringList folder; // from the phone's root, the drive first; with the name for a file
    const PhoneDrive* drive = nullptr;
    QString caption;
    PhoneFolderNode* parent = nullptr;
    int row = 0;
    std::vector<std::unique_ptr<PhoneFolderNode>> children;

    bool isFolder() const
    {
        return kind == Kind::Phone || kind == Kind::Drive || kind == Kind::Folder;
    }
};

// A phone's own folders (and, when asked, files) as a tree whose single top node is the phone,
// shown under a caption of the caller's ("Телефон: Nokia"); below it the phone's drives, captioned
// as in the drive list ("Data (0:)"), and below them their folders. A folder is listed through
// the PhoneBrowser when it is first expanded, never before: while the listing is under way the
// folder shows a busy row, and when the phone does not answer, a row with the reason in words
// (rooted anew, the tree asks again). Folders come first, each group in name order.
class PhoneFolderModel : public FolderTreeModel<PhoneFolderNode>
{
    Q_OBJECT

public:
    explicit PhoneFolderModel(PhoneBrowser& browser, QObject* parent = nullptr);
    ~PhoneFolderModel() override;

    // Roots the tree at a phone, read afresh.
    void setPhone(const QString& address, const QString& caption, bool withFiles);
    // The phone path of a drive, folder or file node (0:\ZBin\smenu); empty for the phone itself
    // and for the busy and problem rows.
    QString phonePath(const QModelIndex& index) const;
    bool isFile(const QModelIndex& index) const;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool hasChildren(const QModelIndex& parent = {}) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

private:
    using Node = PhoneFolderNode;
    Node* listingNode(Node* node, const QStringList& folder) const;
    void folderListed(const QString& address, const QStringList& folder,
                      const QList<PhoneEntry>& entries, const QString& problem);

    PhoneBrowser& m_browser;
    QString m_address;
    bool m_withFiles = false;
    QFileIconProvider m_icons;
};
