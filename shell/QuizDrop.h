// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

#include <functional>

class QMimeData;
class QWidget;

// The quiz file among what is dragged onto a window: the first local file
// named *.cdk; empty when there is none.
QString droppedQuizFile(const QMimeData* data);

// Lets window accept dragged quiz files; open runs once the drop has ended,
// so a message it shows never holds up the program the file came from.
void acceptQuizDrops(QWidget* window, std::function<void(const QString&)> open);
