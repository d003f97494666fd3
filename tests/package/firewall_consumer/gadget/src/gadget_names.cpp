// What a Gadget's name takes: a unit of its own, which reaches the record
// through the private header as the main unit does.
#include <string>

#include "gadget.h"
#include "gadget_p.h"

std::string gadget_trimmed(const std::string& text) {
  const std::string::size_type first = text.find_first_not_of(' ');
  if (first == std::string::npos) {
    return std::string();
  }
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

void Gadget::rename(const std::string& name) { record->name = gadget_trimmed(name); }

std::string Gadget::name() const { return record->name; }
