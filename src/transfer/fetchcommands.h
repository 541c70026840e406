#pragma once

#include <QObject>

class AppState;
class PhoneBrowser;
class PhoneFetch;
class PhoneFetchDialog;
class PhoneFinder;
class Prompts;
struct PhoneFetchReport;

// "Получить с телефона...": fetches a folder of a paired phone (by default the applet's) with
// everything below it into the menu folder (PhoneFetch), the local files it replaces kept first
// in Data\backup\<date and time>\ when they differ, the dialog showing the progress and, at the
// end, each file fetched, kept and failed. The open menu file and menu.cfg then change on disk,
// and their owners read them again as for any change on disk.
//
// It also gives the phone folder picker the phones' own folders to browse.
class FetchCommands : public QObject
{
    Q_OBJECT

public:
    FetchCommands(AppState& state, Prompts& prompts, QObject* parent = nullptr);

    // The dialog is made after the main window.
    void setDialog(PhoneFetchDialog& dialog);

    void fetchFromPhone();

    // The phones' own folders over Bluetooth, for the phone folder picker.
    PhoneBrowser& phoneBrowser() const { return *m_phoneBrowser; }

Q_SIGNALS:
    // Files of the menu folder came from the phone: the lists of menu files and the preview may
    // show something new.
    void filesFetched();

private:
    void fetchFinished(const PhoneFetchReport& report);

    AppState& m_state;
    Prompts& m_prompts;
    PhoneFetchDialog* m_dialog = nullptr;
    PhoneFinder* m_phoneFinder;
    PhoneFetch* m_fetch;
    PhoneBrowser* m_phoneBrowser;
};
