/*
 * Presents a phone's folders as a tree whose contents arrive later from a PhoneBrowser. setPhone
 * replaces the root with a Phone node. fetchMore marks a folder as Listing, puts a lone Busy row
 * under it and asks the browser. folderListed later finds that node by its folder path and swaps
 * the busy row for drives, entries or a Problem row. A folder moves from Unread to Listing and
 * then to Read or Failed. Only Unread folders are fetched, so a failed folder is not asked again
 * until setPhone builds a new tree.
 */
#include "phonefoldermodel.h"

#include "common/translate.h"
#include "phonebrowser.h"
#include "phonedrives.h"

#include <QApplication>
#include <QBrush>
#include <QFont>
#include <QStyle>

#include <algorithm>

using namespace Qt::StringLiterals;

PhoneFolderModel::PhoneFolderModel(PhoneBrowser& browser, QObject* parent)
    : FolderTreeModel(parent), m_browser(browser)
{
    // The hidden top is marked Read so it is never fetched.
    top()->state = Node::State::Read;
    // Connected once for the model's lifetime; answers come whenever the browser emits, and those
    // that fit no listing node are dropped.
    connect(&m_browser, &PhoneBrowser::folderListed, this, &PhoneFolderModel::folderListed);
}

PhoneFolderModel::~PhoneFolderModel() = default;

void PhoneFolderModel::setPhone(const QString& address, const QString& caption, bool withFiles)
{
    m_address = address;
    m_withFiles = withFiles;
    auto phone = std::make_unique<Node>();
    phone->kind = Node::Kind::Phone;
    phone->caption = caption;
    // The phone node's folder list stays empty, so fetching it asks the browser for the phone's
    // drives.
    setRootNode(std::move(phone));
}

QString PhoneFolderModel::phonePath(const QModelIndex& index) const
{
    const Node* node = nodeOf(index);
    if (!index.isValid() || node->folder.isEmpty())
        return QString();
    const Node* driveNode = node;
    // Walks up to the Drive ancestor. Every node with a non-empty folder list sits at or below a
    // drive.
    while (driveNode->kind != Node::Kind::Drive)
        driveNode = driveNode->parent;
    // The first folder element, the phone's own drive name, is replaced by the digit. For example,
    // {"Data","ZBin","smenu"} on drive 0 gives 0:\ZBin\smenu, and the drive node {"Data"} gives
    // 0:\.
    return driveNode->drive->digit + u":\\"_s + node->folder.mid(1).join(u'\\');
}

bool PhoneFolderModel::isFile(const QModelIndex& index) const
{
    return index.isValid() && nodeOf(index)->kind == Node::Kind::File;
}

QVariant PhoneFolderModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const Node* node = nodeOf(index);
    switch (role) {
    case Qt::DisplayRole:
        return node->caption;
    case Qt::ToolTipRole:
        // A problem row shows its reason as the tooltip. A busy row has an empty folder list, so
        // it gets no tooltip.
        return node->kind == Node::Kind::Problem ? node->caption : phonePath(index);
    case Qt::DecorationRole:
        if (node->kind == Node::Kind::Busy)
            return QApplication::style()->standardIcon(QStyle::SP_BrowserReload);
        if (node->kind == Node::Kind::Problem)
            return QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
        if (node->kind == Node::Kind::Phone)
            return m_icons.icon(QFileIconProvider::Computer);
        if (node->kind == Node::Kind::Drive)
            return m_icons.icon(QFileIconProvider::Drive);
        return m_icons.icon(node->isFolder() ? QFileIconProvider::Folder : QFileIconProvider::File);
    case Qt::FontRole:
        if (node->kind == Node::Kind::Busy) {
            QFont italic;
            italic.setItalic(true);
            return italic;
        }
        return {};
    case Qt::ForegroundRole:
        if (node->kind == Node::Kind::Problem)
            return QBrush(Qt::darkRed);
        return {};
    default:
        return {};
    }
}

bool PhoneFolderModel::hasChildren(const QModelIndex& parent) const
{
    const Node* node = nodeOf(parent);
    // What an unread folder holds is known only once it is opened.
    return node->isFolder() && (node->state != Node::State::Read || !node->children.empty());
}

bool PhoneFolderModel::canFetchMore(const QModelIndex& parent) const
{
    const Node* node = nodeOf(parent);
    // An invalid parent is the hidden top. Listing and Failed folders are not asked again.
    return parent.isValid() && node->isFolder() && node->state == Node::State::Unread;
}

// One listing for the folder opened; its busy row shows until the answer comes.
void PhoneFolderModel::fetchMore(const QModelIndex& parent)
{
    if (!canFetchMore(parent))
        return;
    Node* node = nodeOf(parent);
    // The state is set before the request, in case listFolder answers before returning.
    node->state = Node::State::Listing;
    auto busy = std::make_unique<Node>();
    busy->kind = Node::Kind::Busy;
    busy->caption = translate("Чтение папки телефона...");
    std::vector<std::unique_ptr<Node>> children;
    children.push_back(std::move(busy));
    replaceChildren(node, std::move(children));
    m_browser.listFolder(m_address, node->folder);
}

PhoneFolderModel::Node* PhoneFolderModel::listingNode(Node* node, const QStringList& folder) const
{
    // A folder already Read or Failed gives null, so a late or repeated answer cannot overwrite
    // it.
    if (node->folder == folder && node->isFolder())
        return node->state == Node::State::Listing ? node : nullptr;
    for (const auto& child : node->children) {
        // Descends into the child whose path starts the wanted one, matching letter case exactly.
        // For example, {"Data","ZBin"} goes through drive {"Data"} to folder {"Data","ZBin"}.
        if (child->isFolder() && folder.mid(0, child->folder.size()) == child->folder)
            return listingNode(child.get(), folder);
    }
    return nullptr;
}

void PhoneFolderModel::folderListed(const QString& address, const QStringList& folder,
                                    const QList<PhoneEntry>& entries, const QString& problem)
{
    // root() is null before the first setPhone. Answers for another phone are ignored.
    Node* node = address == m_address && root() ? listingNode(root(), folder) : nullptr;
    if (!node)
        return;
    std::vector<std::unique_ptr<Node>> children;
    if (!problem.isEmpty()) {
        // Failed keeps canFetchMore false, so the problem row stays until the tree is rooted anew.
        node->state = Node::State::Failed;
        auto failure = std::make_unique<Node>();
        failure->kind = Node::Kind::Problem;
        failure->caption = problem;
        children.push_back(std::move(failure));
        return replaceChildren(node, std::move(children));
    }
    node->state = Node::State::Read;
    // Only drives in the drive table are kept, matched case-insensitively by sendName, in table
    // order. An entry "data" becomes the Data drive and keeps the phone's spelling for later
    // requests. Other root entries are dropped.
    if (node->kind == Node::Kind::Phone) {
        // The phone's drives, in the drive list's order, each as the phone names it.
        for (const PhoneDrive& drive : phoneDrives()) {
            const auto entry =
                std::find_if(entries.begin(), entries.end(), [&](const PhoneEntry& e) {
                    return e.isFolder &&
                           e.name.compare(QLatin1String(drive.sendName), Qt::CaseInsensitive) == 0;
                });
            if (entry == entries.end())
                continue;
            auto child = std::make_unique<Node>();
            child->kind = Node::Kind::Drive;
            child->drive = &drive;
            child->folder = {entry->name};
            child->caption = translate(drive.listEntry);
            children.push_back(std::move(child));
        }
        return replaceChildren(node, std::move(children));
    }
    QList<PhoneEntry> shown;
    for (const PhoneEntry& entry : entries) {
        // In folder mode, files are left out.
        if (entry.isFolder || m_withFiles)
            shown.append(entry);
    }
    // Folders come before files; within each group, names sort case-insensitively.
    std::sort(shown.begin(), shown.end(), [](const PhoneEntry& a, const PhoneEntry& b) {
        if (a.isFolder != b.isFolder)
            return a.isFolder;
        return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
    });
    for (const PhoneEntry& entry : shown) {
        auto child = std::make_unique<Node>();
        child->kind = entry.isFolder ? Node::Kind::Folder : Node::Kind::File;
        // The child's path extends the parent's by its name, so a file's path ends with the file
        // name.
        child->folder = node->folder + QStringList{entry.name};
        child->caption = entry.name;
        children.push_back(std::move(child));
    }
    replaceChildren(node, std::move(children));
}
