// SPDX-License-Identifier: GPL-3.0-or-later
#include "Announcer.h"

#include "Accessibility.h"
#include "WindowKit.h"

#include <QAccessible>

Announcer::Announcer(QWidget* window) : QWidget(window)
{
    setObjectName(QStringLiteral("announcer"));
    installAccessibility();
    // Nothing to see or reach: it is not among the window's controls.
    hide();
    kit::hideFromScreenReaders(this);
}

void Announcer::say(const QString& text)
{
    m_text = text;
    if (!QAccessible::isActive())
        return;
    // A notification that appears is read whatever has the focus.
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
