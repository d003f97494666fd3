// Checks a Document through its header alone, and exits 0 when its path,
// the elements found from it and the titles of its pages come back as
// given; otherwise it names each wrong one and exits 1. A record whose
// fields are made before the fields that they are made from reads memory
// not yet set, and fails here.
#include <cstddef>
#include <cstdlib>
#include <iostream>
#include <string>

#include "document.h"

int main() {
  bool ok = true;
  const std::string path = "/books/a-path-longer-than-a-short-string's-buffer.txt";
  Document document(path + "//");
  const std::string expected[] = {path, path + ":/", path + ":/pages/"};
  const std::string got[] = {document.path(), document.root(), document.pages()};
  const char* names[] = {"path()", "root()", "pages()"};
  for (int i = 0; i < 3; ++i) {
    if (got[i] != expected[i]) {
      std::cerr << names[i] << " gave '" << got[i] << "', not '" << expected[i] << "'\n";
      ok = false;
    }
  }
  const std::string titles[] = {"a title longer than a short string's buffer", "2", "three"};
  for (const std::string& title : titles) {
    document.addPage(title);
  }
  if (document.pageCount() != 3) {
    std::cerr << "pageCount() gave " << document.pageCount() << ", not 3\n";
    return EXIT_FAILURE;
  }
  for (std::size_t i = 0; i < 3; ++i) {
    if (document.page(i) != titles[i]) {
      std::cerr << "page(" << i << ") gave '" << document.page(i) << "', not '" << titles[i]
                << "'\n";
      ok = false;
    }
  }
  return ok ? 0 : EXIT_FAILURE;
}
