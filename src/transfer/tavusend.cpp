// tavu-send: sends files to a paired phone over Bluetooth through the system's OBEX service, as
// the editor's send commands do: one file to a path on the phone, or what changed in a menu folder
// since it was last sent; fetches a phone folder with everything below it, as the editor's
// "Получить с телефона..." does; lists a phone folder. Progress goes to standard error, one line a
// file that arrived to standard output.

#include "app/programfolder.h"
#include "common/messagelanguage.h"
#include "common/paths.h"
#include "common/translate.h"
#include "links/phonedrives.h"
#include "transfer/bluetoothphones.h"
#include "transfer/obexphonebrowser.h"
#include "transfer/phonefetch.h"
#include "transfer/phonefileplace.h"
#include "transfer/phonesend.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <variant>

using namespace Qt::StringLiterals;

namespace {

// These are the exit codes promised in the help text.
enum ExitCode
{
    Arrived = 0,
    Failed = 1,
    Usage = 2
};

// What the command line asks for, checked.
struct Request
{
    enum class Kind
    {
        ListPhones,
        OneFile,
        Changed,
        Fetch,
        ListFolder
    };
    // Set by readRequest. OneFile is what remains when no mode option was given.
    Kind kind = Kind::OneFile;
    QString phone; // empty: the only phone found
    bool createFolders = false;
    QString file;
    QString phonePath;
    QString menuFolder;
    // Used by Changed when --drive is not given.
    QString drive = u"Data"_s;
    // Filled in by main after readRequest, from --program-dir or the editor's workspace.
    QString programDir;
    QStringList phoneFolder; // Fetch, ListFolder: from the drive down
    QString localFolder;     // Fetch
    QString backupRoot;      // Fetch
};

// True when path is folder or lies below it.
bool isWithin(const QString& path, const QString& folder)
{
    // Both paths are made absolute and cleaned, so relative or dotted spellings of the same folder
    // compare equal.
    const QString inner = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    const QString outer = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    return inner == outer || isBelowFolder(outer, inner);
}

// --fetch PHONEFOLDER LOCALFOLDER, --ls PHONEFOLDER: checked.
std::optional<QString> readFetchRequest(const QCommandLineParser& parser, Request& request)
{
    // Fills request and returns nothing on success, or returns the reason the arguments are
    // refused.
    const QStringList arguments = parser.positionalArguments();
    const bool fetch = parser.isSet(u"fetch"_s);
    if (fetch && arguments.size() != 2)
        return translate("С --fetch нужны два аргумента: папка на телефоне и папка здесь.");
    if (!fetch && arguments.size() != 1)
        return translate("С --ls нужен один аргумент: папка на телефоне.");
    QString problem;
    // The phone folder is the first positional argument for both --fetch and --ls.
    const std::optional<QStringList> phoneFolder = phoneFolderPath(arguments.first(), &problem);
    if (!phoneFolder)
        return problem;
    request.phoneFolder = *phoneFolder;
    if (!fetch) {
        request.kind = Request::Kind::ListFolder;
        return std::nullopt;
    }
    request.kind = Request::Kind::Fetch;
    request.localFolder = QDir::cleanPath(QFileInfo(arguments.at(1)).absoluteFilePath());
    // The local folder may not exist yet; only an existing non-folder is refused.
    if (QFileInfo::exists(request.localFolder) && !folderExists(request.localFolder))
        return translate("\"%1\" не папка.").arg(arguments.at(1));
    // The backups never go into the folder fetched into.
    request.backupRoot =
        parser.isSet(u"backup"_s)
            ? QDir::cleanPath(QFileInfo(parser.value(u"backup"_s)).absoluteFilePath())
            : request.localFolder + u".backup"_s;
    // Refuses, for example, --backup /home/u/menu/old when fetching into /home/u/menu.
    if (isWithin(request.backupRoot, request.localFolder))
        return translate("Папка для прежних версий \"%1\" не может быть внутри \"%2\".")
            .arg(parser.value(u"backup"_s), arguments.at(1));
    return std::nullopt;
}

// The request, or the reason it is none.
std::variant<Request, QString> readRequest(const QCommandLineParser& parser)
{
    Request request;
    const QStringList arguments = parser.positionalArguments();
    // --list-phones is checked first and stands alone, so none of the later checks apply to it.
    if (parser.isSet(u"list-phones"_s)) {
        if (!arguments.isEmpty() || parser.isSet(u"changed"_s) || parser.isSet(u"phone"_s))
            return translate("--list-phones не берёт других аргументов.");
        request.kind = Request::Kind::ListPhones;
        return request;
    }
    request.phone = parser.value(u"phone"_s);
    // The address is checked only when --phone is given; an empty one means the phone is found
    // later.
    if (parser.isSet(u"phone"_s) && !isBluetoothAddress(request.phone))
        return translate("\"%1\" не адрес Bluetooth (нужен вид AA:BB:CC:DD:EE:FF).")
            .arg(request.phone);
    // Upper-cased so the same phone is spelled one way from here on.
    request.phone = request.phone.toUpper();
    request.createFolders = parser.isSet(u"create-folders"_s);
    // --fetch and --ls exclude each other, --backup needs --fetch, and --changed excludes both,
    // before the fetch arguments are read.
    if (parser.isSet(u"fetch"_s) && parser.isSet(u"ls"_s))
        return translate("--fetch и --ls вместе не бывают.");
    if (parser.isSet(u"backup"_s) && !parser.isSet(u"fetch"_s))
        return translate("--backup бывает только с --fetch.");
    if (parser.isSet(u"fetch"_s) || parser.isSet(u"ls"_s)) {
        if (parser.isSet(u"changed"_s))
            return translate("--changed не бывает с --fetch и --ls.");
        if (const std::optional<QString> problem = readFetchRequest(parser, request))
            return *problem;
        return request;
    }
    // Changed takes a single menu folder, which must already exist.
    if (parser.isSet(u"changed"_s)) {
        request.kind = Request::Kind::Changed;
        if (arguments.size() != 1)
            return translate("С --changed нужен один аргумент: папка меню.");
        request.menuFolder = QDir::cleanPath(arguments.first());
        if (!folderExists(request.menuFolder))
            return translate("Папка \"%1\" не найдена.").arg(arguments.first());
        const auto drives = phoneDrives();
        // The comparison is case-sensitive, so the name must be written exactly as a drive's
        // sendName.
        const auto drive = std::find_if(drives.begin(), drives.end(), [&](const PhoneDrive& d) {
            return parser.value(u"drive"_s) == QLatin1String(d.sendName);
        });
        // A given name that matches no drive is refused; with no --drive the Data default stays.
        if (parser.isSet(u"drive"_s) && drive == drives.end())
            return translate("Диск \"%1\" не из Data, Cache, Config, MMCard.")
                .arg(parser.value(u"drive"_s));
        if (drive != drives.end())
            request.drive = QString::fromLatin1(drive->sendName);
        return request;
    }
    // With no mode option, the request is one file: a local file and a place on the phone.
    if (arguments.size() != 2)
        return translate("Нужны два аргумента: файл и путь на телефоне.");
    // Made absolute and required to be a file, so a folder or a missing path is refused now rather
    // than during the send.
    request.file = QFileInfo(arguments.at(0)).absoluteFilePath();
    if (!QFileInfo(request.file).isFile())
        return translate("Файл \"%1\" не найден.").arg(arguments.at(0));
    QString problem;
    // The phone path is parsed only to check it; it is kept as written.
    if (!phoneFilePlace(arguments.at(1), &problem))
        return problem;
    request.phonePath = arguments.at(1);
    return request;
}

// What the command line asked for, with the phone asked for or the only one found.
class PhoneJob : public QObject
{
public:
    // Phone discovery and the browser work through the system bus and the session bus, while
    // sending and fetching work through the session bus. Every ending handler calls
    // QCoreApplication::exit, which ends exec in main with that code.
    PhoneJob(const Request& request, QDBusConnection systemBus, QDBusConnection sessionBus)
        : m_request(request), m_finder(systemBus), m_send(sessionBus, request.programDir),
          m_fetch(sessionBus, request.programDir), m_browser(systemBus, sessionBus)
    {
        connect(&m_finder, &PhoneFinder::found, this, &PhoneJob::phonesFound);
        connect(&m_send, &PhoneSend::progress, this, &PhoneJob::showProgress);
        connect(&m_send, &PhoneSend::fileSent, this,
                [](const QString& line) { printLine(stdout, line); });
        connect(&m_send, &PhoneSend::finished, this, &PhoneJob::finished);
        connect(&m_fetch, &PhoneFetch::progress, this, &PhoneJob::showProgress);
        connect(&m_fetch, &PhoneFetch::finished, this, &PhoneJob::fetched);
    }

    void start()
    {
        // Listing phones, or a job with no --phone, needs a search first, and phonesFound carries
        // the job on. A given address goes straight to runFor.
        if (m_request.kind == Request::Kind::ListPhones || m_request.phone.isEmpty())
            m_finder.find();
        else
            runFor(m_request.phone);
    }

private:
    void phonesFound(const QList<BluetoothPhone>& phones, const QString& problem)
    {
        if (m_request.kind == Request::Kind::ListPhones) {
            for (const BluetoothPhone& phone : phones)
                printLine(stdout, phone.address + u' ' + phone.name);
            if (!problem.isEmpty())
                printLine(stderr, problem);
            // Listing ends with code 1 whenever the search reported a problem, even if phones were
            // printed.
            return QCoreApplication::exit(problem.isEmpty() ? Arrived : Failed);
        }
        // Exactly one phone is used without asking. None is a failure, with the search's problem
        // if any. Several end with code 2 and a list, so the user can pick one with --phone.
        if (phones.size() == 1)
            return runFor(phones.first().address);
        if (phones.isEmpty()) {
            printLine(stderr,
                      translate("Нет сопряжённого телефона, принимающего файлы по Bluetooth."));
            if (!problem.isEmpty())
                printLine(stderr, problem);
            return QCoreApplication::exit(Failed);
        }
        printLine(stderr, translate("Телефонов несколько, укажите один: --phone АДРЕС"));
        for (const BluetoothPhone& phone : phones)
            printLine(stderr, phone.address + u' ' + phone.name);
        QCoreApplication::exit(Usage);
    }

    void runFor(const QString& address)
    {
        // Fetch and folder listing end through fetched and the listFolder lambda; both send kinds
        // end through finished.
        if (m_request.kind == Request::Kind::Fetch)
            return m_fetch.fetch(address, m_request.phoneFolder, m_request.localFolder,
                                 m_request.backupRoot);
        if (m_request.kind == Request::Kind::ListFolder)
            return listFolder(address);
        if (m_request.kind == Request::Kind::Changed)
            m_send.sendChanged(address, m_request.menuFolder, m_request.drive,
                               m_request.createFolders);
        else
            m_send.sendFiles(address, {{m_request.file, m_request.phonePath}},
                             m_request.createFolders);
    }

    // A line for each tenth of the whole send, and for each file as it begins.
    void showProgress(const QString& fileName, qint64 sent, qint64 total)
    {
        // For example, 350 of 1000 bytes gives 3 and prints 30%. A total of 0 counts as done,
        // giving 100%.
        const int tenths = total > 0 ? int(sent * 10 / total) : 10;
        // Repeats are skipped; a new file name always prints, even at the same tenth.
        if (fileName == m_progressFile && tenths == m_progressTenths)
            return;
        m_progressFile = fileName;
        m_progressTenths = tenths;
        printLine(stderr, translate("%1: %2 из %3 байт (%4%)")
                              .arg(fileName, groupedNumber(sent), groupedNumber(total))
                              .arg(tenths * 10));
    }

    void finished(const PhoneSendReport& report)
    {
        // A record that could not be saved is reported but does not by itself change the exit
        // code.
        if (!report.recordProblem.isEmpty())
            printLine(stderr, report.recordProblem);
        if (!report.allArrived()) {
            printLine(stderr, report.failure);
            return QCoreApplication::exit(Failed);
        }
        // Nothing to send still counts as success, with a note on standard error.
        if (report.filesToSend == 0)
            printLine(stderr, translate("Нечего отправлять: на телефоне всё как здесь."));
        QCoreApplication::exit(Arrived);
    }

    // What arrived and was kept on standard output; what did not, on standard error.
    void fetched(const PhoneFetchReport& report)
    {
        for (const QString& line : report.arrivedLines())
            printLine(stdout, line);
        for (const QString& line : report.problemLines())
            printLine(stderr, line);
        // Exit code 1 if any file did not arrive, even when others were printed as arrived.
        QCoreApplication::exit(report.allArrived() ? Arrived : Failed);
    }

    // One line an entry: its type, its size and its name, apart by tabs.
    void listFolder(const QString& address)
    {
        // Connected here rather than in the constructor, and listFolder runs at most once per job,
        // so the lambda is connected once. The folder name and path arguments are ignored.
        connect(&m_browser, &PhoneBrowser::folderListed, this,
                [](const QString&, const QStringList&, const QList<PhoneEntry>& entries,
                   const QString& problem) {
                    if (!problem.isEmpty()) {
                        printLine(stderr, problem);
                        return QCoreApplication::exit(Failed);
                    }
                    // The ternary picks only the prefix, and the name follows both:
                    // "folder\t-\tmnu" or "file\t1024\tmain.mnu".
                    for (const PhoneEntry& entry : entries)
                        printLine(stdout,
                                  (entry.isFolder
                                       ? u"folder\t-\t"_s
                                       : u"file\t"_s + QString::number(entry.size) + u'\t') +
                                      entry.name);
                    QCoreApplication::exit(Arrived);
                });
        m_browser.listFolder(address, m_request.phoneFolder);
    }

    const Request m_request;
    PhoneFinder m_finder;
    PhoneSend m_send;
    PhoneFetch m_fetch;
    ObexPhoneBrowser m_browser;
    QString m_progressFile;
    // Below any tenths that a non-negative sent gives, so the first progress report always prints.
    int m_progressTenths = -1;
};

// The editor's workspace, found as the editor finds it: under the editor's name.
QString editorProgramDir()
{
    const QString ownName = QCoreApplication::applicationName();
    // startupWorkspace is asked under the editor's name, so both programs find the same workspace
    // and share its sent records. The own name is restored afterwards.
    QCoreApplication::setApplicationName(u"tavu"_s);
    const QString programDir = startupWorkspace().programDir;
    QCoreApplication::setApplicationName(ownName);
    return programDir;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    setUpCommandLineProgram(u"tavu-send"_s);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        translate("Отправляет файлы на сопряжённый телефон по Bluetooth (служба obexd, пакет "
                  "bluez-obexd):\n"
                  "  tavu-send [--phone АДРЕС] [--create-folders] ФАЙЛ ПУТЬ_НА_ТЕЛЕФОНЕ\n"
                  "  tavu-send --changed [--phone АДРЕС] [--drive ДИСК] [--program-dir ПАПКА] "
                  "ПАПКА_МЕНЮ\n"
                  "  tavu-send --list-phones\n"
                  "  tavu-send --fetch [--phone АДРЕС] [--backup ПАПКА] ПАПКА_НА_ТЕЛЕФОНЕ "
                  "ПАПКА_ЗДЕСЬ\n"
                  "  tavu-send --ls [--phone АДРЕС] ПАПКА_НА_ТЕЛЕФОНЕ\n"
                  "Путь на телефоне пишется с диском: \\Data\\ZBin\\smenu\\mnu\\main.mnu "
                  "или 0:\\ZBin\\smenu\\mnu\\main.mnu.\n"
                  "Код выхода: 0 - всё дошло, 1 - ошибка, 2 - неверные аргументы."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(u"FILE"_s, translate("Файл, который отправить."));
    parser.addPositionalArgument(u"PHONEPATH"_s,
                                 translate("Куда его положить на телефоне, с диском и именем."));
    parser.addOptions({
        {u"phone"_s, translate("Адрес Bluetooth телефона (без него - единственный сопряжённый)."),
         u"ADDRESS"_s},
        {u"create-folders"_s, translate("Создавать на телефоне папки, которых нет.")},
        {u"changed"_s,
         translate("Отправить из папки меню всё, чего на телефоне нет таким, как здесь: "
                   "файлы меню, menu.cfg и их рисунки.")},
        {u"drive"_s,
         translate("Диск телефона для --changed: Data, Cache, Config или MMCard (Data)."),
         u"DRIVE"_s},
        {u"program-dir"_s,
         translate(
             "Папка программы, в Data которой хранится, что уже отправлено (как у редактора)."),
         u"DIR"_s},
        {u"list-phones"_s, translate("Показать сопряжённые телефоны: адрес, затем имя.")},
        {u"fetch"_s,
         translate("Получить папку телефона со всем, что в ней, в папку здесь; файл, который "
                   "заменяется и отличается, прежде сохраняется в папке прежних версий.")},
        {u"backup"_s,
         translate("Куда --fetch сохраняет прежние версии: ПАПКА/<дата и время>/ (без него - "
                   "рядом с папкой здесь, в <ПАПКА_ЗДЕСЬ>.backup)."),
         u"DIR"_s},
        {u"ls"_s, translate("Показать папку телефона: тип, размер и имя, по строке на запись.")},
    });
    // A false result ends the program with code 2.
    if (!readCommandLine(parser, Arrived))
        return Usage;
    std::variant<Request, QString> read = readRequest(parser);
    // A text in the variant is the reason the arguments were refused.
    if (const QString* problem = std::get_if<QString>(&read)) {
        printLine(stderr, *problem);
        return Usage;
    }
    Request request = std::get<Request>(read);
    // The program folder is resolved after the request is read, so an argument error exits without
    // looking up the editor's workspace.
    request.programDir = parser.isSet(u"program-dir"_s)
                             ? QDir::cleanPath(parser.value(u"program-dir"_s))
                             : editorProgramDir();
    // The job lives on main's stack for the whole event loop, and its handlers end the loop
    // through QCoreApplication::exit.
    PhoneJob job(request, QDBusConnection::systemBus(), QDBusConnection::sessionBus());
    job.start();
    // Returns the code passed to QCoreApplication::exit by whichever handler finished the job.
    return QCoreApplication::exec();
}
