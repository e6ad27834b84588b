#pragma once
#include <QDialog>
#include <QPushButton>

#include <functional>
#include <vector>

class QLabel;

// Positions and sizes of controls are given in twips (1440 to the inch).
int twips(int t);
QRect twipsRect(int left, int top, int width, int height);
QFont boldFont(qreal points);
// A caption without its access-key marks ("&&" stays one "&").
QString plainCaption(const QString& caption);
// A bold label placed in twips, with plain text that wraps at its width.
QLabel* boldLabel(QWidget* parent, const QString& objectName, const QRect& place, qreal points = 9.6);

// A button with its picture above the caption; captions mark access keys
// with '&'. Caption font bold 7.8 point unless the window says otherwise.
class PictureButton : public QPushButton {
    Q_OBJECT
public:
    PictureButton(const QString& objectName, const QString& caption, const QString& iconName,
                  QWidget* parent);
    // Placed at left, top in twips, 852 twips square.
    PictureButton(const QString& objectName, const QString& caption, const QString& iconName,
                  QWidget* parent, int leftTwips, int topTwips);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;
};

// One of our pictures, parsed when first drawn.
QIcon cramdeckIcon(const QString& name);
// The program's icon for a window's title and task bar: the same picture,
// drawn ahead at the sizes window systems ask for.
QIcon cramdeckWindowIcon();

// The base of every window: no close box, a fixed client area in twips,
// centred on the screen, Escape only through the cancel button, and the hover
// texts shown in labels while the mouse is over a control.
class CramdeckDialog : public QDialog {
    Q_OBJECT
public:
    CramdeckDialog(QWidget* owner, const QString& caption, int clientWidthTwips,
                   int clientHeightTwips);

    void setCancelButton(QPushButton* b) { m_cancel = b; }
    void setDefaultButton(QPushButton* b);
    // Leaves the window; the only way it closes.
    void closeWindow();

    // While the mouse is over w, label shows text(); the other hover labels
    // of the window are emptied.
    void addHover(QWidget* w, QLabel* label, std::function<QString()> text);

    void reject() override;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    struct Hover {
        QWidget* widget;
        QLabel* label;
        std::function<QString()> text;
    };
    void clearHoverLabels();

    QPushButton* m_cancel = nullptr;
    bool m_allowClose = false;
    std::vector<Hover> m_hovers;
};
