#pragma once

#include <QObject>
#include <QString>
#include <QTranslator>

class AppState;
class QComboBox;

// The interface language: the dictionary Data\language.lng, the language box and the
// switch between the Russian texts the program is written in and the dictionary's language.
// Switching re-words the application title and every open window at once; windows, messages
// and hints made later take the current language through translate. Qt's own texts (the buttons
// of message boxes, the standard dialogs) follow the same switch.
class LanguageCommands : public QObject
{
    Q_OBJECT

public:
    LanguageCommands(AppState& state, QComboBox& languageBox, QObject* parent = nullptr);
    ~LanguageCommands() override;

    // Loads the dictionary, once, as the main window is made. A missing file is no error;
    // a file that is no dictionary is told of by the returned warning (empty otherwise).
    QString loadDictionary();
    bool hasDictionary() const { return m_loaded; }

    // Makes the named language current: "Русский" for the program's own texts, or the
    // language the dictionary names ("English"). An unknown name changes nothing and gives
    // false.
    bool switchTo(const QString& name);

    // The language kept in the settings: a name the language box holds exactly (letter case
    // counting) is selected and switched to; anything else leaves the first, "Русский". The
    // box shows the saved name even when no dictionary can speak it.
    void restoreLanguage(const QString& saved);
    // The language box's text, as the settings keep it.
    QString chosenLanguage() const;

private:
    void chooseLanguage(int index);

    AppState& m_state;
    QComboBox& m_box;
    QTranslator m_dictionary;
    // Qt's own texts in Russian, installed while the interface is Russian.
    QTranslator m_qtRussian;
    bool m_loaded = false;
    bool m_installed = false;
    QString m_dictionaryLanguage;
};
