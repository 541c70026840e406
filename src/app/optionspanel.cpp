/*
 * Builds the framed panel at the bottom right: save-settings and COBEX setup buttons, the language
 * box, a hidden warnings button and Quit, all at fixed positions. Start-up warnings are added as
 * notes in the shared state, and the first one shows the red "!!!" button, which displays all
 * notes in one message. Quit asks for confirmation only when the menu or configuration has unsaved
 * changes, and it reports a confirmed quit through a signal.
 */
#include "optionspanel.h"

#include "common/appstate.h"
#include "common/translate.h"
#include "platform/prompts.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace {
constexpr int cobexWidthAvailable = 233;
// The narrower width used when the setup tool is missing; the available width matches the save
// button above it.
constexpr int cobexWidthMissing = 209;
} // namespace

OptionsPanel::OptionsPanel(AppState& state, Prompts& prompts, QWidget* parent)
    : QFrame(parent), m_state(state), m_prompts(prompts)
{
    setObjectName(QStringLiteral("OptionsPanel"));
    setFrameShape(QFrame::StyledPanel);

    m_saveSettings = new QPushButton(translate("Сохранить настройки"), this);
    m_saveSettings->setObjectName(QStringLiteral("SaveSettingsButton"));
    m_saveSettings->setGeometry(11, 10, cobexWidthAvailable, 26);

    m_cobexSetup = new QPushButton(translate("Настройка COBEX..."), this);
    m_cobexSetup->setObjectName(QStringLiteral("CobexSetupButton"));
    m_cobexSetup->setGeometry(11, 42, cobexWidthAvailable, 26);

    // The label stays in English and is not passed to translate, so it reads the same in every
    // interface language.
    auto* languageLabel = new QLabel(QStringLiteral("Language:"), this);
    languageLabel->setGeometry(11, 77, 70, 22);
    m_language = new QComboBox(this);
    m_language->setObjectName(QStringLiteral("LanguageBox"));
    // The program's own language must be the first item, because restoring an unknown language
    // falls back to index 0.
    m_language->addItems({QStringLiteral("Русский"), QStringLiteral("English")});
    m_language->setGeometry(84, 76, 160, 24);
    languageLabel->setBuddy(m_language);
    // The label's text is also the box's accessible name, so screen readers announce the box by
    // it.
    m_language->setAccessibleName(languageLabel->text());

    m_warning = new QToolButton(this);
    m_warning->setObjectName(QStringLiteral("StartupWarningsButton"));
    m_warning->setText(QStringLiteral("!!!"));
    m_warning->setAutoRaise(true);
    m_warning->setToolTip(translate("Внимание"));
    m_warning->setAccessibleName(m_warning->toolTip());
    QFont warningFont = m_warning->font();
    warningFont.setBold(true);
    warningFont.setPixelSize(16);
    m_warning->setFont(warningFont);
    QPalette warningPalette = m_warning->palette();
    warningPalette.setColor(QPalette::ButtonText, Qt::red);
    m_warning->setPalette(warningPalette);
    m_warning->setGeometry(11, 110, 40, 26);
    // Hidden until the first call to addStartupWarning.
    m_warning->hide();

    m_quit = new QPushButton(translate("Выход (F10)"), this);
    m_quit->setObjectName(QStringLiteral("QuitButton"));
    m_quit->setGeometry(124, 110, 120, 26);

    connect(m_cobexSetup, &QPushButton::clicked, this, &OptionsPanel::cobexSetupRequested);
    connect(m_warning, &QToolButton::clicked, this, &OptionsPanel::showStartupWarnings);
    connect(m_quit, &QPushButton::clicked, this, &OptionsPanel::quit);
}

void OptionsPanel::setCobexSetupAvailable(bool available)
{
    m_cobexSetup->setEnabled(available);
    // A missing tool shrinks the button from 233 to 209 pixels, and restoring it widens it back;
    // the height is kept.
    m_cobexSetup->resize(available ? cobexWidthAvailable : cobexWidthMissing,
                         m_cobexSetup->height());
}

void OptionsPanel::setLanguageAvailable(bool available)
{
    m_language->setEnabled(available);
}

void OptionsPanel::addStartupWarning(const QString& text)
{
    // Each warning is added to the state's notes, and showStartupWarnings shows all of them
    // together.
    m_state.appendErrorNote(text);
    m_warning->show();
}

void OptionsPanel::quit()
{
    // With nothing changed, quitConfirmed is emitted without asking. If the user declines the
    // question, nothing is emitted and the program keeps running.
    if ((m_state.menuChanged() || m_state.cfgChanged()) &&
        !m_prompts.ask(programCaption(),
                       translate("Есть несохраненные данные. Вы действительно хотите выйти?")))
        return;
    Q_EMIT quitConfirmed();
}

void OptionsPanel::showStartupWarnings()
{
    // The caption of the start-up warnings stays untranslated.
    m_prompts.warn(QStringLiteral("Внимание"), m_state.errorNotes());
}
