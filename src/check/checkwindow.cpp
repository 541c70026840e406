/*
 * Shows check findings in a top-level window: a tree view over FindingsModel, a summary label, and
 * buttons to recheck and to close. Its owner calls showChecking when a check starts and
 * showFindings when it ends; m_checking tells showSummary which text to give. Activating a row
 * emits findingActivated with that finding, and a language change redraws the summary and may ask
 * for a new check.
 */
#include "checkwindow.h"

#include "check/findingsmodel.h"
#include "common/screenreader.h"
#include "common/translate.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

// Qt::Window makes it a separate window even though it has a parent.
CheckWindow::CheckWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(u"CheckWindow"_s);
    setWindowTitle(translate("Проверка папки меню"));
    resize(900, 400);

    m_summary = new QLabel(this);
    m_summary->setObjectName(u"CheckSummary"_s);
    m_model = new FindingsModel(style()->standardIcon(QStyle::SP_MessageBoxCritical),
                                style()->standardIcon(QStyle::SP_MessageBoxWarning), this);
    m_list = new QTreeView(this);
    m_list->setObjectName(u"Findings"_s);
    m_list->setAccessibleName(translate("Найденное"));
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setModel(m_model);
    m_list->header()->setStretchLastSection(true);
    followScreenReaderChoice(m_list);

    m_recheck = new QPushButton(translate("Проверить снова"), this);
    m_recheck->setObjectName(u"RecheckButton"_s);
    m_close = new QPushButton(translate("Закрыть"), this);
    m_close->setObjectName(u"CloseButton"_s);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_summary, 1);
    buttons->addWidget(m_recheck);
    buttons->addWidget(m_close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);

    connect(m_recheck, &QPushButton::clicked, this, &CheckWindow::recheckRequested);
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
    // The row number indexes the model's findings list directly.
    connect(m_list, &QTreeView::activated, this, [this](const QModelIndex& index) {
        if (index.isValid())
            Q_EMIT findingActivated(m_model->findings().at(index.row()));
    });
}

void CheckWindow::showChecking()
{
    m_checking = true;
    // The old findings are cleared while a check runs, so a stale row can't be activated.
    m_model->setFindings({}, QString());
    showSummary();
}

void CheckWindow::showSummary()
{
    const QList<Finding>& findings = m_model->findings();
    // Findings that aren't errors count as warnings: 5 findings with 2 errors give 2 errors and 3
    // warnings.
    const auto errors = std::count_if(findings.begin(), findings.end(), [](const Finding& f) {
        return f.severity == Finding::Severity::Error;
    });
    // While checking, the progress text shows and no counts are given.
    if (m_checking)
        m_summary->setText(translate("Проверка..."));
    else if (findings.isEmpty())
        m_summary->setText(translate("Ошибок нет."));
    else
        m_summary->setText(
            translate("Ошибок: %1, предупреждений: %2.").arg(errors).arg(findings.size() - errors));
}

void CheckWindow::present()
{
    if (!isVisible() && parentWidget()) {
        // It first opens over the middle of the editor; later the user's place is kept.
        const QRect editor = parentWidget()->window()->frameGeometry();
        // Moving by the centre difference puts the window's middle over the editor's frame middle.
        move(editor.center() - rect().center());
    }
    show();
    raise();
    activateWindow();
}

void CheckWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    showSummary();
    // A closed window is left closed: its findings are checked anew when it is brought up.
    if (isVisible() && !m_checking && !m_model->findings().isEmpty())
        Q_EMIT recheckRequested();
}

void CheckWindow::showFindings(const QList<Finding>& findings, const QString& menuFolder)
{
    m_checking = false;
    m_model->setFindings(findings, menuFolder);
    showSummary();
    // The message, last, takes the width that is left.
    for (int column = 0; column < m_model->columnCount() - 1; ++column)
        m_list->resizeColumnToContents(column);
    // The first finding becomes current, so the keyboard lands on a row at once.
    if (!findings.isEmpty())
        m_list->setCurrentIndex(m_model->index(0, 0));
    m_list->setFocus();
}
