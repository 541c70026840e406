#include "menufoldersend.h"

#include "cfg/cfgline.h"
#include "cfg/keycatalogue.h"
#include "common/filesearch.h"
#include "common/menufolderfiles.h"
#include "common/paths.h"
#include "common/textfile.h"
#include "menu/menuline.h"

#include <QDir>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

class PhoneFileList
{
public:
    PhoneFileList(const QString& menuFolder, const QString& driveName)
        : m_root(QDir(menuFolder)), m_files(menuFolder),
          m_phoneRoot(u'\\' + driveName + QString::fromLatin1(phoneMenuFolder))
    {
    }

    // A file named below the menu folder, with a tail written with backslashes; a file that is
    // not there, or lies outside, is left out.
    bool add(const QString& backslashTail)
    {
        const QFileInfo file = m_files.fileBelow(backslashTail);
        if (file.filePath().isEmpty() || !file.isFile())
            return false;
        const QString relative = m_root.relativeFilePath(file.absoluteFilePath());
        const QString phonePath = m_phoneRoot + u'\\' + QString(relative).replace(u'/', u'\\');
        if (std::none_of(m_list.begin(), m_list.end(), [&phonePath](const FileToSend& listed) {
                return listed.phonePath.compare(phonePath, Qt::CaseInsensitive) == 0;
            }))
            m_list.append({file.absoluteFilePath(), phonePath});
        return true;
    }

    // A picture value of menu.cfg names a file below data\images; the preview takes some by their
    // file name alone, so that is looked for when the whole value names nothing.
    void addPicture(const QString& value)
    {
        if (value.isEmpty() || add(u"\\data\\images\\"_s + value))
            return;
        const qsizetype nameStart = std::max(value.lastIndexOf(u'\\'), value.lastIndexOf(u'/')) + 1;
        if (nameStart > 0)
            add(u"\\data\\images\\"_s + value.sliced(nameStart));
    }

    QList<FileToSend> sorted()
    {
        const auto folderOf = [](const QString& phonePath) {
            return phonePath.first(phonePath.lastIndexOf(u'\\'));
        };
        std::sort(m_list.begin(), m_list.end(), [&](const FileToSend& a, const FileToSend& b) {
            return std::pair(folderOf(a.phonePath), a.phonePath) <
                   std::pair(folderOf(b.phonePath), b.phonePath);
        });
        return m_list;
    }

private:
    QDir m_root;
    MenuFolderFiles m_files;
    QString m_phoneRoot;
    QList<FileToSend> m_list;
};

} // namespace

QList<FileToSend> menuFolderFilesForPhone(const QString& menuFolder, const QString& driveName)
{
    PhoneFileList list(menuFolder, driveName);
    for (const QString& name : findFiles(joinPath(menuFolder, u"\\mnu"_s), u"*.mnu"_s)) {
        list.add(u"\\mnu\\"_s + name);
        for (const QString& line : readTextLines(joinPath(menuFolder, u"\\mnu\\"_s + name)).lines) {
            const QString icon = splitMenuLine(line).icon;
            // "#1" is a picture of the phone's own, by its number.
            if (!icon.isEmpty() && !icon.startsWith(u'#'))
                list.add(u"\\data\\images\\"_s + icon);
        }
    }
    if (list.add(u"\\data\\menu.cfg"_s)) {
        for (const QString& line :
             readTextLines(joinPath(menuFolder, u"\\data\\menu.cfg"_s)).lines) {
            const CfgKey* key = findKey(line);
            if (key && key->kind == KeyKind::Image)
                list.addPicture(splitCfgLine(line).value);
        }
    }
    return list.sorted();
}
