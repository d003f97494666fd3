/*
 * Creates the shared record and counts uses; the constructor calls rename(), so first names are
 * trimmed too.
 */
#include "gadget.h"

#include <memory>
#include <string>

#include "gadget_p.h"

Gadget::Gadget(const std::string& name) : record(std::make_shared<Record>()) { rename(name); }

void Gadget::use() { ++record->uses; }

long Gadget::uses() const { return record->uses; }
