#ifndef DIAL_H
#define DIAL_H

#include <memory>

#include "dials_export.h"

struct DialPrivate;

// A dial that turns, the base of the classes derived from it here:
// polymorphic and exported whole, it holds the one pointer to the record,
// which they share. It cannot be copied.
class DIALS_EXPORT Dial {
 public:
  Dial();
  virtual ~Dial();
  Dial(const Dial&) = delete;
  Dial& operator=(const Dial&) = delete;

  // Turns it `degrees` on, once more.
  void turn(int degrees);
  // The degrees of all its turns, and how many there were.
  int angle() const;
  int turns() const;
  // What it shows: its angle, for a plain dial.
  virtual int reading() const;

 protected:
  std::unique_ptr<DialPrivate> d_ptr;
};

#endif
