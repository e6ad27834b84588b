// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A school year of reviews in a quiz's review folder: `reviews` answers
// shared evenly by `students` students ("Student 0", "Student 1", ...), over
// 300 days from `start`, each student's spread over `machines` log files by
// day. Cards are picked at random (the same ones every run); one answer in
// five is wrong.
#include "ReviewLog.h"
#include "ReviewSchedule.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <random>
#include <vector>

inline void writeYearOfReviews(const QString& folder, const QuizCardIds& ids, int students, int reviews,
                               int machines, int64_t start)
{
    std::mt19937_64 random(42);
    for (int s = 0; s < students; ++s) {
        const QString name = QStringLiteral("Student %1").arg(s);
        std::vector<QByteArray> files(static_cast<size_t>(machines));
        const int each = reviews / students;
        for (int k = 0; k < each; ++k) {
            const int64_t t = start + int64_t(k) * (300LL * 86400000 / each);
            const int list = int(random() % 100);
            const int card = 1 + int(random() % 99);
            const Review r{{t, 3600},
                           ids.id(list, card),
                           uint8_t(random() % 5 == 0 ? 1 : 3),
                           uint32_t(800 + random() % 9000),
                           RunKind::Begin};
            files[size_t((t / 86400000) % machines)] += reviewLine(r);
        }
        for (int m = 0; m < machines; ++m) {
            QFile f(folder + QStringLiteral("/pc%1-00000000000%1.").arg(m) + studentFileKey(name) +
                    QStringLiteral(".log"));
            f.open(QIODevice::WriteOnly);
            f.write(files[size_t(m)]);
        }
    }
}
