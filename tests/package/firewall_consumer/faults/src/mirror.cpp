/*
 * Reads a value, 4 from construction, out of a heap record that the constructor allocates.
 */
#include "mirror.h"

namespace glass {
inline namespace v1 {

struct MirrorRecord {
  int value = 4;
};

Mirror::Mirror() : record(new MirrorRecord) {}

Mirror::~Mirror() { delete record; }

int Mirror::value() const { return record->value; }

}  // namespace v1
}  // namespace glass
