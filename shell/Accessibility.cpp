// SPDX-License-Identifier: GPL-3.0-or-later
#include "Accessibility.h"

#include "Announcer.h"
#include "WindowKit.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>

namespace {

// A window whose decorations (pictures, lines, scratch boxes) a screen
// reader never reaches.
class WindowAccessible : public QAccessibleWidget {
public:
    WindowAccessible(QWidget* w, QAccessible::Role role) : QAccessibleWidget(w, role) {}

    int childCount() const override { return int(shown().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const std::vector<QAccessibleInterface*> c = shown();
        return index >= 0 && index < int(c.size()) ? c[size_t(index)] : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const std::vector<QAccessibleInterface*> c = shown();
        for (size_t i = 0; i < c.size(); ++i)
            if (c[i] == child)
                return int(i);
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        for (QAccessibleInterface* c : shown())
            if (c->rect().contains(x, y))
                return c;
        return nullptr;
    }

private:
    std::vector<QAccessibleInterface*> shown() const
    {
        std::vector<QAccessibleInterface*> out;
        const int n = QAccessibleWidget::childCount();
        for (int i = 0; i < n; ++i) {
            QAccessibleInterface* c = QAccessibleWidget::child(i);
            if (c && !kit::hiddenFromScreenReaders(qobject_cast<QWidget*>(c->object())))
                out.push_back(c);
        }
        return out;
    }
};

// On Linux a list box reports its value as its name, so "Black" would be all
// a user hears of the text colour list; ours say what they choose and keep
// the value as the value. A focused list is read by its name alone, so a
// list without a caption beside it says its value in its name as well.
class NamedListAccessible : public QAccessibleWidget {
public:
    explicit NamedListAccessible(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    QComboBox* box() const { return static_cast<QComboBox*>(object()); }

    int childCount() const override { return box()->lineEdit() ? 2 : 1; }
    QAccessibleInterface* child(int index) const override
    {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(box()->view());
        if (index == 1 && box()->lineEdit())
            return QAccessible::queryAccessibleInterface(box()->lineEdit());
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface* c) const override
    {
        for (int i = 0; i < childCount(); ++i)
            if (child(i) == c)
                return i;
        return -1;
    }
    QAccessibleInterface* focusChild() const override { return box()->lineEdit() ? child(1) : nullptr; }
    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name: {
            const QString value = box()->currentText();
            if (!kit::readsValueWithName(box()) || box()->lineEdit() || value.isEmpty())
                return box()->accessibleName();
            return box()->accessibleName() + QLatin1Char(' ') + value;
        }
        case QAccessible::Value:
            return box()->lineEdit() ? box()->lineEdit()->text() : box()->currentText();
        default:
            return QAccessibleWidget::text(t);
        }
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = box()->view()->isVisible();
        s.collapsed = !s.expanded;
        s.editable = box()->isEditable();
        return s;
    }
    QStringList actionNames() const override
    {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override
    {
        if (action == showMenuAction() || action == pressAction()) {
            if (box()->view()->isVisible())
                box()->hidePopup();
            else
                box()->showPopup();
            return;
        }
        QAccessibleWidget::doAction(action);
    }
};

// A hint label repeats the description of the control it speaks for; it is
// related to those controls, as a screen reader reads only labels without
// relations along with their window.
class HintLabelAccessible : public QAccessibleWidget {
public:
    explicit HintLabelAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return widget()->accessibleName();
        return QAccessibleWidget::text(t);
    }
    QVector<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        auto out = QAccessibleWidget::relations(match);
        if (match & QAccessible::Controller)
            for (QWidget* w : kit::hintedControls(static_cast<QLabel*>(widget())))
                if (QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w))
                    out.push_back({i, QAccessible::Controller});
        return out;
    }
};

// An option button in a frame: a screen reader names the frame as the group
// the focus enters, so the button is not labelled by the frame as well (Orca
// read "Quiz Style panel. Quiz Style.").
class FramedOptionAccessible : public QAccessibleWidget {
public:
    explicit FramedOptionAccessible(QRadioButton* b) : QAccessibleWidget(b, QAccessible::RadioButton) {}
    QRadioButton* button() const { return static_cast<QRadioButton*>(object()); }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            return button()->accessibleName().isEmpty() ? QString(button()->text()).remove(QLatin1Char('&'))
                                                        : button()->accessibleName();
        case QAccessible::Accelerator:
            return QKeySequence::mnemonic(button()->text()).toString(QKeySequence::NativeText);
        default:
            return QAccessibleWidget::text(t);
        }
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = button()->isChecked();
        return s;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override
    {
        if (action == pressAction())
            button()->click();
    }
    QStringList keyBindingsForAction(const QString& action) const override
    {
        const QString key = text(QAccessible::Accelerator);
        return action == pressAction() && !key.isEmpty() ? QStringList{key} : QStringList{};
    }
    QVector<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        auto out = QAccessibleWidget::relations(match);
        const QObject* frame = widget()->parentWidget();
        out.erase(std::remove_if(out.begin(), out.end(),
                                 [frame](const auto& r) {
                                     return r.second == QAccessible::Label && r.first &&
                                            r.first->object() == frame;
                                 }),
                  out.end());
        return out;
    }
};

// What an announcer says, as a notification. It stands beside the windows,
// not in one: Orca reads a notification inside a dialog after the dialog's
// title and description, on every style key and step.
class AnnouncerAccessible : public QAccessibleWidget {
public:
    explicit AnnouncerAccessible(Announcer* a) : QAccessibleWidget(a, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? static_cast<Announcer*>(object())->text() : QString();
    }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(qApp); }
};

QAccessibleInterface* cramdeckInterfaces(const QString& className, QObject* object)
{
    // Asked once per class of the object's ancestry, most derived first.
    if (!object || className != QLatin1String(object->metaObject()->className()))
        return nullptr;
    // A message is an alert: screen readers read its text once with it.
    if (auto* window = qobject_cast<CramdeckDialog*>(object))
        return new WindowAccessible(window, window->inherits("frmMsg") ? QAccessible::AlertMessage
                                                                       : QAccessible::Dialog);
    if (auto* announcer = qobject_cast<Announcer*>(object))
        return new AnnouncerAccessible(announcer);
    if (auto* label = qobject_cast<QLabel*>(object); kit::isHintLabel(label))
        return new HintLabelAccessible(label);
    if (auto* option = qobject_cast<QRadioButton*>(object);
        option && qobject_cast<QGroupBox*>(option->parentWidget()))
        return new FramedOptionAccessible(option);
    if (auto* box = qobject_cast<QComboBox*>(object); box && !box->accessibleName().isEmpty())
        return new NamedListAccessible(box);
    return nullptr;
}

} // namespace

void installAccessibility()
{
    static const bool once = (QAccessible::installFactory(cramdeckInterfaces), true);
    (void)once;
}
