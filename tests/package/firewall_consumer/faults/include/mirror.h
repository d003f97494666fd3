#ifndef MIRROR_H
#define MIRROR_H

#include "faults_export.h"

namespace glass {
inline namespace v1 {

struct MirrorRecord;

// Shallow's fault in an inline namespace, which its symbols carry: its
// copies, defaulted here, copy the pointer.
class Mirror {
 public:
  FAULTS_EXPORT Mirror();
  FAULTS_EXPORT ~Mirror();
  Mirror(const Mirror&) = default;
  Mirror& operator=(const Mirror&) = default;
  FAULTS_EXPORT int value() const;

 private:
  MirrorRecord* record;
};

}  // namespace v1
}  // namespace glass

#endif
