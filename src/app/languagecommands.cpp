#include "languagecommands.h"

#include "common/appstate.h"
#include "common/messagelanguage.h"
#include "common/paths.h"
#include "common/rewording.h"
#include "common/translate.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLocale>

using namespace Qt::StringLiterals;

namespace {
// The language the program's texts are written in.
const QString sourceLanguage = u"Русский"_s;
} // namespace

LanguageCommands::LanguageCommands(AppState& state, QComboBox& languageBox, QObject* parent)
    : QObject(parent), m_state(state), m_box(languageBox)
{
    setObjectName(u"LanguageCommands"_s);
    connect(&m_box, &QComboBox::activated, this, &LanguageCommands::chooseLanguage);
    if (loadQtRussianTexts(m_qtRussian))
        QCoreApplication::installTranslator(&m_qtRussian);
}

LanguageCommands::~LanguageCommands()
{
    // The translators are the application's: they must not outlive the window that chose them.
    QCoreApplication::removeTranslator(&m_dictionary);
    QCoreApplication::removeTranslator(&m_qtRussian);
}

QString LanguageCommands::loadDictionary()
{
    const QString path = m_state.programPath(u"\\Data\\language.lng"_s);
    if (!fileExists(path))
        return QString();
    m_loaded = m_dictionary.load(path);
    if (!m_loaded)
        return translate("Не удаётся прочитать словарь \\Data\\language.lng - выбор языка "
                         "невозможен");
    // The dictionary names its language by its code ("en"); the box names it in words.
    m_dictionaryLanguage = QLocale::languageToString(QLocale(m_dictionary.language()).language());
    return QString();
}

bool LanguageCommands::switchTo(const QString& name)
{
    const bool toSource = name == sourceLanguage;
    if (!toSource && !(m_loaded && name == m_dictionaryLanguage))
        return false;
    if (toSource && m_installed) {
        QCoreApplication::removeTranslator(&m_dictionary);
        if (!m_qtRussian.isEmpty())
            QCoreApplication::installTranslator(&m_qtRussian);
    } else if (!toSource && !m_installed) {
        QCoreApplication::removeTranslator(&m_qtRussian);
        QCoreApplication::installTranslator(&m_dictionary);
    }
    m_installed = !toSource;

    m_state.setApplicationTitle(reworded(m_state.applicationTitle()));
    rewordOpenWindows();
    // Widgets that compose a text of several translated parts re-set it on the language change
    // Qt posts to every window; it arrives now, after the re-wording.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    return true;
}

void LanguageCommands::restoreLanguage(const QString& saved)
{
    m_box.setCurrentIndex(0);
    const int index = m_box.findText(saved, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index <= 0)
        return;
    m_box.setCurrentIndex(index);
    switchTo(saved);
}

QString LanguageCommands::chosenLanguage() const
{
    return m_box.currentText();
}

void LanguageCommands::chooseLanguage(int index)
{
    switchTo(m_box.itemText(index));
}
