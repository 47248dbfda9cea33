#pragma once
// Where two texts differ: the part between the start and the end they share.

#include <QString>

namespace tk {

struct TChangedPart {
  qsizetype Start = 0;
  qsizetype BeforeLength = 0;  // of the part in the text before
  qsizetype AfterLength = 0;   // of the part in the text after
};

inline TChangedPart ChangedPart(const QString& before, const QString& after) {
  qsizetype start = 0;
  while (start < before.size() && start < after.size() && before[start] == after[start]) ++start;
  qsizetype end = 0;
  while (end < before.size() - start && end < after.size() - start &&
         before[before.size() - 1 - end] == after[after.size() - 1 - end])
    ++end;
  return {start, before.size() - start - end, after.size() - start - end};
}

}  // namespace tk
