#ifndef CROWDED_H
#define CROWDED_H

#include "dial.h"
#include "dials_export.h"

// A dial that counts clicks in a member of its own beside the pointer that
// it inherits: part of the size that every client holds.
class DIALS_EXPORT Crowded : public Dial {
 public:
  Crowded();
  ~Crowded() override;

  void click();
  int clicks() const;
  // Its angle and its clicks.
  int reading() const override;

 private:
  int clicks_;
};

#endif
