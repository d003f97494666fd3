#ifndef GADGET_H
#define GADGET_H

#include <memory>
#include <string>

#include "gadget_export.h"

// A named gadget that counts its uses, kept in a record that its users never
// see. Its copies share that record: a use through one is a use of all.
class Gadget {
 public:
  // A gadget named `name`, not yet used.
  GADGET_EXPORT explicit Gadget(const std::string& name);

  // Uses the gadget once.
  GADGET_EXPORT void use();
  // How many times it, or a copy of it, was used.
  GADGET_EXPORT long uses() const;
  // Gives it, and its copies, the name `name`, trimmed of spaces at its ends.
  GADGET_EXPORT void rename(const std::string& name);
  // Its name.
  GADGET_EXPORT std::string name() const;

 private:
  struct Record;
  std::shared_ptr<Record> record;
};

#endif
