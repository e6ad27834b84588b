// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDialog>
#include <QPushButton>

#include <functional>
#include <type_traits>
#include <vector>

class QComboBox;
class QLabel;
class CramdeckDialog;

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
    PictureButton(const QString& objectName, const QString& caption, const QString& iconName, QWidget* parent,
                  int leftTwips, int topTwips);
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
    CramdeckDialog(QWidget* owner, const QString& caption, int clientWidthTwips, int clientHeightTwips);

    void setCancelButton(QPushButton* b) { m_cancel = b; }
    void setDefaultButton(QPushButton* b);
    // Leaves the window; the only way it closes.
    void closeWindow();

    // While the mouse is over w, label shows text(); the other hover labels
    // of the window are emptied. The same text shows when w gets the focus
    // from the keyboard, and is w's accessible description.
    void addHover(QWidget* w, QLabel* label, std::function<QString()> text);
    // Hints depend on state that other windows change; this brings every
    // accessible description up to date (also done on activation and focus).
    void refreshHints();
    // Lets w show the hint that speaks for it when the keyboard focuses it.
    void watchFocus(QWidget* w);

    void reject() override;

    // Makes room for the texts of the window's controls, as measured with
    // their fonts: where a caption does not fit on its line (a longer
    // language, larger fonts), the window and every control placed in it grow
    // in width by one factor, and then in height where a wrapped text needs
    // more lines; so the design keeps its proportions and nothing overlaps.
    // Done when the window is first shown; a window may call it again after
    // changing its texts.
    void fitTexts();
    // A rectangle of the design (pixels at the designed size) as the fitted
    // window has it.
    QRect fitted(const QRect& designed) const;
    double fitWidthFactor() const { return m_fitX; }
    double fitHeightFactor() const { return m_fitY; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    bool event(QEvent* e) override;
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
    void showHint(const Hover& h);
    // The hint that speaks for w: its own, else that of the label whose
    // access key leads to it, else that of the frame around it.
    const Hover* hintFor(const QWidget* w) const;

    QPushButton* m_cancel = nullptr;
    bool m_allowClose = false;
    bool m_fittedOnce = false;
    double m_fitX = 1.0, m_fitY = 1.0;
    bool m_keyMovesFocus = false; // a Tab or access key is on its way
    std::vector<Hover> m_hovers;
};

// A hint label's accessible name is the hint it shows, so a screen reader
// reads the text; an empty label is just "Hint".
void setHintText(QLabel* label, const QString& text);

// Windows described by data: one row per control, built in table order,
// which is also the order Tab visits them in.
namespace kit {

enum class Kind {
    PictureButton, // picture above a bold 7.8-point caption, 852 twips square unless placed otherwise
    Button,        // caption only
    ToolButton,    // a small picture button whose tip names it
    Label,         // a caption; an access key in it focuses its buddy
    HintLabel,     // bold label that shows the hints of the window's controls
    Message,       // bold 9.6-point plain text that wraps at its width
    CheckBox,
    OptionButton,
    Frame, // a titled group; its controls name it as their parent
    TextBox,
    PasswordBox, // every character shown as "*"
    ListBox,
    ComboBox, // editable, adds nothing typed, completes nothing
    DropDown, // a choice from its list only
    RichText, // RichTextBox
    Picture,  // a decoration: hidden from screen readers
    Line,     // a separator line: hidden from screen readers
};

struct Twips {
    int left = 0, top = 0, width = 0, height = 0;
};

// A hover text: fixed (translated when the window is built), or worked out
// from the state when it is shown.
class Hint {
public:
    Hint() = default;
    Hint(const char* fixed) : m_fixed(fixed), m_text([t = QString::fromUtf8(fixed)] { return t; }) {}
    template <class F, class = std::enable_if_t<std::is_invocable_r_v<QString, F>>>
    Hint(F f) : m_text(std::move(f))
    {
    }
    explicit operator bool() const { return bool(m_text); }
    const std::function<QString()>& text() const { return m_text; }
    // The fixed text as the table gives it, else null.
    const char* fixed() const { return m_fixed; }

private:
    const char* m_fixed = nullptr;
    std::function<QString()> m_text;
};

// Where the built control is kept: a member pointer of the window's own
// type (checked when the control is built).
class Into {
public:
    Into() = default;
    template <class T>
    Into(T*& member) : m_assign([&member](QWidget* w) { return (member = qobject_cast<T*>(w)) != nullptr; })
    {
    }
    bool operator()(QWidget* w) const { return !m_assign || m_assign(w); }

private:
    std::function<bool(QWidget*)> m_assign;
};

struct Control {
    const char* name;
    Kind kind;
    const char* caption = nullptr; // '&' marks the access key
    Twips place = {};
    Hint hint = {};                   // hover text, also the accessible description
    const char* accessible = nullptr; // accessible name; default: the caption without '&'
    const char* icon = nullptr;
    qreal boldPoints = 0;            // a bold font of this size instead of the kind's own
    const char* parent = nullptr;    // a Frame earlier in the table
    const char* hintLabel = nullptr; // default: the table's first HintLabel
    const char* buddy = nullptr;     // Label: the control its access key focuses
    Into into = {};
    // A control of the window's own class, set up as its kind says.
    std::function<QWidget*(QWidget* parent)> make = {};
};

// Builds every control of the table on window. Captions, fixed hints and
// accessible names are translated in the context of the class whose
// constructor builds (its tr() context), so the tables mark them QT_TR_NOOP.
void build(CramdeckDialog* window, std::initializer_list<Control> table);
void build(CramdeckDialog* window, const std::vector<Control>& table);

// Rows stacked one under the other, each `pitch` twips below the last.
struct Column {
    int left = 0, top = 0, width = 0, pitch = 360, rowHeight = 300;
};
// Appends rows to table, placed down the column; returns where the column
// ends (the top of the row that would come next).
int addColumn(std::vector<Control>& table, const Column& column, std::vector<Control> rows);

// Keeps w (and the box inside it) away from screen readers: a decoration.
void hideFromScreenReaders(QWidget* w);
// A hint label shows the hints of these controls (their descriptions), so a
// screen reader takes it for theirs and does not read it with the window.
void addHintedControl(QLabel* label, QWidget* control);
std::vector<QWidget*> hintedControls(const QLabel* label);
bool isHintLabel(const QLabel* label);
bool hiddenFromScreenReaders(const QWidget* w);
// A list without a caption beside it is read with its value in its name
// ("Font size 12"): a screen reader reads a focused list by its name alone.
void readValueWithName(QComboBox* list);
bool readsValueWithName(const QComboBox* list);
// Sets the accessible name or description of w and of the box that takes
// its focus, so that a screen reader hears the same on both.
void setAccessibleName(QWidget* w, const QString& name);
void setAccessibleDescription(QWidget* w, const QString& description);

} // namespace kit
