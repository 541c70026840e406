#pragma once

#include "common/roundedpanel.h"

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

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QString m_explanation;
};
