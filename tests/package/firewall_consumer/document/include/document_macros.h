#ifndef DOCUMENT_MACROS_H
#define DOCUMENT_MACROS_H

// The library's macros for its classes' records, each written in a class's
// body with no ';' after it.
#include <memory>

#include "document_export.h"

// Declares the record of Class, Class::Private, hidden from the library's
// exports as a class nested in one exported whole would not be, and the one
// pointer that holds it, `d`.
#define DOCUMENT_DECLARE_PRIVATE(Class) \
  struct DOCUMENT_NO_EXPORT Private;    \
  std::unique_ptr<Private> d;

// Makes Class's loader, which builds its record in the library, its friend.
#define DOCUMENT_FRIENDS(Class) friend class Class##Loader;

#endif
