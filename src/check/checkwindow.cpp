#include "checkwindow.h"

#include "common/screenreader.h"
#include "common/translate.h"

#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

CheckWindow::CheckWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(u"CheckWindow"_s);
    setWindowTitle(translate("Проверка папки меню"));
    resize(900, 400);

    m_summary = new QLabel(this);
    m_summary->setObjectName(u"CheckSummary"_s);
    m_list = new QTreeWidget(this);
    m_list->setObjectName(u"Findings"_s);
    m_list->setAccessibleName(translate("Найденное"));
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setHeaderLabels(
        {translate("Важность"), translate("Файл"), translate("№ строки"), translate("Что не так")});
    m_list->header()->setStretchLastSection(true);
    followScreenReaderChoice(m_list);

    m_recheck = new QPushButton(translate("Проверить снова"), this);
    m_recheck->setObjectName(u"Recheck"_s);
    m_close = new QPushButton(translate("Закрыть"), this);
    m_close->setObjectName(u"CloseCheck"_s);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_summary, 1);
    buttons->addWidget(m_recheck);
    buttons->addWidget(m_close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);

    connect(m_recheck, &QPushButton::clicked, this, &CheckWindow::recheckRequested);
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
    connect(m_list, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        const int row = m_list->indexOfTopLevelItem(item);
        if (row >= 0 && row < m_findings.size())
            Q_EMIT findingActivated(m_findings.at(row));
    });
}

void CheckWindow::showChecking()
{
    m_findings.clear();
    m_list->clear();
    m_summary->setText(translate("Проверка..."));
}

void CheckWindow::showFindings(const QList<Finding>& findings, const QString& menuFolder)
{
    m_findings = findings;
    m_list->clear();
    const QDir folder(menuFolder);
    const QIcon errorIcon = style()->standardIcon(QStyle::SP_MessageBoxCritical);
    const QIcon warningIcon = style()->standardIcon(QStyle::SP_MessageBoxWarning);
    for (const Finding& finding : findings) {
        const bool error = finding.severity == Finding::Severity::Error;
        auto* item = new QTreeWidgetItem(
            m_list,
            {severityName(finding.severity),
             QDir::toNativeSeparators(folder.relativeFilePath(finding.file)),
             finding.line > 0 ? QString::number(finding.line) : QString(), finding.message});
        item->setIcon(0, error ? errorIcon : warningIcon);
        item->setToolTip(3, finding.message);
    }
    const auto errors = std::count_if(findings.begin(), findings.end(), [](const Finding& f) {
        return f.severity == Finding::Severity::Error;
    });
    m_summary->setText(findings.isEmpty() ? translate("Ошибок нет.")
                                          : translate("Ошибок: %1, предупреждений: %2.")
                                                .arg(errors)
                                                .arg(findings.size() - errors));
    for (int column = 0; column < 3; ++column)
        m_list->resizeColumnToContents(column);
    if (!findings.isEmpty())
        m_list->setCurrentItem(m_list->topLevelItem(0));
    m_list->setFocus();
}
