#ifndef GADGET_P_H
#define GADGET_P_H

// The record behind a Gadget, for the library's units alone: never installed,
// and included by no client.
#include <string>

#include "gadget.h"

struct Gadget::Record {
  std::string name;
  long uses = 0;
#if defined(GADGET_KEEPS_LAST_NAME)
  std::string last_name;
#endif
};

// `text` without the spaces at its ends.
std::string gadget_trimmed(const std::string& text);

#endif
