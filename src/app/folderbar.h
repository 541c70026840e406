#pragma once

#include <QWidget>

class AppState;
class QLineEdit;
class QPushButton;
class QToolButton;

// The bar over the pages: the menu folder in use, which "..." (or a double click on the folder)
// chooses anew, and the buttons that fetch the menu from the phone and check the folder.
class FolderBar : public QWidget
{
    Q_OBJECT

public:
    explicit FolderBar(AppState& state, QWidget* parent = nullptr);

    QToolButton* browseButton() const { return m_browse; }
    QPushButton* fetchButton() const { return m_fetch; }
    QPushButton* checkButton() const { return m_check; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* m_folder;
    QToolButton* m_browse;
    QPushButton* m_fetch;
    QPushButton* m_check;
};
