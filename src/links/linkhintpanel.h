#pragma once

#include "common/roundedpanel.h"

class QLabel;

// The yellow panel that explains the link types while the type field has the focus. A click on
// it, left or right, asks for the type menu.
class LinkHintPanel : public RoundedPanel
{
    Q_OBJECT

public:
    explicit LinkHintPanel(QWidget* parent = nullptr);

    // The panel's lines as one text, for screen readers.
    QString explanation() const { return m_explanation; }

Q_SIGNALS:
    void menuRequested(const QPoint& globalPos);
    // The lines were worded anew, in another language.
    void explanationChanged(const QString& explanation);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Sizes the lines to fit across and gathers them for screen readers; again after the lines
    // were re-worded in another language.
    void fitLines();

    QList<QLabel*> m_lines;
    QString m_explanation;
};
