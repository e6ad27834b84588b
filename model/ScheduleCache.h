#pragma once
// What a machine worked out from a student's log last time, kept beside the
// log so that the next time only the lines added since are read: for each
// log file how far it was read (and a checksum of the bytes just before
// that point, so a file rewritten meanwhile is noticed), and every card's
// memory state then. Each machine keeps its own ("TOKEN.STUDENT.cache") and
// is its only writer. It is only a shortcut: when anything does not fit (the
// parameters or the edits changed, a file shrank or changed, a review older
// than the last one replayed turned up from another machine) the whole log is
// replayed, and a cache that cannot be written costs only time.
#include "ReviewSchedule.h"

#include <QString>

// The student's schedule from the log folder through the cache of this
// machine's token, and the cache brought up to date.
StudentSchedule cachedStudentSchedule(const QString& folder, const QString& token, const QuizCardIds& quiz,
                                      const QString& student, const ReviewOptions& options,
                                      std::vector<DamagedLine>* damaged);

// Every student's schedule in the folder, each through its cache.
std::map<QString, StudentSchedule> cachedClassSchedule(const QString& folder, const QString& token,
                                                       const QuizCardIds& quiz, const ReviewOptions& options);
