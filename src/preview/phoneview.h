#pragma once

#include <QWidget>

class PhoneCanvas;
class QAction;
class QCheckBox;
class QPushButton;
class QScrollArea;
class QSpinBox;

// "Телефон": a window beside the editor that shows the preview enlarged, each phone pixel a
// sharp square, one screen or the three screen sizes side by side. It holds the zoom box with
// its keys (Ctrl+plus, Ctrl+minus, Ctrl+0 for the largest zoom that fits), the choice of all
// screens, the saving of the picture and the canvas in a scrolled area; PhoneViewCommands
// draws into it and runs its commands.
class PhoneView : public QWidget
{
    Q_OBJECT

public:
    explicit PhoneView(QWidget* parent = nullptr);

    QSpinBox* zoomBox() const { return m_zoom; }
    QPushButton* fitButton() const { return m_fit; }
    QCheckBox* allScreensBox() const { return m_allScreens; }
    QPushButton* saveButton() const { return m_save; }
    QScrollArea* scrollArea() const { return m_scroll; }
    PhoneCanvas* canvas() const { return m_canvas; }
    QAction* zoomInAction() const { return m_zoomIn; }
    QAction* zoomOutAction() const { return m_zoomOut; }
    QAction* fitAction() const { return m_fitAction; }

    // Shows a picture (at one phone pixel a pixel) made of screens in these places; a null one
    // says the preview is not drawn, and nothing can be saved.
    void showPicture(const QImage& picture, const QList<QRect>& screens);
    // The largest zoom at which the whole picture shows without scrolling.
    int fittingZoom() const;

private:
    QAction* windowAction(const QList<QKeySequence>& keys);

    QSpinBox* m_zoom;
    QPushButton* m_fit;
    QCheckBox* m_allScreens;
    QPushButton* m_save;
    QScrollArea* m_scroll;
    PhoneCanvas* m_canvas;
    QAction* m_zoomIn;
    QAction* m_zoomOut;
    QAction* m_fitAction;
};
