#include "workspacecheck.h"

#include "cfg/cfgline.h"
#include "cfg/keycatalogue.h"
#include "common/filesearch.h"
#include "common/menufolderfiles.h"
#include "common/paths.h"
#include "common/strings1251.h"
#include "common/textfile.h"
#include "common/translate.h"
#include "links/linktypes.h"
#include "links/phonedrives.h"
#include "menu/menuline.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <QVarLengthArray>

#include <algorithm>
#include <map>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

using Severity = Finding::Severity;

// The preview cursor is one byte: items past the 256th can never be selected.
constexpr int mostReachableItems = 256;
// The largest number a menu.cfg offset has on any phone screen.
constexpr int largestOffset = 320;
// A colour's alpha runs from 00 to 64 (100).
constexpr int largestAlpha = 0x64;
constexpr int colourDigits = 8;
constexpr int mostCallArguments = 4;

bool isHexNumber(const QString& text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f');
    });
}

// The edit distance of a and b when it is below limit, else limit. Only the cells that can stay
// below the limit are worked out (a cell i letters into a and j into b costs at least |i - j|),
// and the work stops once a whole row has reached it: a key of a megabyte costs no more than a
// short one.
int editDistanceBelow(QStringView a, QStringView b, int limit)
{
    if (std::abs(a.size() - b.size()) >= limit)
        return limit;
    const auto n = int(b.size());
    QVarLengthArray<int, 64> previous(n + 2);
    QVarLengthArray<int, 64> current(n + 2);
    for (int j = 0; j <= n + 1; ++j)
        previous[j] = std::min(j, limit);
    for (int i = 1; i <= int(a.size()); ++i) {
        const int first = std::max(1, i - limit + 1);
        const int last = std::min(n, i + limit - 1);
        current[first - 1] = first == 1 ? std::min(i, limit) : limit;
        int rowBest = current[first - 1];
        for (int j = first; j <= last; ++j) {
            const int substitution = previous[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1);
            current[j] = std::min({previous[j] + 1, current[j - 1] + 1, substitution, limit});
            rowBest = std::min(rowBest, current[j]);
        }
        // The cell right of the band is read by the next row.
        current[last + 1] = limit;
        if (rowBest >= limit)
            return limit;
        std::swap(previous, current);
    }
    return previous[n];
}

// The catalogue key a mistyped key most likely means, or null when none is close.
const CfgKey* nearestKey(const QString& typed)
{
    const QString lowered = typed.toLower();
    const CfgKey* nearest = nullptr;
    // Close is a third of the letters changed, at least two; no catalogue key is long enough for
    // more than the cap to matter.
    constexpr qsizetype mostChanges = 64;
    int best = int(std::clamp<qsizetype>(typed.size() / 3, 2, mostChanges)) + 1;
    for (const CfgKey& key : keyCatalogue()) {
        const int distance =
            editDistanceBelow(lowered, QString::fromLatin1(key.name).toLower(), best);
        if (distance < best) {
            best = distance;
            nearest = &key;
        }
    }
    return nearest;
}

// A key as a finding names it: the key of a damaged line may be megabytes long.
QString shownKey(const QString& key)
{
    constexpr qsizetype longestShownKey = 40;
    return key.size() <= longestShownKey ? key : key.first(longestShownKey) + u'…';
}

// How a picture is used decides what an unusable one costs.
enum class PictureUse
{
    // Drawn by the preview: the menu background and the start button, where a phone picture
    // (.gpf) stops the preview.
    StopsAtPhonePicture,
    // Drawn by the preview, which leaves out phone pictures: icons, the cursor, the item picture.
    SkipsPhonePicture,
    // Read by the phone only.
    PhoneOnly,
};

class WorkspaceChecker
{
public:
    WorkspaceChecker(const CheckInput& input, const std::function<bool()>& stopRequested)
        : m_input(input), m_stopRequested(stopRequested), m_pictureFiles(input.menuFolder)
    {
        m_menuFileFolder = joinPath(input.menuFolder, u"\\mnu"_s);
        m_menuFiles = findFiles(m_menuFileFolder, u"*.mnu"_s);
        std::sort(m_menuFiles.begin(), m_menuFiles.end(), [](const QString& a, const QString& b) {
            return a.compare(b, Qt::CaseInsensitive) < 0;
        });
    }

    QList<Finding> run()
    {
        checkCfg();
        checkMenus();
        return std::move(m_findings);
    }

private:
    bool stopping() const { return m_stopRequested && m_stopRequested(); }

    void add(const QString& file, int line, Severity severity, const QString& message)
    {
        m_findings.append({QDir::toNativeSeparators(file), line, severity, message});
    }

    // The lines of a file as the editor holds them, or as on disk; a file that cannot be read
    // is a finding.
    std::optional<QStringList> linesOf(const QString& path)
    {
        const auto open = m_input.openDocuments.constFind(path);
        if (open != m_input.openDocuments.constEnd())
            return *open;
        TextReadResult read = readTextLines(path);
        if (!read.ok()) {
            add(path, 0, Severity::Error, read.error);
            return std::nullopt;
        }
        return std::move(read.lines);
    }

    // The menu file of the mnu folder with this name, in any letter case (the phone's file
    // system ignores it), or an empty text.
    QString menuFileNamed(const QString& name) const
    {
        const auto found =
            std::find_if(m_menuFiles.begin(), m_menuFiles.end(), [&name](const QString& file) {
                return file.compare(name, Qt::CaseInsensitive) == 0;
            });
        return found == m_menuFiles.end() ? QString() : *found;
    }

    // --- menu.cfg ---

    void checkCfg()
    {
        const QString path = joinPath(m_input.menuFolder, u"\\data\\menu.cfg"_s);
        // Anything else in its place (a folder, a pipe) is told as a file that cannot be read.
        if (!m_input.openDocuments.contains(path) && !QFileInfo::exists(path)) {
            add(path, 0, Severity::Warning,
                translate("Нет файла menu.cfg: телефон покажет меню без оформления"));
            return;
        }
        const std::optional<QStringList> lines = linesOf(path);
        if (!lines)
            return;
        QHash<const CfgKey*, QList<int>> keyLines;
        for (int row = 0; row < lines->size(); ++row) {
            if (stopping())
                return;
            const QString& line = lines->at(row);
            if (line.isEmpty() || isCommentLine(line))
                continue;
            const CfgKey* key = findKey(line);
            if (!key) {
                unknownKey(path, row + 1, splitCfgLine(line).key.trimmed());
                continue;
            }
            keyLines[key].append(row + 1);
            checkValue(path, row + 1, *key, splitCfgLine(line).value);
        }
        for (auto it = keyLines.cbegin(); it != keyLines.cend(); ++it) {
            const int winner = it.value().last();
            for (int line : it.value().first(it.value().size() - 1))
                add(path, line, Severity::Warning,
                    translate("Ключ %1 задан ещё раз в строке %2; действует та, последняя строка")
                        .arg(QString::fromLatin1(it.key()->name))
                        .arg(winner));
        }
        std::stable_sort(m_findings.begin(), m_findings.end(),
                         [](const Finding& a, const Finding& b) { return a.line < b.line; });
    }

    void unknownKey(const QString& path, int line, const QString& typed)
    {
        const CfgKey* nearest = nearestKey(typed);
        if (nearest && typed == QString::fromLatin1(nearest->name))
            add(path, line, Severity::Warning,
                translate("Ключ %1 не узнаётся: строка должна начинаться с него").arg(typed));
        else if (nearest)
            add(path, line, Severity::Warning,
                translate("Неизвестный ключ \"%1\"; может быть, %2?")
                    .arg(shownKey(typed), QString::fromLatin1(nearest->name)));
        else
            add(path, line, Severity::Warning,
                translate("Неизвестный ключ \"%1\"").arg(shownKey(typed)));
    }

    void checkValue(const QString& path, int line, const CfgKey& key, const QString& value)
    {
        if (value.isEmpty())
            return;
        switch (key.kind) {
        case KeyKind::Colour:
            checkColour(path, line, value);
            break;
        case KeyKind::Number:
            checkNumber(path, line, value);
            break;
        case KeyKind::Image:
            checkCfgPicture(path, line, key, value);
            break;
        case KeyKind::Text:
            break;
        }
    }

    void checkColour(const QString& path, int line, const QString& value)
    {
        QString bad;
        for (const QChar c : value.first(std::min<qsizetype>(value.size(), colourDigits))) {
            if (!isHexNumber(QString(c)))
                bad += c;
        }
        if (!bad.isEmpty()) {
            add(path, line, Severity::Error,
                translate("В цвете \"%1\" не шестнадцатеричные цифры: %2").arg(value, bad));
            return;
        }
        if (value.size() != colourDigits)
            add(path, line, Severity::Warning,
                translate("Цвет \"%1\" из %2 цифр вместо 8 (AABBGGRR)")
                    .arg(value)
                    .arg(value.size()));
        const int alpha = value.first(std::min<qsizetype>(value.size(), 2)).toInt(nullptr, 16);
        if (alpha > largestAlpha)
            add(path, line, Severity::Warning,
                translate("Прозрачность %1 больше 64 (100)").arg(value.first(2)));
    }

    void checkNumber(const QString& path, int line, const QString& value)
    {
        bool ok = false;
        const int number = value.toInt(&ok, 10);
        if (!ok)
            add(path, line, Severity::Error,
                translate("\"%1\" не является целым числом").arg(value));
        else if (number < 0 || number > largestOffset)
            add(path, line, Severity::Warning,
                translate("Смещение %1 вне экрана (от 0 до 320)").arg(number));
    }

    void checkCfgPicture(const QString& path, int line, const CfgKey& key, const QString& value)
    {
        const QString name = QString::fromLatin1(key.name);
        // The preview takes the menu background, the item picture and the start button by the
        // file-name part of the value, the cursor as written.
        const bool byFileName = name == QLatin1String(CfgKeys::MainBGimg) ||
                                name == QLatin1String(CfgKeys::ItemImg) ||
                                name == QLatin1String(CfgKeys::StartButtonImg);
        PictureUse use = PictureUse::PhoneOnly;
        if (name == QLatin1String(CfgKeys::MainBGimg) ||
            name == QLatin1String(CfgKeys::StartButtonImg))
            use = PictureUse::StopsAtPhonePicture;
        else if (byFileName || name == QLatin1String(CfgKeys::MainCursorImg))
            use = PictureUse::SkipsPhonePicture;
        const QString relative = byFileName ? fileNameOf(value) : value;
        checkPicture(path, line, relative, use);
    }

    static QString fileNameOf(const QString& value)
    {
        return value.sliced(value.lastIndexOf(u'\\') + 1);
    }

    // A picture named relative to the menu folder's data\images.
    void checkPicture(const QString& file, int line, const QString& relative, PictureUse use)
    {
        // The same look-up as the preview's: a name that leads out of the menu folder, by ".."
        // or through a link, names no picture there.
        const QString path = m_pictureFiles.fileBelow(u"\\data\\images\\"_s + relative).filePath();
        if (path.isEmpty()) {
            add(file, line, Severity::Warning,
                translate("Рисунок \"%1\" лежит вне папки меню").arg(relative));
            return;
        }
        const std::optional<QString> problem = pictureProblem(path);
        if (!problem) {
            add(file, line, Severity::Warning, translate("Нет рисунка \"%1\"").arg(relative));
            return;
        }
        if (extensionPart(path) == u".gpf"_s) {
            if (use == PictureUse::StopsAtPhonePicture)
                add(file, line, Severity::Error,
                    translate("Рисунок телефона \"%1\" (.gpf) остановит предпросмотр")
                        .arg(relative));
            return;
        }
        if (use != PictureUse::PhoneOnly && !problem->isEmpty())
            add(file, line, Severity::Error,
                translate("Рисунок \"%1\" не прочитать: %2").arg(relative, *problem));
    }

    // Why the preview cannot read a picture (an empty text when it can), or nothing when the
    // file is missing. Each file is looked at once, and only its first bytes: decoding every
    // picture of a large workspace would make the check slow.
    std::optional<QString> pictureProblem(const QString& path)
    {
        const auto known = m_pictureProblems.constFind(path);
        if (known != m_pictureProblems.constEnd())
            return *known;
        std::optional<QString> problem = readPictureHeader(path);
        m_pictureProblems.insert(path, problem);
        return problem;
    }

    static std::optional<QString> readPictureHeader(const QString& path)
    {
        if (const QString reason = notAFileReason(path); !reason.isEmpty())
            return reason;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return fileExists(path) ? std::optional<QString>(file.errorString()) : std::nullopt;
        const QString extension = extensionPart(path).toLower();
        const QByteArray header = file.read(8);
        if (extension == u".png"_s)
            return header.startsWith("\x89PNG\r\n\x1a\n") ? QString() : notAPicture(u"PNG"_s);
        if (extension == u".bmp"_s)
            return header.startsWith("BM") ? QString() : notAPicture(u"BMP"_s);
        if (extension == u".jpg"_s || extension == u".jpeg"_s)
            return header.startsWith("\xff\xd8") ? QString() : notAPicture(u"JPEG"_s);
        return translate("предпросмотр не показывает файлы %1").arg(extensionPart(path));
    }

    static QString notAPicture(const QString& format)
    {
        return translate("это не рисунок %1").arg(format);
    }

    // --- menu files ---

    void checkMenus()
    {
        const QString main = menuFileNamed(u"main.mnu"_s);
        if (main.isEmpty())
            add(m_menuFileFolder, 0, Severity::Error, translate("Нет главного меню main.mnu"));
        QHash<QString, QStringList> submenusOf;
        for (const QString& name : std::as_const(m_menuFiles)) {
            const QString path = m_menuFileFolder + u'/' + name;
            const std::optional<QStringList> lines = linesOf(path);
            if (!lines)
                continue;
            for (int row = 0; row < lines->size(); ++row) {
                if (stopping())
                    return;
                const QString submenu = checkMenuLine(path, row + 1, lines->at(row));
                if (!submenu.isEmpty())
                    submenusOf[name.toLower()].append(submenu.toLower());
            }
            if (name == main && lines->size() > mostReachableItems)
                add(path, 0, Severity::Warning,
                    translate("В главном меню %1 пунктов: курсор доходит только до 256-го")
                        .arg(lines->size()));
        }
        if (!main.isEmpty())
            reportUnreachable(main, submenusOf);
    }

    void reportUnreachable(const QString& main, const QHash<QString, QStringList>& submenusOf)
    {
        QSet<QString> reached{main.toLower()};
        QStringList queue{main.toLower()};
        while (!queue.isEmpty()) {
            const QString menu = queue.takeFirst();
            for (const QString& submenu : submenusOf.value(menu)) {
                if (!reached.contains(submenu)) {
                    reached.insert(submenu);
                    queue.append(submenu);
                }
            }
        }
        for (const QString& name : std::as_const(m_menuFiles)) {
            if (!reached.contains(name.toLower()))
                add(m_menuFileFolder + u'/' + name, 0, Severity::Warning,
                    translate("Это меню не открывается ни из главного меню, ни из его подменю"));
        }
    }

    // Checks one item; returns the menu file it opens when it is a submenu that exists.
    QString checkMenuLine(const QString& path, int line, const QString& text)
    {
        const MenuItem item = splitMenuLine(text);
        if (item.name.size() > longestItemName)
            add(path, line, Severity::Warning,
                translate("Название длиннее 30 символов (%1)").arg(item.name.size()));
        checkIcon(path, line, item.icon);
        const LinkType* type = linkTypeNamed(item.type);
        const bool rootMenu = type && type->text() == u"ROOTMENU"_s;
        if (text.count(u'|') < (rootMenu ? 2 : 3)) {
            add(path, line, Severity::Error,
                translate("В строке меньше трёх \"|\": нужны название|иконка|тип|параметр"));
            return QString();
        }
        if (!type) {
            add(path, line, Severity::Error,
                translate("Неизвестный тип ссылки \"%1\"").arg(item.type));
            return QString();
        }
        return checkParameter(path, line, *type, item.parameter);
    }

    void checkIcon(const QString& path, int line, const QString& icon)
    {
        if (icon.isEmpty())
            return;
        if (icon.startsWith(u'#')) {
            if (!isHexNumber(icon.sliced(1)))
                add(path, line, Severity::Warning,
                    translate("Номер иконки \"%1\" не шестнадцатеричный").arg(icon));
            return;
        }
        checkPicture(path, line, icon, PictureUse::SkipsPhonePicture);
    }

    QString checkParameter(const QString& path, int line, const LinkType& type,
                           const QString& parameter)
    {
        const QString word = type.text();
        if (word == u"ROOTMENU"_s && !parameter.isEmpty()) {
            add(path, line, Severity::Warning,
                translate("У ROOTMENU нет параметра; \"%1\" будет отброшен").arg(parameter));
        } else if (word == u"SUBMENU"_s) {
            return checkSubmenu(path, line, parameter);
        } else if (word == u"CALL"_s || word == u"LIB"_s) {
            checkCall(path, line, word, parameter);
        } else if (word == u"ENTRY"_s) {
            checkEntry(path, line, parameter);
        } else if (word == u"FOLDER"_s || word == u"FILE"_s) {
            checkPhonePath(path, line, word == u"FOLDER"_s, parameter);
        }
        return QString();
    }

    QString checkSubmenu(const QString& path, int line, const QString& parameter)
    {
        if (isMainMenuName(parameter)) {
            add(path, line, Severity::Error, translate("Параметр main.mnu недопустим!"));
            return QString();
        }
        const QString target = menuFileNamed(parameter);
        if (target.isEmpty())
            add(path, line, Severity::Error,
                translate("Нет подменю \"%1\" в папке mnu").arg(parameter));
        return target;
    }

    // An address (a function number for LIB) in hexadecimal, then up to four arguments, each
    // "#" and a hexadecimal number, "S" and a text or "W" and a wide text.
    void checkCall(const QString& path, int line, const QString& word, const QString& parameter)
    {
        const QStringList parts = parameter.split(u'|');
        if (!isHexNumber(parts.first()))
            add(path, line, Severity::Error,
                translate("%1: \"%2\" не шестнадцатеричный адрес").arg(word, parts.first()));
        const QStringList arguments = parts.mid(1);
        if (arguments.size() > mostCallArguments)
            add(path, line, Severity::Error,
                translate("%1: %2 аргументов, а можно не больше четырёх")
                    .arg(word)
                    .arg(arguments.size()));
        for (const QString& argument : arguments) {
            const bool number = argument.startsWith(u'#') && isHexNumber(argument.sliced(1));
            const bool text = argument.startsWith(u'S') || argument.startsWith(u'W');
            if (!number && !text)
                add(path, line, Severity::Error,
                    translate("%1: аргумент \"%2\" должен быть #число, Sстрока или Wстрока")
                        .arg(word, argument));
        }
    }

    void checkEntry(const QString& path, int line, const QString& name)
    {
        if (!m_entryNames) {
            m_entryNames.emplace();
            const QString list = joinPath(m_input.menuFolder, u"\\entrypoints.txt"_s);
            const TextReadResult read = readTextLines(list);
            m_entryListFound = read.ok();
            for (const QString& entry : read.lines)
                m_entryNames->insert(splitAtChar(entry, u' ').second);
        }
        if (!m_entryListFound)
            add(path, line, Severity::Error,
                translate("Нет файла entrypoints.txt, в котором телефон ищет \"%1\"").arg(name));
        else if (!m_entryNames->contains(name))
            add(path, line, Severity::Error,
                translate("Точки входа \"%1\" нет в entrypoints.txt").arg(name));
    }

    void checkPhonePath(const QString& path, int line, bool folder, const QString& parameter)
    {
        const PhoneDrive* drive = phoneDriveOf(parameter);
        if (!drive || parameter.mid(1, 2) != u":\\"_s) {
            add(path, line, Severity::Warning,
                translate("\"%1\" не путь на телефоне (цифра диска, \":\\\" и папки)")
                    .arg(parameter));
            return;
        }
        if (m_input.programDir.isEmpty())
            return;
        // A file may be followed by its parameters, after a blank. A path that leads out of its
        // drive's mirror is never looked up: a menu file is not to find out what exists
        // elsewhere on this computer.
        const QString head = splitAtChar(parameter, u' ').first;
        const std::optional<bool> whole = mirrored(*drive, folder, parameter);
        if (whole == true)
            return;
        const std::optional<bool> beforeBlank =
            head == parameter ? whole : mirrored(*drive, folder, head);
        if (beforeBlank == true)
            return;
        if (!beforeBlank)
            add(path, line, Severity::Error,
                translate("Путь \"%1\" ведёт за пределы диска телефона").arg(parameter));
        else
            add(path, line, Severity::Warning,
                (folder ? translate("Папки \"%1\" нет в зеркале телефона")
                        : translate("Файла \"%1\" нет в зеркале телефона"))
                    .arg(parameter));
    }

    // Whether a phone path's folder or file is in its drive's mirror; nothing when the path
    // leads out of the mirror.
    std::optional<bool> mirrored(const PhoneDrive& drive, bool folder, const QString& phonePath)
    {
        auto files = m_mirrors.find(&drive);
        if (files == m_mirrors.end())
            files = m_mirrors
                        .emplace(&drive, joinPath(m_input.programDir,
                                                  QString::fromLatin1(drive.mirrorTail)))
                        .first;
        const QFileInfo entry = files->second.fileBelow(phonePath.sliced(2));
        if (entry.filePath().isEmpty())
            return std::nullopt;
        const QString local = entry.filePath();
        auto known = m_mirrored.find(local);
        if (known == m_mirrored.end())
            known = m_mirrored.insert(local, folder ? folderExists(local) : fileExists(local));
        return *known;
    }

    const CheckInput& m_input;
    const std::function<bool()>& m_stopRequested;
    MenuFolderFiles m_pictureFiles;
    QString m_menuFileFolder;
    QStringList m_menuFiles;
    QHash<QString, std::optional<QString>> m_pictureProblems;
    // The files of each drive's mirror, and whether a phone path's mirror exists, by local path.
    std::map<const PhoneDrive*, MenuFolderFiles> m_mirrors;
    QHash<QString, bool> m_mirrored;
    std::optional<QSet<QString>> m_entryNames;
    bool m_entryListFound = false;
    QList<Finding> m_findings;
};

} // namespace

QList<Finding> checkWorkspace(const CheckInput& input, const std::function<bool()>& stopRequested)
{
    return WorkspaceChecker(input, stopRequested).run();
}

QString severityName(Finding::Severity severity)
{
    return severity == Severity::Error ? translate("ошибка") : translate("предупреждение");
}
